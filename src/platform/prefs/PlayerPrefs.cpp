#include "platform/prefs/PlayerPrefs.h"

#include <iostream>
#include <memory>
#include <mutex>
#include <system_error>

#include "platform/prefs/PrefsDatabase.h"

namespace engine {
namespace {

struct Store {
  std::mutex mutex;
  PrefsValues values;                        // what every Get reads
  std::unique_ptr<PrefsDatabase> database;  // null while in memory only
};

Store& TheStore() {
  static Store store;
  return store;
}

template <typename T>
T Read(const std::string& key, const T& defaultValue) {
  Store& store = TheStore();
  std::lock_guard lock(store.mutex);
  const auto found = store.values.find(key);
  if (found == store.values.end()) return defaultValue;
  const T* value = std::get_if<T>(&found->second);
  return value ? *value : defaultValue;
}

template <typename T>
void Write(const std::string& key, const T& value) {
  Store& store = TheStore();
  std::lock_guard lock(store.mutex);
  const auto slot = store.values.insert_or_assign(key, PrefsValue(std::in_place_type<T>, value)).first;
  if (store.database) store.database->Write(key, slot->second);
}

}  // namespace

void PlayerPrefs::Open(const std::filesystem::path& profileDir) {
  Store& store = TheStore();
  std::lock_guard lock(store.mutex);
  store.database.reset();
  store.values.clear();
  std::error_code error;
  std::filesystem::create_directories(profileDir, error);
  if (error) {
    std::cerr << "prefs: cannot create the profile folder " << profileDir.string() << " (" << error.message()
              << "); keeping values in memory only\n";
    return;
  }
  store.database = PrefsDatabase::Open(profileDir / "prefs.db", store.values);
}

void PlayerPrefs::Close() {
  Store& store = TheStore();
  std::lock_guard lock(store.mutex);
  store.database.reset();
  store.values.clear();
}

bool PlayerPrefs::IsOpen() {
  Store& store = TheStore();
  std::lock_guard lock(store.mutex);
  return store.database != nullptr;
}

std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
  return Read(key, defaultValue);
}

int PlayerPrefs::GetInt(const std::string& key, int defaultValue) { return Read(key, defaultValue); }

float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) { return Read(key, defaultValue); }

void PlayerPrefs::SetString(const std::string& key, const std::string& value) { Write(key, value); }

void PlayerPrefs::SetInt(const std::string& key, int value) { Write(key, value); }

void PlayerPrefs::SetFloat(const std::string& key, float value) { Write(key, value); }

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
      entry.floatValue = std::get<float>(value);
    }
  }
  return entries;
}

}  // namespace engine
