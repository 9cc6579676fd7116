/*
 * Exercises PlayerPrefs, a process-wide store of typed values kept in the SQLite file prefs.db of
 * a folder, mostly by setting values, closing, opening again and checking what came back from
 * disk. The fixture gives each test its own temporary folder and closes the store afterwards,
 * because the store is static state that would otherwise leak into the next test. Crash tests fork
 * a child that kills itself and let the parent look at the file; damage tests edit the file behind
 * the store's back. Error reports are checked by capturing stderr around the calls that should, or
 * should not, print.
 */
#include "platform/prefs/PlayerPrefs.h"

#include "support/ProfileHolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <climits>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using engine::PlayerPrefs;
using ::testing::HasSubstr;
using ::testing::Not;

// Binary mode keeps the bytes unchanged. A file that cannot be opened reads as an empty string,
// the same as an empty file.
std::string ReadBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces any earlier content. The temporary stream is destroyed at the end of the statement, so
// the bytes are flushed and the file closed before the caller goes on.
void WriteBytes(const fs::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary) << bytes;
}

// How many of this process's file descriptors point below `dir`.
int OpenFilesUnder(const fs::path& dir) {
  // The links in /proc hold resolved paths, so `dir` is resolved too. The closing slash keeps a
  // folder "first" from matching a sibling "first2".
  const std::string prefix = fs::canonical(dir).string() + "/";
  int count = 0;
  for (const auto& fd : fs::directory_iterator("/proc/self/fd")) {
    std::error_code error;
    // With an error code, a descriptor whose link cannot be read is skipped instead of throwing.
    // Pipes and sockets give targets such as "pipe:[123]", which never match the prefix.
    const fs::path target = fs::read_symlink(fd.path(), error);
    if (!error && target.string().starts_with(prefix)) ++count;
  }
  return count;
}

// Counts matches that do not overlap: "aa" occurs once in "aaa". `part` must not be empty, as the
// search would then never advance.
int Occurrences(const std::string& text, const std::string& part) {
  int count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
  return count;
}

// Runs `body` where file permissions bind: as it is, or, for root (as in
// containers), in a child process that has dropped to the nobody user and
// owns `dir`. Failures inside the child are printed by it and fail the test.
template <typename Body>
void AsUnprivileged(const fs::path& dir, Body body) {
  // Root bypasses file permission bits, so a file made read-only would still be writable and the
  // check in `body` would mean nothing.
  if (geteuid() != 0) {
    body();
    return;
  }
  // An open SQLite connection must not be carried across a fork, so the store is closed first and
  // `body` opens its own.
  PlayerPrefs::Close();
  constexpr uid_t kNobody = 65534;
  const pid_t child = fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    // Ownership has to change while the process is still root. The folder itself is included
    // because SQLite creates its side files there.
    bool owned = chown(dir.c_str(), kNobody, kNobody) == 0;
    for (const auto& entry : fs::recursive_directory_iterator(dir)) {
      owned = owned && chown(entry.path().c_str(), kNobody, kNobody) == 0;
    }
    // The group goes first: once the user id is dropped, the process may no longer change its
    // group.
    if (!owned || setgid(kNobody) != 0 || setuid(kNobody) != 0) _exit(3);
    body();
    // Leaves at once, so the child neither runs the remaining tests nor the parent's exit
    // handlers. Its check failures reach the parent only through this exit code.
    _exit(testing::Test::HasFailure() ? 1 : 0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "1: a check failed in the child; 3: it could not drop to the nobody user";
}

// Owns the temporary folder and guarantees a closed store between tests. SetUp does not open the
// store, so each test chooses when and where that happens.
class PrefsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the six X's in place, so it needs a writable string, and `pattern` holds
    // the real folder name only after the call.
    std::string pattern = (fs::temp_directory_path() / "prefs_test_XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }

  void TearDown() override {
    // Closing first releases the files before their folder is removed, and also forgets the values
    // held in memory.
    PlayerPrefs::Close();
    fs::remove_all(dir_);
  }

  // Close drops the values in memory, so whatever is read after this must have come from the file.
  void Reopen() {
    PlayerPrefs::Close();
    PlayerPrefs::Open(dir_);
  }

  fs::path File() const { return dir_ / "prefs.db"; }

  fs::path dir_;
};

TEST_F(PrefsTest, StringsComeBackFromDiskByteForByte) {
  // Keys and values that careless SQL or C string handling would damage: quotes, SQL text,
  // multi-byte characters, an empty value, and keys differing only in case. The value with a NUL
  // is built with its length, 3, since the plain constructor would stop after "a".
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"NewGUSTName", "لاعب سريع ٣"},
      {"player's \"best\" car", "it's \"fast\""},
      {"x'); DROP TABLE prefs; --", "'"},
      {"Empty", ""},
      {"name", "lower"},
      {"Name", "upper"},
      {"WithNul", std::string("a\0b", 3)},
  };
  PlayerPrefs::Open(dir_);
  for (const auto& [key, value] : cases) PlayerPrefs::SetString(key, value);
  Reopen();

  // The default differs from all stored values, so a lost empty string reads as "missing" rather
  // than passing as "".
  for (const auto& [key, value] : cases) EXPECT_EQ(PlayerPrefs::GetString(key, "missing"), value) << key;
  EXPECT_EQ(PlayerPrefs::All().size(), cases.size());
}

