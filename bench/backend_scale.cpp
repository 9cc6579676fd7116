// How the backend holds up: durable score submits per second through its
// HTTP interface against raw SQLite single-row upserts on the same disk,
// and the time of a top-100 page and of one player's rank on a board of a
// million players, one client at a time and with 200 at once.
//
//   backend_scale [--db postgresql://...] [--players N] [--seconds S] [--folder DIR]
//                 [--server FILE] [--submits-only]
//
// Without --db the backend runs on SQLite in a temporary folder (or
// --folder); with it, on that PostgreSQL server (the bench creates and
// drops its own databases there). The baseline is SQLite either way; on
// PostgreSQL the same upserts are also run on that server, for reference.
// --server runs another build of tarmacrush-backend (an older one, to
// compare side by side); --submits-only leaves out the board of a million.

#include <httplib.h>
#include <libpq-fe.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "storage/Engine.h"
#include "storage/Schema.h"
#include "storage/SqliteDatabase.h"
#include "support/KeptAliveConnection.h"
#include "support/ServerProcess.h"

namespace {

using Clock = std::chrono::steady_clock;
const std::string kGame = "3f1c2a9e-7b4d-4e21-9a6f-0c5d8e2b7a14";
const std::string kKey = "TmFyY3J1c2hQdWJLZXkx";
constexpr int kSlices = 6;

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

struct Args {
  std::string postgres;  // server URL without a database; empty: SQLite
  long players = 1000000;
  double seconds = 5;
  std::string folder;
  std::string server = TARMACRUSH_BACKEND_BINARY;
  bool submitsOnly = false;
};

// --- the baseline ----------------------------------------------------------

// Single-row upserts, each its own transaction, run in slices; the rate is
// over them all.
class RawUpserts {
 public:
  virtual ~RawUpserts() = default;
  void Run(double seconds) {
    auto start = Clock::now();
    for (; Seconds(Clock::now() - start) < seconds; ++done_) Upsert(done_ % 1000, done_);
    spent_ += Seconds(Clock::now() - start);
  }
  double rate() const { return done_ / spent_; }

 protected:
  virtual void Upsert(long player, long score) = 0;

 private:
  long done_ = 0;
  double spent_ = 0;
};

// On stock SQLite with the server's own settings (page size, WAL, synced
// at every commit), so the ratio compares like with like.
class RawSqliteUpserts final : public RawUpserts {
 public:
  explicit RawSqliteUpserts(const std::string& path) {
    sqlite3_open(path.c_str(), &db_);
    const std::string setup = std::string(backend::storage::kSqliteSettings) +
                              "CREATE TABLE best (player INTEGER PRIMARY KEY, score INTEGER NOT NULL)";
    sqlite3_exec(db_, setup.c_str(), nullptr, nullptr, nullptr);
    sqlite3_prepare_v2(db_,
                       "INSERT INTO best (player, score) VALUES (?1, ?2) ON CONFLICT (player) DO UPDATE "
                       "SET score = excluded.score WHERE excluded.score > best.score",
                       -1, &upsert_, nullptr);
  }
  ~RawSqliteUpserts() override {
    sqlite3_finalize(upsert_);
    sqlite3_close(db_);
  }
  RawSqliteUpserts(const RawSqliteUpserts&) = delete;
  RawSqliteUpserts& operator=(const RawSqliteUpserts&) = delete;

 private:
  void Upsert(long player, long score) override {
    sqlite3_bind_int64(upsert_, 1, player);
    sqlite3_bind_int64(upsert_, 2, score);
    if (sqlite3_step(upsert_) != SQLITE_DONE) throw std::runtime_error("upsert failed");
    sqlite3_reset(upsert_);
  }

  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
};

// The same upserts on a PostgreSQL server, for the backend on PostgreSQL:
// what one durable commit costs there.
class RawPostgresUpserts final : public RawUpserts {
 public:
  explicit RawPostgresUpserts(const std::string& location) : conn_(PQconnectdb(location.c_str())) {
    if (PQstatus(conn_) != CONNECTION_OK) throw std::runtime_error(std::string("raw PostgreSQL: ") + PQerrorMessage(conn_));
    Check(PQexec(conn_, "CREATE TABLE best (player BIGINT PRIMARY KEY, score BIGINT NOT NULL)"), PGRES_COMMAND_OK);
    Check(PQprepare(conn_, "upsert",
                    "INSERT INTO best (player, score) VALUES ($1, $2) ON CONFLICT (player) DO UPDATE "
                    "SET score = excluded.score WHERE excluded.score > best.score",
                    2, nullptr),
          PGRES_COMMAND_OK);
  }
  ~RawPostgresUpserts() override { PQfinish(conn_); }
  RawPostgresUpserts(const RawPostgresUpserts&) = delete;
  RawPostgresUpserts& operator=(const RawPostgresUpserts&) = delete;

