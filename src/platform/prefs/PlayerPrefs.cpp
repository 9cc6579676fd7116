/*
 * Keeps typed values in one process-wide map and passes changes on to a database when one is open.
 * Reads are answered from the map alone; sets go through `Put`, which changes the map and then
 * either saves at once or, inside a transaction, notes the old value. When a transaction ends,
 * those notes serve to roll the map back, pass to the enclosing level, or name the keys to save in
 * one commit. One recursive mutex guards all of it.
 */
#include "platform/prefs/PlayerPrefs.h"

#include <exception>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <system_error>

#include "platform/prefs/Counters.h"
#include "platform/prefs/PrefsDatabase.h"
#include "platform/prefs/PrefsReport.h"
#include "platform/prefs/ProfileLock.h"

namespace engine {
namespace {

// The values a transaction level changed, as they were before it: nothing
// for a key that was absent.
using Undo = std::map<std::string, std::optional<PrefsValue>>;

struct Store {
  // Recursive: a transaction holds it while its body gets and sets.
  std::recursive_mutex mutex;
  PrefsValues values;                        // what every Get reads
  // Declared before `database` so that it is destroyed after it: at exit too, the file is closed
  // before the profile is released.
  std::unique_ptr<ProfileLock> lock;         // held while the file is open
  std::unique_ptr<PrefsDatabase> database;  // null while in memory only
  std::vector<Undo> transactions;            // open levels, outermost first
};

Store& TheStore() {
  static Store store;
  return store;
}

// A value of another type gives the default, without conversion. The result is a copy, so it stays
// valid once the mutex is released.
template <typename T>
T Read(std::string_view key, const T& defaultValue) {
  Store& store = TheStore();
  std::lock_guard lock(store.mutex);
  const auto found = store.values.find(key);
  if (found == store.values.end()) return defaultValue;
  const T* value = std::get_if<T>(&found->second);
  return value ? *value : defaultValue;
}

void Put(Store& store, const std::string& key, PrefsValue value) {
  if (!store.transactions.empty()) {
    const auto old = store.values.find(key);
    // `try_emplace` keeps the first value noted for a key. With coins at 5, setting 7 and then 9
    // in one level leaves 5 in the undo.
    store.transactions.back().try_emplace(
        key, old == store.values.end() ? std::nullopt : std::optional<PrefsValue>(old->second));
  }
  const auto slot = store.values.insert_or_assign(key, std::move(value)).first;
  // Memory is changed first, so a failed save still leaves the new value readable. The pointers
  // lead into the map entry, which the held mutex keeps in place during the write.
  if (store.transactions.empty() && store.database) store.database->Write({{&slot->first, &slot->second}});
}

template <typename T>
void Write(const std::string& key, const T& value) {
  Store& store = TheStore();
  std::lock_guard lock(store.mutex);
  Put(store, key, PrefsValue(std::in_place_type<T>, value));
}

// Changes the map directly instead of through `Put`, so the rollback is neither noted in an outer
// level nor saved. The database needs no undo, since sets inside a transaction have not reached
// it.
void Restore(Store& store, const Undo& undo) {
  for (const auto& [key, before] : undo) {
    if (before) {
      store.values.insert_or_assign(key, *before);
    } else {
      store.values.erase(key);
    }
  }
}

// Saves the current value of every key the transaction touched. A key an
// inner level set and undid to absent was never saved, so it is skipped.
void Save(Store& store, const Undo& touched) {
  if (!store.database) return;
  std::vector<PrefsDatabase::Change> changes;
  for (const auto& entry : touched) {
    const auto now = store.values.find(entry.first);
    if (now != store.values.end()) changes.push_back({&now->first, &now->second});
  }
  // One call for all the keys, so they share a single commit.
  store.database->Write(changes);
}

}  // namespace

PlayerPrefs::Transaction::Transaction() : exceptionsAtStart_(std::uncaught_exceptions()) {
  Store& store = TheStore();
  // Stays locked until the destructor, which must therefore run on the same thread.
  store.mutex.lock();
  store.transactions.emplace_back();
}

PlayerPrefs::Transaction::~Transaction() {
  Store& store = TheStore();
  std::lock_guard lock(store.mutex, std::adopt_lock);
  Undo level = std::move(store.transactions.back());
  store.transactions.pop_back();
  // Compares counts instead of testing for any exception: a transaction begun during unwinding
  // starts at 1 and still commits if the count is 1 at its end.
  if (std::uncaught_exceptions() > exceptionsAtStart_) {
    Restore(store, level);
  } else if (!store.transactions.empty()) {
    // The outer level keeps the oldest value of each key for its own undo.
    store.transactions.back().merge(level);
  } else {
    Save(store, level);
  }
}

void PlayerPrefs::Open(const std::filesystem::path& profileDir) {
  Store& store = TheStore();
  std::lock_guard lock(store.mutex);
  // The file is closed before its lock is released, and both before the new lock is taken, so the
  // same folder can be opened again.
  store.database.reset();
  store.lock.reset();
  store.values.clear();
  std::error_code error;
  std::filesystem::create_directories(profileDir, error);
  if (error) {
    ReportPrefsProblem("prefs: cannot create the profile folder " + profileDir.string() + " (" + error.message() +
                       "); keeping values in memory only");
    return;
  }
  store.lock = ProfileLock::Acquire(profileDir);
  // Null if the file cannot be opened; the store then works from memory, with the profile lock
  // still held.
  store.database = PrefsDatabase::Open(profileDir / "prefs.db", store.values);
}

void PlayerPrefs::Close() {
  Store& store = TheStore();
  std::lock_guard lock(store.mutex);
  store.database.reset();
  store.lock.reset();
  store.values.clear();
}

bool PlayerPrefs::IsOpen() {
  Store& store = TheStore();
  std::lock_guard lock(store.mutex);
  // Also true for a read-only file, which is open but saves nothing.
  return store.database != nullptr;
}

std::string PlayerPrefs::GetString(std::string_view key, const std::string& defaultValue) {
  return Read(key, defaultValue);
}

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) { return Read(key, defaultValue); }

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) { return Read(key, defaultValue); }

