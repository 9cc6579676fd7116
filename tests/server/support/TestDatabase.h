#pragma once
// A fresh, empty database for one test, on the engine the suite runs on:
// SQLite always, PostgreSQL when TARMACRUSH_TEST_POSTGRES names a server
// (tests/server/with_postgres.sh starts one and sets it).

#include <string>

namespace backend_test {

class TestDatabase {
 public:
  TestDatabase();
  ~TestDatabase();
  TestDatabase(const TestDatabase&) = delete;
  TestDatabase& operator=(const TestDatabase&) = delete;

  // What --db takes: a file path or a postgresql:// URL.
  const std::string& location() const { return location_; }
  bool postgres() const { return !databaseName_.empty(); }

 private:
  std::string folder_;
  std::string databaseName_;
  std::string location_;
};

}  // namespace backend_test