 private:
  void Upsert(long player, long score) override {
    const std::string playerText = std::to_string(player), scoreText = std::to_string(score);
    const char* values[] = {playerText.c_str(), scoreText.c_str()};
    Check(PQexecPrepared(conn_, "upsert", 2, values, nullptr, nullptr, 0), PGRES_COMMAND_OK);
  }
  void Check(PGresult* result, ExecStatusType expected) {
    const bool ok = PQresultStatus(result) == expected;
    PQclear(result);
    if (!ok) throw std::runtime_error(std::string("raw PostgreSQL: ") + PQerrorMessage(conn_));
  }

  PGconn* conn_;
};

// --- the server ------------------------------------------------------------

// The backend under measurement. It writes its log to a file itself, as it
// does when run by hand or by scripts/play.
class Server : public test_support::ServerProcess {
 public:
  Server(const std::string& binary, const std::string& db, const std::string& log)
      : ServerProcess(binary, {"--listen", "127.0.0.1:0", "--db", db, "--threads", "256", "--readers", "16"}, log,
                      test_support::LogRoute::Direct) {}
};

// Without a token the request carries the game key alone, as for guest sign-in and the anonymous
// top-100 reads.
httplib::Headers Headers(const std::string& token = "") {
  httplib::Headers headers{{"X-Game-Key", kKey}};
  if (!token.empty()) headers.emplace("Authorization", "Bearer " + token);
  return headers;
}

// One client's connection, used for many requests as a game's would be.
httplib::Client KeptAlive(int port) {
  httplib::Client client("127.0.0.1", port);
  client.set_keep_alive(true);
  // Sends small requests at once instead of letting Nagle's algorithm hold them back, which would
  // show up as latency.
  client.set_tcp_nodelay(true);
  client.set_read_timeout(60, 0);
  return client;
}

// Signs in a new player and returns the device token that Headers later sends as the Bearer token.
// Any status but 201 throws.
std::string NewGuest(httplib::Client& client, int i) {
  auto res = client.Post(("/v1/games/" + kGame + "/guests").c_str(), Headers(),
                         nlohmann::json{{"name", "Bench" + std::to_string(i)}}.dump(), "application/json");
  if (!res || res->status != 201) throw std::runtime_error("guest sign-in failed");
  return nlohmann::json::parse(res->body)["data"]["device_token"];
}

// `clients` guests, each submitting rising scores from a connection of its
// own, all at once. Run in slices; the rate is over them all.
class Submitters {
 public:
  Submitters(int port, int clients) : port_(port), nextScores_(clients, 1) {
    httplib::Client client("127.0.0.1", port);
    for (int i = 0; i < clients; ++i) tokens_.push_back(NewGuest(client, i));
  }

  void Run(double seconds) {
    std::atomic<long> done{0};
    std::atomic<bool> failed{false};
    auto start = Clock::now();
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < tokens_.size(); ++i) {
      threads.emplace_back([&, i] {
        bench_support::KeptAliveConnection connection("127.0.0.1", port_);
        const std::string path = "/v1/games/" + kGame + "/leaderboards/Submits/scores";
        const std::string headers = "X-Game-Key: " + kKey + "\r\nAuthorization: Bearer " + tokens_[i] + "\r\n";
        try {
          for (long& score = nextScores_[i]; Seconds(Clock::now() - start) < seconds; ++score) {
            auto answer = connection.PostJson(path, headers, "{\"score\":" + std::to_string(score) + "}");
            if (answer.status != 200) throw std::runtime_error(std::to_string(answer.status) + " " + answer.body);
            ++done;
          }
        } catch (const std::exception& error) {
          if (!failed.exchange(true)) std::cerr << "  submit failed: " << error.what() << "\n";
        }
      });
    }
    for (auto& thread : threads) thread.join();
    spent_ += Seconds(Clock::now() - start);
    done_ += done;
  }
  double rate() const { return done_ / spent_; }

