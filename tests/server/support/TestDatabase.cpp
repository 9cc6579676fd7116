/*
 * Gives each test a database of its own and removes it afterwards. If TARMACRUSH_TEST_POSTGRES is
 * set and not empty, that is a new database on the named server; otherwise it is a file path in a
 * new temporary folder. The destructor undoes whichever was made.
 */
#include "support/TestDatabase.h"

#include <libpq-fe.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace backend_test {
namespace {

// Runs one statement on the PostgreSQL server's maintenance database.
void Administer(const std::string& server, const std::string& sql) {
  // PostgreSQL cannot drop the database a session is connected to, so both statements run from
  // this one.
  PGconn* conn = PQconnectdb((server + "/postgres").c_str());
  if (PQstatus(conn) != CONNECTION_OK) {
    std::string what = PQerrorMessage(conn);
    PQfinish(conn);
    throw std::runtime_error("cannot reach the test PostgreSQL: " + what);
  }
  PGresult* result = PQexec(conn, sql.c_str());
  bool ok = PQresultStatus(result) == PGRES_COMMAND_OK;
  // Copied before PQfinish, which frees the connection's message.
  std::string what = PQerrorMessage(conn);
  PQclear(result);
  PQfinish(conn);
  if (!ok) throw std::runtime_error(sql + ": " + what);
}

std::string UniqueName() {
  static std::atomic<int> counter{0};
  // The process id separates test programs running side by side, and the counter separates
  // databases within one: t4242_0, then t4242_1.
  return "t" + std::to_string(getpid()) + "_" + std::to_string(counter++);
}

}  // namespace

TestDatabase::TestDatabase() {
  if (const char* server = std::getenv("TARMACRUSH_TEST_POSTGRES"); server && *server) {
    databaseName_ = UniqueName();
    Administer(server, "CREATE DATABASE " + databaseName_);
    location_ = std::string(server) + "/" + databaseName_;
    return;
  }
  std::string pattern = (std::filesystem::temp_directory_path() / "backend-test-XXXXXX").string();
  // mkdtemp writes the chosen name over the X's in place, so pattern then holds the real path.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  folder_ = pattern;
  location_ = folder_ + "/backend.db";
}

TestDatabase::~TestDatabase() {
  try {
    // FORCE ends sessions still open on the database, which would otherwise make the drop fail.
    if (postgres()) Administer(std::getenv("TARMACRUSH_TEST_POSTGRES"), "DROP DATABASE IF EXISTS " + databaseName_ + " WITH (FORCE)");
    if (!folder_.empty()) std::filesystem::remove_all(folder_);
  } catch (...) {
  }
}

}  // namespace backend_test
