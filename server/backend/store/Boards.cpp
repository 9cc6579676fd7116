#include "store/Boards.h"

#include <algorithm>
#include <array>
#include <tuple>
#include <string>

#include "storage/Schema.h"

namespace backend::store {
namespace {

constexpr std::array<int, 4> kLevelShifts = {0, 8, 16, 24};

// The players of board `board` with a score above `score` (both SQL
// expressions): on each level, the cells after the score's own cell that
// share its parent cell on the next level; on the top level, every cell
// after it.
std::string PlayersAboveSql(const std::string& board, const std::string& score) {
  std::string sql;
  for (std::size_t level = 0; level < kLevelShifts.size(); ++level) {
    std::string cell = "(" + score + " >> " + std::to_string(kLevelShifts[level]) + ")";
    sql += level ? " + " : "";
    sql += "(SELECT COALESCE(SUM(players), 0) FROM score_bands WHERE board_id = " + board +
           " AND level = " + std::to_string(level) + " AND bucket > " + cell;
    if (level + 1 < kLevelShifts.size()) sql += " AND bucket <= (" + cell + " | 255)";
    sql += ")";
  }
  return sql;
}

storage::Database::Statement CountAbove(std::int64_t boardId, std::int64_t score) {
  static const std::string sql = "SELECT " + PlayersAboveSql("$1", "CAST($2 AS BIGINT)");
  return {sql, {boardId, score}};
}

// Player $2's score on board $1, its row locked for the write, and the
// players above score $3; no row for a player without a score.
const std::string& ScoreAndAboveSql(const storage::Database& db) {
  static const std::string sql =
      "SELECT score, " + PlayersAboveSql("$1", "CAST($3 AS BIGINT)") + " FROM scores WHERE board_id = $1 AND player_id = $2";
  static const std::string locked = sql + " FOR UPDATE";
  return db.dialect() == storage::Dialect::Postgres ? locked : sql;
}

// A board's id and page version, and the asking player's score ($3, or
// none) with the players above it.
const std::string& ViewSql() {
  static const std::string sql =
      "SELECT b.id, COALESCE(v.players, 0), s.score, " + PlayersAboveSql("b.id", "s.score") +
      " FROM boards b LEFT JOIN score_bands v ON v.board_id = b.id AND v.level = 0 AND v.bucket = " +
      std::to_string(storage::kPageVersionBucket) +
      " LEFT JOIN scores s ON s.board_id = b.id AND s.player_id = $3 WHERE b.game_id = $1 AND b.name = $2";
  return sql;
}

// The value a changed page's version cell is written with. On SQLite the
// version counts up, as a cell of one more player. On PostgreSQL every
// update of a row leaves a new row version behind, and a batch of writes
// would stack one per write on a busy board: there the version is the id
// of the last transaction that changed the page, set once per transaction.
std::string NewPageVersion(storage::Dialect dialect) {
  return dialect == storage::Dialect::Postgres ? "txid_current()" : "1";
}

// How a cell of `score_bands` changes when its row exists: a count adds its
// change; on PostgreSQL the version cell takes its new value unless it has
// it already.
std::string OnCellConflict(storage::Dialect dialect) {
  std::string sql = " ON CONFLICT (board_id, level, bucket) DO UPDATE SET players = ";
  if (dialect != storage::Dialect::Postgres) return sql + "score_bands.players + excluded.players";
  const std::string version = std::to_string(storage::kPageVersionBucket);
  return sql + "CASE WHEN excluded.bucket = " + version +
         " THEN excluded.players ELSE score_bands.players + excluded.players END"
         " WHERE excluded.bucket <> " + version + " OR score_bands.players <> excluded.players";
}

std::int64_t Count(const storage::Rows& rows) { return rows.empty() || rows[0].IsNull(0) ? 0 : rows[0].Int(0); }

std::int64_t PlayersAbove(storage::Database& db, std::int64_t boardId, std::int64_t score) {
  auto count = CountAbove(boardId, score);
  return Count(db.Run(count.sql, count.params));
}

// A move changes at most a cell it leaves and one it enters on each level,
// and the version cell.
constexpr std::size_t kMostCells = 2 * kLevelShifts.size() + 1;

// The text of the statement that changes `cells` cells of `score_bands`,
// the version cell at place `versionAt` among them (`cells` for none): one
// text per shape, made once per engine rather than once per score.
const std::string& CellChangeSql(storage::Dialect dialect, std::size_t cells, std::size_t versionAt) {
  using Texts = std::array<std::array<std::string, kMostCells + 1>, kMostCells + 1>;
  auto make = [](storage::Dialect engine) {
    Texts texts;
    for (std::size_t n = 1; n <= kMostCells; ++n) {
      for (std::size_t version = 0; version <= n; ++version) {
        std::string sql = "INSERT INTO score_bands (board_id, level, bucket, players) VALUES ";
        std::size_t param = 2;
        for (std::size_t i = 0; i < n; ++i) {
          sql += i ? ", " : "";
          if (i == version) {
            sql += "($1, 0, " + std::to_string(storage::kPageVersionBucket) + ", " + NewPageVersion(engine) + ")";
            continue;
          }
          sql += "($1, $" + std::to_string(param) + ", $" + std::to_string(param + 1) + ", $" +
                 std::to_string(param + 2) + ")";
          param += 3;
        }
        texts[n][version] = sql + OnCellConflict(engine);
      }
    }
    return texts;
  };
  static const Texts sqlite = make(storage::Dialect::Sqlite), postgres = make(storage::Dialect::Postgres);
  return (dialect == storage::Dialect::Postgres ? postgres : sqlite)[cells][versionAt];
}

// Moves one player in the index from `from` (none for a new player) to `to`,
// and raises the page version when the move changed the first page, all in
// one statement. Cells are changed in a fixed order so that writers sharing
// a database never wait for each other in a circle.
void MoveInBands(storage::Database& db, std::int64_t boardId, std::optional<std::int64_t> from, std::int64_t to,
                 bool firstPageChanged) {
  struct Change {
    std::int64_t level, cell, delta;
    bool operator<(const Change& other) const { return std::tie(level, cell) < std::tie(other.level, other.cell); }
  };
  std::array<Change, kMostCells> changes;
  std::size_t n = 0;
  for (std::size_t level = 0; level < kLevelShifts.size(); ++level) {
    const auto levelNumber = static_cast<std::int64_t>(level);
    std::int64_t toCell = to >> kLevelShifts[level];
    if (from && (*from >> kLevelShifts[level]) == toCell) continue;
    if (from) changes[n++] = {levelNumber, *from >> kLevelShifts[level], -1};
    changes[n++] = {levelNumber, toCell, +1};
  }
  if (firstPageChanged) changes[n++] = {0, storage::kPageVersionBucket, 0};
  std::sort(changes.begin(), changes.begin() + n);
  storage::Params params{boardId};
  params.reserve(1 + 3 * n);
  std::size_t versionAt = n;
  for (std::size_t i = 0; i < n; ++i) {
    const auto& [level, cell, delta] = changes[i];
    if (cell == storage::kPageVersionBucket) {
      versionAt = i;
      continue;
    }
    params.insert(params.end(), {level, cell, delta});
  }
  db.Send(CellChangeSql(db.dialect(), n, versionAt), params);
}

}  // namespace

std::optional<std::int64_t> Boards::FindBoard(storage::Database& db, const std::string& gameId,
                                              const std::string& board, bool committed) {
  std::string key = gameId + ":" + board;
  {
    std::lock_guard lock(mutex_);
    if (auto found = boardIds_.find(key); found != boardIds_.end()) return found->second;
  }
  auto rows = db.Run("SELECT id FROM boards WHERE game_id = $1 AND name = $2", {gameId, board});
  if (rows.empty()) return std::nullopt;
  if (!committed) return rows[0].Int(0);  // may yet be rolled back: not remembered
  std::lock_guard lock(mutex_);
  return boardIds_.emplace(key, rows[0].Int(0)).first->second;
}

std::int64_t Boards::BoardFor(storage::Database& db, const std::string& gameId, const std::string& board) {
  if (auto id = FindBoard(db, gameId, board, false)) return *id;
  db.Run("INSERT INTO boards (game_id, name) VALUES ($1, $2) ON CONFLICT (game_id, name) DO NOTHING", {gameId, board});
  return db.RunInt("SELECT id FROM boards WHERE game_id = $1 AND name = $2", {gameId, board});
}

Submitted Boards::Submit(const std::string& gameId, const std::string& board, std::int64_t playerId,
                         std::int64_t score, const std::string& customData) {
  std::int64_t boardId = 0;
  Submitted submitted = storage_.writer().Write([&](storage::Database& db) {
    boardId = BoardFor(db, gameId, board);
    // The player's row, locked, with the players above the new score: one
    // statement for a player who has a score. A player's own move never
    // changes how many are above the score it moves to, so the count read
    // before the move is its rank.
    storage::Rows rows = db.Run(ScoreAndAboveSql(db), {boardId, playerId, score});
    if (rows.empty()) {
      const std::int64_t above = PlayersAbove(db, boardId, score);
      // Another process may insert the same player's first score at once;
      // then this insert does nothing and the row is read again, locked.
      auto inserted = db.Run(
          "INSERT INTO scores (board_id, player_id, score, reached_at, custom_data) VALUES ($1, $2, $3, $4, $5) "
          "ON CONFLICT (board_id, player_id) DO NOTHING RETURNING score",
          {boardId, playerId, score, NowMicros(), customData});
      if (!inserted.empty()) {
        MoveInBands(db, boardId, std::nullopt, score, 1 + above <= kPageSize);
        return Submitted{{1 + above, score}, true};
      }
      rows = db.Run(ScoreAndAboveSql(db), {boardId, playerId, score});
    }
    const std::int64_t best = rows.at(0).Int(0), above = rows[0].Int(1);
    if (score <= best) return Submitted{{1 + PlayersAbove(db, boardId, best), best}, false};
    db.Send("UPDATE scores SET score = $1, reached_at = $2, custom_data = $3 WHERE board_id = $4 AND player_id = $5",
            {score, NowMicros(), customData, boardId, playerId});
    MoveInBands(db, boardId, best, score, 1 + above <= kPageSize);
    return Submitted{{1 + above, score}, true};
  });
  std::lock_guard lock(mutex_);
  boardIds_.emplace(gameId + ":" + board, boardId);  // committed now: safe to remember
  return submitted;
}

std::vector<Record> Boards::ReadTop(storage::Database& db, std::int64_t boardId, int limit) {
  std::vector<Record> records;
  auto rows = db.Run(
      "SELECT p.unny_id, p.name, s.score, s.custom_data FROM scores s JOIN players p ON p.id = s.player_id "
      "WHERE s.board_id = $1 ORDER BY s.score DESC, s.reached_at, s.player_id LIMIT $2",
      {boardId, std::int64_t{limit}});
  for (std::size_t i = 0; i < rows.size(); ++i) {
    Record record{rows[i].Text(0), rows[i].Text(1), 0, rows[i].Int(2), rows[i].Text(3)};
    // The page starts at first place, so a rank is the place of the first
    // record with the same score.
    record.rank = (i > 0 && record.score == records.back().score) ? records.back().rank
                                                                    : static_cast<std::int64_t>(i) + 1;
    records.push_back(std::move(record));
  }
  return records;
}

std::vector<Record> Boards::Top(const std::string& gameId, const std::string& board, int limit) {
  return storage_.Read([&](storage::Database& db) {
    auto boardId = FindBoard(db, gameId, board, true);
    return boardId ? ReadTop(db, *boardId, limit) : std::vector<Record>{};
  });
}

std::optional<BoardView> Boards::View(const std::string& gameId, const std::string& board,
                                      std::optional<std::int64_t> playerId) {
  return storage_.Read([&](storage::Database& db) -> std::optional<BoardView> {
    storage::Params params{gameId, board, nullptr};
    if (playerId) params[2] = *playerId;
    auto rows = db.Run(ViewSql(), params);
    if (rows.empty()) return std::nullopt;
    BoardView view;
    view.boardId = rows[0].Int(0);
    const auto version = static_cast<std::uint64_t>(rows[0].Int(1));
    if (!rows[0].IsNull(2)) view.mine = Standing{1 + rows[0].Int(3), rows[0].Int(2)};
    {
      std::lock_guard lock(mutex_);
      auto kept = firstPages_.find(view.boardId);
      if (kept != firstPages_.end() && kept->second->version == version) {
        view.page = kept->second;
        return view;
      }
    }
    // Read after the version, so the page is at least as new as it: kept
    // under that version, it is at worst read once more than needed.
    // Versions only tell pages apart (on PostgreSQL they need not rise), so
    // the page read last is kept.
    auto page = std::make_shared<FirstPage>(FirstPage{version, ReadTop(db, view.boardId, kPageSize)});
    view.page = page;
    std::lock_guard lock(mutex_);
    firstPages_[view.boardId] = std::move(page);
    return view;
  });
}

void NameChangedOnBoards(storage::Database& db, std::int64_t playerId) {
  db.Send("INSERT INTO score_bands (board_id, level, bucket, players) SELECT board_id, 0, " +
              std::to_string(storage::kPageVersionBucket) + ", " + NewPageVersion(db.dialect()) +
              " FROM scores WHERE player_id = $1" + OnCellConflict(db.dialect()),
          {playerId});
}

}  // namespace backend::store