 private:
  int port_;
  std::vector<std::string> tokens_;
  std::vector<long> nextScores_;
  long done_ = 0;
  double spent_ = 0;
};

struct Latency {
  double p50 = 0, p99 = 0, perSecond = 0;
  long failed = 0;
};

// `clients` connections each repeat GET `path` for `seconds`; with a
// positive `pace`, each client asks that many times a second.
Latency Measure(int port, const std::string& path, const std::string& token, int clients, double seconds,
                double pace) {
  // One list per client, so the threads can append without a lock; they are merged after the join.
  std::vector<std::vector<double>> times(clients);
  std::atomic<long> failed{0};
  auto start = Clock::now();
  std::vector<std::thread> threads;
  for (int i = 0; i < clients; ++i) {
    threads.emplace_back([&, i] {
      httplib::Client client = KeptAlive(port);
      // Staggers the first paced requests over 50 ms so the clients don't fire in step: client 1
      // starts after 997 us, client 50 after 49850 us, client 51 after 847 us. Unpaced clients
      // ignore it.
      auto next = Clock::now() + std::chrono::microseconds(i * 997 % 50000);
      while (Seconds(Clock::now() - start) < seconds) {
        if (pace > 0) {
          std::this_thread::sleep_until(next);
          // Advances from the planned time, not from now: at a pace of 10 the slots stay 100 ms
          // apart, and a client held up by a slow answer sends its overdue requests without
          // sleeping.
          next += std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / pace));
        }
        auto sent = Clock::now();
        auto res = client.Get(path.c_str(), Headers(token));
        if (!res || res->status != 200) {
          // Failed requests are counted but not timed, so they enter neither the percentiles nor
          // the answers per second.
          ++failed;
          continue;
        }
        times[i].push_back(Seconds(Clock::now() - sent) * 1000);
      }
    });
  }
  for (auto& thread : threads) thread.join();
  std::vector<double> all;
  for (auto& t : times) all.insert(all.end(), t.begin(), t.end());
  std::sort(all.begin(), all.end());
  Latency latency;
  // Has to come before the lookups below, which need at least one time.
  if (all.empty()) throw std::runtime_error("no answer to GET " + path);
  latency.p50 = all[all.size() / 2];
  // With 1000 times this is index 990 of the sorted list, and p50 is index 500.
  latency.p99 = all[std::min(all.size() - 1, all.size() * 99 / 100)];
  latency.perSecond = all.size() / Seconds(Clock::now() - start);
  latency.failed = failed;
  return latency;
}

// --- a board of a million ----------------------------------------------------

// Writes `players` players with scores spread like real runs (many equal
// scores, a long tail) straight into the database, and their rank index.
void FillBoard(const std::string& location, long players) {
  auto db = backend::storage::ConnectTo(location)();
  backend::storage::Migrate(*db);
  // One transaction around all the inserts, so the rows are committed once and not one by one.
  db->BeginWrite();
  db->Run("INSERT INTO games (id, public_key, promo_name) VALUES ($1, $2, 'Tarmacrush')", {kGame, kKey});
  db->Run("INSERT INTO boards (id, game_id, name) VALUES (1, $1, 'Tarmacrush')", {kGame});
  // Yields the rows 1 to $1, so the server generates the data itself and no row is sent from here.
  // Both SQLite and PostgreSQL accept this form.
  const char* numbers = "WITH RECURSIVE n(i) AS (SELECT CAST(1 AS BIGINT) UNION ALL SELECT i + 1 FROM n WHERE i < $1) ";
  db->Run(std::string(numbers) +
              "INSERT INTO players (id, game_id, unny_id, name, token_hash, created_at) "
              "SELECT i, '" + kGame + "', 'bench-' || i, 'P' || i, 'bench-' || i, 0 FROM n",
          {std::int64_t{players}});
  // Squares of a spread value: most scores low, some very high.
  db->Run(std::string(numbers) +
              "INSERT INTO scores (board_id, player_id, score, reached_at, custom_data) "
              "SELECT 1, i, ((i * 7919) % 100003) * ((i * 104729) % 30011) / 1000, i, '' FROM n",
          {std::int64_t{players}});
  // Each level groups scores into buckets 256 times wider than the one before. Player 1 scores
  // 116377 and is counted in bucket 116377 at level 0, 454 at level 1, 1 at level 2 and 0 at level
  // 3. The generated scores stay below 16777216, so level 3 has a single bucket.
  const std::pair<int, std::int64_t> levels[] = {{0, 1}, {1, 256}, {2, 65536}, {3, 16777216}};
  for (auto [level, divisor] : levels) {
    db->Run("INSERT INTO score_bands (board_id, level, bucket, players) "
            "SELECT 1, $1, score / $2, COUNT(*) FROM scores WHERE board_id = 1 GROUP BY score / $2",
            {std::int64_t{level}, divisor});
  }
  db->Commit();
  if (db->dialect() == backend::storage::Dialect::Postgres) {
    // Gives the query planner statistics on the tables just filled; otherwise it could choose its
    // plans as if they were still empty.
    db->RunScript("ANALYZE");
    // A later identity must not collide with the ids written here.
    db->Run("SELECT setval(pg_get_serial_sequence('players', 'id'), $1)", {std::int64_t{players}});
    // The next board then gets id 2, as id 1 was inserted by hand above.
    db->Run("SELECT setval(pg_get_serial_sequence('boards', 'id'), 1)");
  } else {
    db->RunScript("ANALYZE");
  }
}