TEST_F(PrefsTest, NumbersComeBackFromDiskBitForBit) {
  const std::vector<int> ints = {INT_MIN, -1, 0, INT_MAX};
  const std::vector<float> floats = {0.1f,
                                     -0.0f,
                                     1.0f / 3.0f,
                                     std::numeric_limits<float>::denorm_min(),
                                     std::numeric_limits<float>::max(),
                                     std::numeric_limits<float>::lowest(),
                                     std::numeric_limits<float>::infinity(),
                                     -std::numeric_limits<float>::infinity()};
  PlayerPrefs::Open(dir_);
  for (size_t i = 0; i < ints.size(); ++i) PlayerPrefs::SetInt("int" + std::to_string(i), ints[i]);
  for (size_t i = 0; i < floats.size(); ++i) PlayerPrefs::SetFloat("float" + std::to_string(i), floats[i]);
  // NaN is kept out of the bitwise list; it only has to come back as some NaN.
  PlayerPrefs::SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
  Reopen();

  for (size_t i = 0; i < ints.size(); ++i) EXPECT_EQ(PlayerPrefs::GetInt("int" + std::to_string(i), 7), ints[i]);
  for (size_t i = 0; i < floats.size(); ++i) {
    const float read = PlayerPrefs::GetFloat("float" + std::to_string(i), 7.0f);
    // Compares bits because == would accept 0.0f for -0.0f.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(read), std::bit_cast<std::uint32_t>(floats[i])) << floats[i];
  }
  EXPECT_TRUE(std::isnan(PlayerPrefs::GetFloat("nan", 7.0f)));
}

TEST_F(PrefsTest, AllListsEveryKeySortedWithItsType) {
  PlayerPrefs::Open(dir_);
  // Set in the order b, a, C and expected as C, a, b. That is byte order (67, 97, 98), which
  // neither insertion order nor a case-blind sort would give.
  PlayerPrefs::SetInt("b", 3);
  PlayerPrefs::SetString("a", "x");
  PlayerPrefs::SetFloat("C", 1.5f);
  Reopen();

  const auto all = PlayerPrefs::All();
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0].key, "C");
  EXPECT_EQ(all[0].type, PlayerPrefs::Type::Float);
  EXPECT_EQ(all[0].floatValue, 1.5f);
  EXPECT_EQ(all[1].key, "a");
  EXPECT_EQ(all[1].type, PlayerPrefs::Type::String);
  EXPECT_EQ(all[1].stringValue, "x");
  EXPECT_EQ(all[2].key, "b");
  EXPECT_EQ(all[2].type, PlayerPrefs::Type::Int);
  EXPECT_EQ(all[2].intValue, 3);
}