void PlayerPrefs::SetString(const std::string& key, const std::string& value) { Write(key, value); }

void PlayerPrefs::SetInt(const std::string& key, int value) { Write(key, value); }

void PlayerPrefs::SetFloat(const std::string& key, float value) { Write(key, value); }

int PlayerPrefs::AddInt(const std::string& key, long long delta, int defaultValue) {
  Store& store = TheStore();
  std::lock_guard lock(store.mutex);
  // The mutex is held from the read to the `Put`, so no other thread's change is lost in between.
  // For example, 2147483000 plus 1000 is stored as 2147483647.
  const int result = SaturatingAdd(Read(key, defaultValue), delta);
  Put(store, key, PrefsValue(std::in_place_type<int>, result));
  return result;
}

bool PlayerPrefs::HasKey(const std::string& key) {
  Store& store = TheStore();
  std::lock_guard lock(store.mutex);
  return store.values.contains(key);
}

std::vector<PlayerPrefs::Entry> PlayerPrefs::All() {
  Store& store = TheStore();
  std::lock_guard lock(store.mutex);
  std::vector<Entry> entries;
  entries.reserve(store.values.size());
  for (const auto& [key, value] : store.values) {
    Entry& entry = entries.emplace_back();
    entry.key = key;
    if (const auto* text = std::get_if<std::string>(&value)) {
      entry.type = Type::String;
      entry.stringValue = *text;
    } else if (const auto* number = std::get_if<int>(&value)) {
      entry.type = Type::Int;
      entry.intValue = *number;
    } else {
      entry.type = Type::Float;
      // `std::get` throws for any other type, so a further value type would need its own branch
      // above.
      entry.floatValue = std::get<float>(value);
    }
  }
  return entries;
}

}  // namespace engine