// --- PostgreSQL databases of the bench -------------------------------------

void Administer(const std::string& server, const std::string& sql) {
  // Connects to the "postgres" database because PostgreSQL cannot drop the database a session is
  // connected to.
  PGconn* conn = PQconnectdb((server + "/postgres").c_str());
  PGresult* result = PQexec(conn, sql.c_str());
  bool ok = PQresultStatus(result) == PGRES_COMMAND_OK;
  PQclear(result);
  // Copied before PQfinish, which frees the connection and its message. A failed connection is
  // reported here too, as its result is not PGRES_COMMAND_OK.
  std::string what = PQerrorMessage(conn);
  PQfinish(conn);
  if (!ok) throw std::runtime_error(sql + ": " + what);
}

// A database that lives as long as this object on PostgreSQL, or just a file path on SQLite, where
// the file is left to whoever owns the folder. It keeps a reference to the Args, which must
// outlive it.
class BenchDatabase {
 public:
  BenchDatabase(const Args& args, const std::string& name) : args_(args), name_(name) {
    if (args.postgres.empty()) {
      location_ = args.folder + "/" + name + ".db";
    } else {
      // Clears what an interrupted run may have left, or CREATE would fail on the existing name.
      // FORCE ends sessions still connected, which would otherwise block the drop.
      Administer(args.postgres, "DROP DATABASE IF EXISTS " + name + " WITH (FORCE)");
      Administer(args.postgres, "CREATE DATABASE " + name);
      location_ = args.postgres + "/" + name;
    }
  }
  ~BenchDatabase() {
    if (!args_.postgres.empty()) Administer(args_.postgres, "DROP DATABASE IF EXISTS " + name_ + " WITH (FORCE)");
  }
  const std::string& location() const { return location_; }

 private:
  const Args& args_;
  std::string name_, location_;
};

Args Parse(int argc, char** argv) {
  Args args;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    auto value = [&] {
      if (i + 1 >= argc) throw std::invalid_argument(arg + " needs a value");
      // Moves the loop's own index, so the value is not read as the next option.
      return std::string(argv[++i]);
    };
    if (arg == "--db") args.postgres = value();
    else if (arg == "--players") args.players = std::stol(value());
    else if (arg == "--seconds") args.seconds = std::stod(value());
    else if (arg == "--folder") args.folder = value();
    else if (arg == "--server") args.server = value();
    else if (arg == "--submits-only") args.submitsOnly = true;
    else if (arg == "-h" || arg == "--help") {
      std::cout << "usage: backend_scale [--db postgresql://USER@HOST:PORT] [--players N] [--seconds S] "
                   "[--folder DIR] [--server FILE] [--submits-only]\n";
      std::exit(0);
    } else {
      throw std::invalid_argument("unknown argument " + arg);
    }
  }
  return args;
}

void Report(const char* what, const Latency& latency) {
  std::printf("  %-44s p50 %7.3f ms   p99 %7.3f ms   %7.0f answers/s", what, latency.p50, latency.p99,
              latency.perSecond);
  if (latency.failed) std::printf("   %ld failed", latency.failed);
  std::printf("\n");
  // Shows each line as soon as it is measured, even when the output goes to a pipe or a file.
  std::fflush(stdout);
}