TEST_F(PrefsTest, ReadingWithAnotherTypeGivesTheDefault) {
  PlayerPrefs::Open(dir_);
  PlayerPrefs::SetString("s", "x");
  PlayerPrefs::SetInt("i", 7);
  PlayerPrefs::SetFloat("f", 1.5f);
  PlayerPrefs::SetString("retyped", "x");
  // Setting a key again replaces its type along with its value, so below the int reads 3 and the
  // string read falls back to its default.
  PlayerPrefs::SetInt("retyped", 3);
  Reopen();

  EXPECT_EQ(PlayerPrefs::GetInt("s", 5), 5);
  EXPECT_EQ(PlayerPrefs::GetFloat("s", 2.5f), 2.5f);
  EXPECT_EQ(PlayerPrefs::GetString("i", "d"), "d");
  EXPECT_EQ(PlayerPrefs::GetFloat("i", 2.5f), 2.5f);
  EXPECT_EQ(PlayerPrefs::GetString("f", "d"), "d");
  EXPECT_EQ(PlayerPrefs::GetInt("f", 5), 5);
  EXPECT_EQ(PlayerPrefs::GetInt("retyped", 5), 3);
  EXPECT_EQ(PlayerPrefs::GetString("retyped", "d"), "d");
  // HasKey ignores the type: these keys exist even though some typed reads above gave the default.
  for (const char* key : {"s", "i", "f", "retyped"}) EXPECT_TRUE(PlayerPrefs::HasKey(key)) << key;
  EXPECT_FALSE(PlayerPrefs::HasKey("S"));

  EXPECT_EQ(PlayerPrefs::GetString("missing"), "");
  EXPECT_EQ(PlayerPrefs::GetInt("missing"), 0);
  EXPECT_EQ(PlayerPrefs::GetFloat("missing"), 0.0f);
}

TEST_F(PrefsTest, ValueSetJustBeforeSigkillSurvives) {
  const pid_t child = fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    // The store is opened after the fork, so the connection and the claim on the folder belong to
    // the child alone.
    PlayerPrefs::Open(dir_);
    PlayerPrefs::SetInt("HighScoreValue", 4242);
    PlayerPrefs::SetString("NewGUSTName", "GUEST-123456");
    // SIGKILL cannot be caught, so no destructor or Close runs. The values survive only if each
    // Set had saved before it returned.
    raise(SIGKILL);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status));
  ASSERT_EQ(WTERMSIG(status), SIGKILL);

  PlayerPrefs::Open(dir_);
  EXPECT_EQ(PlayerPrefs::GetInt("HighScoreValue"), 4242);
  EXPECT_EQ(PlayerPrefs::GetString("NewGUSTName"), "GUEST-123456");
}

TEST_F(PrefsTest, TransactionIsSavedWholeOrNotAtAll) {
  PlayerPrefs::Open(dir_);
  PlayerPrefs::SetInt("MoneySocre1", 10);
  PlayerPrefs::SetInt("Distancetraveled", 3);
  // The profile must be free before the fork, or the child's Open would be refused.
  PlayerPrefs::Close();
  // The order matters, as both rounds share one file. The first must leave 10 and 3 untouched, so
  // that the second can reach 10 + 5 = 15 and 37.
  for (const bool killedInside : {true, false}) {
    SCOPED_TRACE(killedInside ? "killed inside the transaction" : "killed after it");
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
      PlayerPrefs::Open(dir_);
      {
        PlayerPrefs::Transaction bank;
        PlayerPrefs::AddInt("MoneySocre1", 5);
        PlayerPrefs::SetInt("Distancetraveled", 37);
        PlayerPrefs::SetString("NewKey", "x");
        // Dies before the destructor of `bank` can run, so none of the three writes may reach the
        // file.
        if (killedInside) raise(SIGKILL);
      }
      // The scope has ended and the transaction is saved, but the store was never closed.
      raise(SIGKILL);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));

    PlayerPrefs::Open(dir_);
    EXPECT_EQ(PlayerPrefs::GetInt("MoneySocre1"), killedInside ? 10 : 15);
    EXPECT_EQ(PlayerPrefs::GetInt("Distancetraveled"), killedInside ? 3 : 37);
    EXPECT_EQ(PlayerPrefs::HasKey("NewKey"), !killedInside);
    // Frees the profile for the child of the next round.
    PlayerPrefs::Close();
  }
}

TEST_F(PrefsTest, TransactionLeftByAnExceptionIsUndone) {
  PlayerPrefs::Open(dir_);
  PlayerPrefs::SetInt("MoneySocre1", 100);
  {
    PlayerPrefs::Transaction purchase;
    PlayerPrefs::SetInt("CarPurchasedBefore3", 1);
    try {
      // Unwinding destroys this level alone: the money goes 100, 60 and back to 100, while the
      // outer level goes on and still saves CarPurchasedBefore3.
      PlayerPrefs::Transaction inner;
      PlayerPrefs::AddInt("MoneySocre1", -40);
      PlayerPrefs::SetString("Fresh", "x");
      throw std::runtime_error("store failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(PlayerPrefs::GetInt("MoneySocre1"), 100) << "the inner level is undone in memory at once";
    EXPECT_FALSE(PlayerPrefs::HasKey("Fresh"));
  }
  // The same for an outermost transaction, checked in memory first and then, after Reopen, on
  // disk.
  try {
    PlayerPrefs::Transaction failed;
    PlayerPrefs::SetInt("MoneySocre1", 0);
    throw std::runtime_error("store failed");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(PlayerPrefs::GetInt("MoneySocre1"), 100);
  Reopen();
  EXPECT_EQ(PlayerPrefs::GetInt("MoneySocre1"), 100);
  EXPECT_EQ(PlayerPrefs::GetInt("CarPurchasedBefore3"), 1);
  EXPECT_FALSE(PlayerPrefs::HasKey("Fresh"));
}

TEST_F(PrefsTest, SecondProcessOnAProfileIsRefusedAndNoCoinIsLost) {
  ProfileHolder first(dir_, 100);
  ASSERT_GT(first.pid(), 0);
  try {
    PlayerPrefs::Open(dir_);
    ADD_FAILURE() << "a second process opened a profile in use";
  } catch (const engine::ProfileInUseError& refused) {
    EXPECT_THAT(refused.what(), HasSubstr(dir_.string()));
    EXPECT_THAT(refused.what(), HasSubstr(std::to_string(first.pid())));
  }
  // A refused Open leaves the store closed but usable in memory.
  EXPECT_FALSE(PlayerPrefs::IsOpen());
  PlayerPrefs::AddInt("MoneySocre1", 7);  // kept in memory, never saved
  // The holder has to finish before the folder can be opened here.
  EXPECT_EQ(first.Finish(), 0);

  PlayerPrefs::Open(dir_);
  // A saved stray AddInt would show up as 7 too many; opening also discards what was held in
  // memory.
  EXPECT_EQ(PlayerPrefs::GetInt("MoneySocre1"), 200);
}

TEST_F(PrefsTest, ProfileOfAKilledProcessCanBeOpened) {
  const pid_t child = fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    PlayerPrefs::Open(dir_);
    raise(SIGKILL);
  }
  int status = 0;
  // Waits until the child is really gone, since its claim on the folder ends with the process and
  // not with a Close.
  ASSERT_EQ(waitpid(child, &status, 0), child);
  PlayerPrefs::Open(dir_);
  EXPECT_TRUE(PlayerPrefs::IsOpen());
}

TEST_F(PrefsTest, CountersStopAtTheEndsOfTheIntRange) {
  struct Case {
    int before;
    long long delta;
    int after;
  };
  // INT_MAX - 2 plus 5 would pass the end by 3 and stops there. The last two deltas do not fit an
  // int, and -1 + LLONG_MIN overflows even 64 bits, so the sum cannot simply be done in a wider
  // type.
  const Case cases[] = {{INT_MAX - 2, 5, INT_MAX}, {INT_MAX, 1, INT_MAX},        {INT_MIN + 1, -5, INT_MIN},
                        {10, -40, -30},            {0, 9'000'000'000LL, INT_MAX}, {-1, LLONG_MIN, INT_MIN}};
  PlayerPrefs::Open(dir_);
  for (const Case& c : cases) {
    PlayerPrefs::SetInt("MoneySocre1", c.before);
    EXPECT_EQ(PlayerPrefs::AddInt("MoneySocre1", c.delta), c.after) << c.before << " + " << c.delta;
    EXPECT_EQ(PlayerPrefs::GetInt("MoneySocre1"), c.after);
  }
  // A missing key counts from 0, or from the third argument when given: 9 + 1 = 10.
  EXPECT_EQ(PlayerPrefs::AddInt("GamesPlayed", 1), 1);
  EXPECT_EQ(PlayerPrefs::AddInt("Absent", 1, 9), 10);
}

TEST_F(PrefsTest, StoredNumberOutsideItsRangeIsReportedNotWrapped) {
  // Opening and closing once creates the table that the raw INSERT below needs.
  PlayerPrefs::Open(dir_);
  PlayerPrefs::Close();
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(File().c_str(), &db), SQLITE_OK);
  // 4294967396 is 2^32 + 100, so plain narrowing would turn it into a believable 100. 1e39 is
  // beyond the largest float, about 3.4e38, and 'lots' is no number at all, so that key reads as
  // the default.
  ASSERT_EQ(sqlite3_exec(db,
                         "INSERT INTO prefs VALUES('MoneySocre1', 1, 4294967396), ('GamesPlayed', 1, -5000000000),"
                         "('HighScoreValue', 1, 'lots'), ('Speed', 2, 1e39), ('Ok', 1, 12)",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(db);

  // The rows are checked while opening, so the capture surrounds Open and not the reads.
  testing::internal::CaptureStderr();
  PlayerPrefs::Open(dir_);
  const std::string errors = testing::internal::GetCapturedStderr();
  EXPECT_EQ(PlayerPrefs::GetInt("MoneySocre1"), INT_MAX);
  EXPECT_EQ(PlayerPrefs::GetInt("GamesPlayed"), INT_MIN);
  EXPECT_EQ(PlayerPrefs::GetInt("HighScoreValue", -1), -1);
  EXPECT_EQ(PlayerPrefs::GetFloat("Speed"), std::numeric_limits<float>::max());
  EXPECT_EQ(PlayerPrefs::GetInt("Ok"), 12);
  for (const char* key : {"MoneySocre1", "4294967396", "GamesPlayed", "HighScoreValue", "Speed"}) {
    EXPECT_THAT(errors, HasSubstr(key));
  }
  EXPECT_THAT(errors, Not(HasSubstr("\"Ok\"")));
}

TEST_F(PrefsTest, UnreadableFileIsMovedAsideAndAFreshStoreStarts) {
  const fs::path source = dir_ / "source";
  PlayerPrefs::Open(source);
  // 500 values of 40 bytes make at least 20,000 bytes, so the file spans many pages and cutting it
  // in half loses real content.
  for (int i = 0; i < 500; ++i) PlayerPrefs::SetString("key" + std::to_string(i), std::string(40, 'v'));
  PlayerPrefs::Close();
  // Read after Close, when the main file is complete without any side file.
  const std::string database = ReadBytes(source / "prefs.db");
  ASSERT_GT(database.size(), 8192u);

  const std::vector<std::pair<std::string, std::string>> cases = {
      {"garbage", std::string(4096, '\x5a')},
      {"truncated", database.substr(0, database.size() / 2)},
      {"header only", database.substr(0, 100)},
  };
  for (const auto& [name, bytes] : cases) {
    SCOPED_TRACE(name);
    const fs::path profile = dir_ / name;
    fs::create_directory(profile);
    WriteBytes(profile / "prefs.db", bytes);

    testing::internal::CaptureStderr();
    PlayerPrefs::Open(profile);
    const std::string errors = testing::internal::GetCapturedStderr();

    const fs::path aside = profile / "prefs.db.corrupt";
    EXPECT_THAT(errors, HasSubstr(aside.string()));
    // The damaged file is moved aside unchanged, so its content can still be recovered by hand.
    EXPECT_EQ(ReadBytes(aside), bytes);
    EXPECT_TRUE(PlayerPrefs::IsOpen());
    EXPECT_TRUE(PlayerPrefs::All().empty());
    PlayerPrefs::SetInt("k", 1);
    PlayerPrefs::Close();
    PlayerPrefs::Open(profile);
    EXPECT_EQ(PlayerPrefs::GetInt("k"), 1);
    // The second Open must accept the fresh store; treating it as damaged too would leave a
    // numbered copy here.
    EXPECT_FALSE(fs::exists(profile / "prefs.db.corrupt.1"));
  }
}

TEST_F(PrefsTest, EarlierCorruptCopyIsKeptAndTheNewOneNumbered) {
  WriteBytes(dir_ / "prefs.db.corrupt", "first");
  WriteBytes(File(), "second, also not a database");

  testing::internal::CaptureStderr();
  PlayerPrefs::Open(dir_);
  const std::string errors = testing::internal::GetCapturedStderr();

  // The new copy takes the next free name, so the earlier one is not overwritten.
  EXPECT_EQ(ReadBytes(dir_ / "prefs.db.corrupt"), "first");
  EXPECT_EQ(ReadBytes(dir_ / "prefs.db.corrupt.1"), "second, also not a database");
  EXPECT_THAT(errors, HasSubstr((dir_ / "prefs.db.corrupt.1").string()));
  EXPECT_TRUE(PlayerPrefs::IsOpen());
}

TEST_F(PrefsTest, FailingWritesAreReportedOnceAndTheValuesKeptInMemory) {
  PlayerPrefs::Open(dir_);
  PlayerPrefs::SetInt("MoneySocre1", 1);
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(File().c_str(), &other), SQLITE_OK);
  // Takes SQLite's write lock without changing anything, so the store's own writes fail until the
  // ROLLBACK.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

  testing::internal::CaptureStderr();
  PlayerPrefs::SetInt("MoneySocre1", 2);
  PlayerPrefs::SetInt("GamesPlayed", 3);
  const std::string errors = testing::internal::GetCapturedStderr();
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);

  EXPECT_THAT(errors, HasSubstr(File().string()));
  EXPECT_THAT(errors, HasSubstr("MoneySocre1"));
  // Two writes failed but one line is printed; it names the file and the first key.
  EXPECT_EQ(Occurrences(errors, "\n"), 1) << errors;
  EXPECT_EQ(PlayerPrefs::GetInt("MoneySocre1"), 2);

  testing::internal::CaptureStderr();
  // The first write that succeeds after a failure announces it on stderr.
  PlayerPrefs::SetInt("WinCounter", 4);
  EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("saving again"));
  Reopen();
  // The 2 lived only in memory. A later successful write saves its own key and does not catch up
  // on those missed, so the file still has 1.
  EXPECT_EQ(PlayerPrefs::GetInt("MoneySocre1"), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("WinCounter"), 4);
}

TEST_F(PrefsTest, ReadOnlyStoreIsReadSaidOnceAndWritableAgainLater) {
  AsUnprivileged(dir_, [&] {
    PlayerPrefs::Open(dir_);
    PlayerPrefs::SetInt("GamesPlayed", 4);
    PlayerPrefs::Close();
    // Replaces all permission bits, which takes write access from the owner too.
    fs::permissions(File(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);

    testing::internal::CaptureStderr();
    PlayerPrefs::Open(dir_);
    PlayerPrefs::SetInt("GamesPlayed", 5);
    PlayerPrefs::SetInt("MoneySocre1", 9);
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_THAT(errors, HasSubstr(File().string()));
    EXPECT_THAT(errors, HasSubstr("read-only"));
    EXPECT_EQ(Occurrences(errors, "\n"), 1) << errors;
    EXPECT_EQ(PlayerPrefs::GetInt("GamesPlayed"), 5);
    // A file that cannot be written is not a damaged one and must stay in place.
    EXPECT_FALSE(fs::exists(dir_ / "prefs.db.corrupt"));
    PlayerPrefs::Close();

    // The read-only run may leave read-only side files; they must not keep
    // the store from saving once it is writable again.
    fs::permissions(File(), fs::perms::owner_write, fs::perm_options::add);
    testing::internal::CaptureStderr();
    PlayerPrefs::Open(dir_);
    // The 5 set during the read-only run was never saved, so the file still has 4.
    EXPECT_EQ(PlayerPrefs::GetInt("GamesPlayed"), 4);
    PlayerPrefs::SetInt("GamesPlayed", 6);
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("GamesPlayed"), 6);
    // The capture spans both opens and the write, so a writable store must work without printing
    // anything.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  });
}

TEST_F(PrefsTest, WorksInMemoryWithoutAFolder) {
  EXPECT_FALSE(PlayerPrefs::IsOpen());
  PlayerPrefs::SetString("WhoIsEnableInCarShop", "car");
  EXPECT_EQ(PlayerPrefs::GetString("WhoIsEnableInCarShop"), "car");
  // Without a folder there is nothing to read back, so Close loses the value for good.
  PlayerPrefs::Close();
  EXPECT_FALSE(PlayerPrefs::HasKey("WhoIsEnableInCarShop"));

  const fs::path notAFolder = dir_ / "file";
  WriteBytes(notAFolder, "x");
  testing::internal::CaptureStderr();
  // A path that is a plain file makes Open report on stderr instead of throwing, and the store
  // carries on in memory.
  PlayerPrefs::Open(notAFolder);
  const std::string errors = testing::internal::GetCapturedStderr();
  EXPECT_THAT(errors, HasSubstr(notAFolder.string()));
  EXPECT_FALSE(PlayerPrefs::IsOpen());
  PlayerPrefs::SetInt("k", 3);
  EXPECT_EQ(PlayerPrefs::GetInt("k"), 3);
}

TEST_F(PrefsTest, OpeningAnotherFolderClosesThePreviousStore) {
  const fs::path first = dir_ / "profiles" / "first";
  const fs::path second = dir_ / "profiles" / "second";
  // Neither the folder nor its parent "profiles" exists yet; Open creates both.
  PlayerPrefs::Open(first);
  PlayerPrefs::SetInt("k", 1);
  EXPECT_TRUE(fs::exists(first / "prefs.db"));

  PlayerPrefs::Open(second);
  // Looks at the descriptors themselves, as a leaked connection would not show in the values.
  EXPECT_EQ(OpenFilesUnder(first), 0);
  EXPECT_FALSE(PlayerPrefs::HasKey("k"));
  PlayerPrefs::SetInt("k", 2);

  PlayerPrefs::Open(first);
  EXPECT_EQ(PlayerPrefs::GetInt("k"), 1);
  PlayerPrefs::Close();
  // The count includes subfolders, so this covers both profiles.
  EXPECT_EQ(OpenFilesUnder(dir_), 0);
  PlayerPrefs::Open(second);
  EXPECT_EQ(PlayerPrefs::GetInt("k"), 2);
}

}  // namespace