// Reads of a board of `args.players`: the first page and one rank.
void MeasureBoard(const Args& args, const char* engine) {
  std::printf("A board of %ld players (%s)\n", args.players, engine);
  BenchDatabase db(args, "bench_board");
  auto fillStart = Clock::now();
  FillBoard(db.location(), args.players);
  std::printf("  filled in %.1f s\n", Seconds(Clock::now() - fillStart));
  Server server(args.server, db.location(), args.folder + "/board-backend.log");
  httplib::Client client("127.0.0.1", server.port());
  std::string token = NewGuest(client, 0);
  client.Post(("/v1/games/" + kGame + "/leaderboards/Tarmacrush/scores").c_str(), Headers(token), "{\"score\":1500}",
              "application/json");
  const std::string board = "/v1/games/" + kGame + "/leaderboards/Tarmacrush";
  Report("top 100, 1 client", Measure(server.port(), board + "?limit=100", "", 1, args.seconds, 0));
  Report("one rank (limit=1, Bearer), 1 client", Measure(server.port(), board + "?limit=1", token, 1, args.seconds, 0));
  Report("top 100, 200 clients at 10 req/s each",
         Measure(server.port(), board + "?limit=100", "", 200, args.seconds, 10));
  Report("one rank, 200 clients at 10 req/s each",
         Measure(server.port(), board + "?limit=1", token, 200, args.seconds, 10));
  Report("top 100, 200 clients flat out", Measure(server.port(), board + "?limit=100", "", 200, args.seconds, 0));
  Report("one rank, 200 clients flat out", Measure(server.port(), board + "?limit=1", token, 200, args.seconds, 0));
}

}  // namespace

int main(int argc, char** argv) {
  Args args;
  try {
    args = Parse(argc, argv);
  } catch (const std::exception& error) {
    std::cerr << "backend_scale: " << error.what() << "\n";
    return 2;
  }
  bool ownFolder = args.folder.empty();
  if (ownFolder) {
    std::string pattern = (std::filesystem::temp_directory_path() / "backend-scale-XXXXXX").string();
    args.folder = mkdtemp(pattern.data());
  }
  std::filesystem::create_directories(args.folder);
  const char* engine = args.postgres.empty() ? "SQLite" : "PostgreSQL";
  try {
    std::printf("Durable submits (%s backend) against raw SQLite upserts, %.0f s each\n", engine, args.seconds);
    std::printf("  both sides: %s\n", backend::storage::kSqliteSettings);
    {
      RawSqliteUpserts raw(args.folder + "/raw.db");
      // On PostgreSQL, the same upserts there too, to show what its commits cost.
      std::optional<BenchDatabase> rawPostgresDb;
      std::optional<RawPostgresUpserts> rawPostgres;
      if (!args.postgres.empty()) {
        rawPostgresDb.emplace(args, "bench_raw");
        rawPostgres.emplace(rawPostgresDb->location());
      }
      BenchDatabase db(args, "bench_submits");
      Server server(args.server, db.location(), args.folder + "/submits-backend.log");
      // The raw upserts and one client's submits take turns, a slice each,
      // so that a busier or quieter spell of the machine meets both alike.
      Submitters one(server.port(), 1);
      for (int slice = 0; slice < kSlices; ++slice) {
        raw.Run(args.seconds / kSlices);
        if (rawPostgres) rawPostgres->Run(args.seconds / kSlices);
        one.Run(args.seconds / kSlices);
      }
      std::printf("  raw SQLite single-row upserts:            %8.0f /s   (in %d slices, taking turns with 1 client)\n",
                  raw.rate(), kSlices);
      if (rawPostgres) std::printf("  raw PostgreSQL single-row upserts:        %8.0f /s\n", rawPostgres->rate());
      auto report = [&](int clients, double rate) {
        std::printf("  HTTP submits, %3d clients:                %8.0f /s   ratio %.2f", clients, rate, rate / raw.rate());
        if (rawPostgres) std::printf("   (%.2f of raw PostgreSQL)", rate / rawPostgres->rate());
        std::printf("\n");
        std::fflush(stdout);
      };
      report(1, one.rate());
      for (int clients : {16, 200}) {
        Submitters many(server.port(), clients);
        many.Run(args.seconds);
        report(clients, many.rate());
      }
    }

    if (!args.submitsOnly) MeasureBoard(args, engine);
  } catch (const std::exception& error) {
    std::cerr << "backend_scale: " << error.what() << "\n";
    return 1;
  }
  if (ownFolder) std::filesystem::remove_all(args.folder);
  return 0;
}
