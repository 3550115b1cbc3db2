/*
 * Keeps command records in an SQLite table and walks them with a cursor over a list of rowids
 * loaded at opening. Reads and writes turn the cursor's ordinal into a rowid, so append and
 * deleteCurrent must keep that list in step with the table. Write methods end in succeeded, failed
 * or noRecord, which set the text writeFailure returns, apart from a refused number, whose text is
 * set on the spot. New library files are built separately by createLibrary, under a temporary
 * name.
 */
#include "orvanta/commands/command_library.h"

#include "common/lenient_number.h"

#include <algorithm>
#include <charconv>
#include <sqlite3.h>
#include <system_error>
#include <unistd.h>

namespace orvanta {
namespace fs = std::filesystem;

namespace {

constexpr std::string_view kTable = "命令";
// Written into new files by createLibrary; open recognises a library by its column names instead.
constexpr int kApplicationId = 0x4F52564E; // "ORVN"
// How long SQLite keeps retrying on a lock held by another connection before it reports
// SQLITE_BUSY.
constexpr int kBusyTimeoutMs = 500;

// A prepared statement that finalizes itself.
class Statement {
public:
  // A failed prepare leaves stmt_ null: operator bool is then false and step() returns
  // SQLITE_ERROR, so callers may go straight to step().
  Statement(sqlite3* db, std::string_view sql) {
    sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &stmt_, nullptr);
  }
  ~Statement() { sqlite3_finalize(stmt_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  explicit operator bool() const { return stmt_ != nullptr; }
  sqlite3_stmt* get() const { return stmt_; }
  void bind(int index, long long value) { sqlite3_bind_int64(stmt_, index, value); }
  void bind(int index, std::string_view text) {
    // SQLITE_TRANSIENT makes SQLite copy the text, so a temporary string may be gone before the
    // statement is stepped.
    sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
  }
  int step() { return stmt_ ? sqlite3_step(stmt_) : SQLITE_ERROR; }
  std::string text(int column) const {
    auto p = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
    // The byte count is asked for after the text, because fetching the text may convert the value
    // and change its length. NULL becomes an empty string.
    return p ? std::string(p, static_cast<size_t>(sqlite3_column_bytes(stmt_, column))) : std::string();
  }

private:
  sqlite3_stmt* stmt_ = nullptr;
};

// Quotes inside the name are not escaped; pass only the fixed table and field names.
std::string quoted(std::string_view name) { return "\"" + std::string(name) + "\""; }

// Columns follow kFieldNames, the same order that open compares and that insertSql and readRecord
// rely on by position.
std::string createTableSql() {
  std::string sql = "CREATE TABLE " + quoted(kTable) + " (";
  for (size_t i = 0; i < kFieldNames.size(); ++i) {
    bool text = isTextField(static_cast<CommandField>(i));
    sql += (i ? ", " : "") + quoted(kFieldNames[i]) + (text ? " TEXT NOT NULL DEFAULT ''" : " INTEGER NOT NULL DEFAULT 0");
  }
  return sql + ")";
}

std::string insertSql() { return "INSERT INTO " + quoted(kTable) + " VALUES (?,?,?,?,?,?,?,?,?)"; }

// SQLite parameters count from 1. The order must match the table's columns, since insertSql names
// none.
void bindRecord(Statement& insert, const CommandRecord& r) {
  insert.bind(1, r.命令类型);
  insert.bind(2, r.语音命令);
  insert.bind(3, r.执行);
  insert.bind(4, r.横坐标);
  insert.bind(5, r.纵坐标);
  insert.bind(6, r.点击类型);
  insert.bind(7, r.第一键);
  insert.bind(8, r.第二键);
  insert.bind(9, r.第三键);
}

// A change could not create its journal beside the library.
constexpr const char* kFolderNotWritable = "命令库所在的文件夹不能写入，修改无法保存。";

std::string describe(const fs::path& file, std::string_view what) {
  return "命令库文件“" + file.string() + "”" + std::string(what);
}

// Decimal text for an integer field: "" is 0, a fraction is dropped; anything else, and a
// number that an int cannot hold, is refused.
bool parseInteger(std::string_view text, long long& value) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  // The bool serves as an offset of 0 or 1 that skips a sign: "-12.7" leaves "12.7", whose whole
  // part "12" ends up as -12.
  std::string_view digits = text.substr(text.starts_with('-') || text.starts_with('+'));
  size_t point = digits.find('.');
  auto allDigits = [](std::string_view s) { return s.find_first_not_of("0123456789") == std::string_view::npos; };
  // "12." and ".5" pass, giving 12 and 0. "1.2.3" fails because its fraction still holds a point,
  // and a lone sign fails in the next test.
  bool wellFormed = allDigits(digits.substr(0, point)) &&
                    (point == std::string_view::npos || allDigits(digits.substr(point + 1))) &&
                    digits != ".";
  if (!wellFormed || (digits.empty() && !text.empty())) return false;
  std::string_view whole = digits.substr(0, point);
  int number = 0;
  if (!whole.empty()) {
    // from_chars takes a minus but no plus, so only the minus is put back. A number too large for
    // int comes back as an error, not a wrapped value.
    std::string signedWhole = (text.starts_with('-') ? "-" : "") + std::string(whole);
    auto [end, ec] = std::from_chars(signedWhole.data(), signedWhole.data() + signedWhole.size(), number);
    if (ec != std::errc()) return false;
  }
  value = number;
  return true;
}

// Besides SQLITE_DONE, exactly one changed row is required, so a row that no longer exists counts
// as a failure.
template <class Value>
bool updateField(sqlite3* db, long long rowid, CommandField field, const Value& value) {
  Statement update(db, "UPDATE " + quoted(kTable) + " SET " + quoted(fieldName(field)) + " = ? WHERE rowid = ?");
  update.bind(1, value);
  update.bind(2, rowid);
  return update.step() == SQLITE_DONE && sqlite3_changes(db) == 1;
}

// Picks the record member that belongs to the field and hands it to the template above. A new
// field needs a case here, or its write returns false.
bool updateField(sqlite3* db, long long rowid, CommandField field, const CommandRecord& values) {
  switch (field) {
  case CommandField::命令类型: return updateField(db, rowid, field, static_cast<long long>(values.命令类型));
  case CommandField::语音命令: return updateField(db, rowid, field, std::string_view(values.语音命令));
  case CommandField::执行: return updateField(db, rowid, field, std::string_view(values.执行));
  case CommandField::横坐标: return updateField(db, rowid, field, static_cast<long long>(values.横坐标));
  case CommandField::纵坐标: return updateField(db, rowid, field, static_cast<long long>(values.纵坐标));
  case CommandField::点击类型: return updateField(db, rowid, field, static_cast<long long>(values.点击类型));
  case CommandField::第一键: return updateField(db, rowid, field, static_cast<long long>(values.第一键));
  case CommandField::第二键: return updateField(db, rowid, field, static_cast<long long>(values.第二键));
  case CommandField::第三键: return updateField(db, rowid, field, static_cast<long long>(values.第三键));
  }
  return false;
}

} // namespace

CommandLibrary::CommandLibrary() = default;
CommandLibrary::~CommandLibrary() { close(); }

std::string CommandLibrary::open(const fs::path& file) {
  // Closing first drops the old rowids, cursor and cached statements, so a failed open leaves
  // nothing of the previous library.
  close();
  std::error_code ec;
  auto status = fs::status(file, ec);
  if (status.type() == fs::file_type::not_found) return describe(file, "不存在。");
  if (status.type() != fs::file_type::regular) return describe(file, "不是一个文件。");

  if (sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
    // SQLite usually supplies a handle even when opening fails, and it carries the error text,
    // which must be copied before close() releases it.
    std::string reason = db_ ? sqlite3_errmsg(db_) : "";
    close();
    return describe(file, "无法打开（" + reason + "）。");
  }
  sqlite3_busy_timeout(db_, kBusyTimeoutMs);

  // table_info gives one row per column, with the name in result column 1. A missing table gives
  // no rows and is refused by the comparison below. Opening reads little of the file, so one that
  // is no database shows up here.
  Statement columns(db_, "PRAGMA table_info(" + quoted(kTable) + ")");
  std::vector<std::string> names;
  int rc = SQLITE_ERROR;
  while (columns && (rc = columns.step()) == SQLITE_ROW) names.push_back(columns.text(1));
  // The statement was never prepared, so the loop did not set rc; the connection still has the
  // reason, which tells a locked file from an invalid one.
  if (!columns) rc = sqlite3_errcode(db_);
  if (rc != SQLITE_DONE) {
    std::string message = rc == SQLITE_BUSY || rc == SQLITE_LOCKED
                              ? describe(file, "正被其他程序使用，请关闭那个程序后再启动本程序。")
                              : describe(file, "不是有效的命令库，已原样保留。");
    close();
    return message;
  }
  // Order counts as well as names, because records are inserted and read by column position.
  if (names != std::vector<std::string>(kFieldNames.begin(), kFieldNames.end())) {
    close();
    return describe(file, "的表结构不对，不是本程序的命令库，已原样保留。");
  }

  // Position k in this result becomes ordinal k + 1, so gaps left in the rowids by deletions do
  // not show in the ordinals.
  Statement ids(db_, "SELECT rowid FROM " + quoted(kTable) + " ORDER BY rowid");
  while ((rc = ids.step()) == SQLITE_ROW) rowids_.push_back(sqlite3_column_int64(ids.get(), 0));
  if (rc != SQLITE_DONE) {
    std::string message = describe(file, "无法读取（" + std::string(sqlite3_errmsg(db_)) + "）。");
    close();
    return message;
  }
  // With FULL, SQLite syncs at each commit, which the promise that a write is on disk when the
  // call returns depends on.
  execute("PRAGMA synchronous = FULL");
  // In an empty library 1 is already past the last record, so reads return empty values.
  cursor_ = 1;
  // SQLite may fall back to read-only access without failing the open, so its own state is asked
  // as well as the file's permissions. From here on a message is a warning: the library stays
  // open.
  readOnly_ = sqlite3_db_readonly(db_, "main") == 1 || ::access(file.c_str(), W_OK) != 0;
  if (readOnly_) return describe(file, "是只读的，对命令的修改将不能保存。");
  // Each change first writes a journal beside the library.
  readOnly_ = ::access(file.parent_path().empty() ? "." : file.parent_path().c_str(), W_OK) != 0;
  return readOnly_ ? describe(file, "所在的文件夹不能写入，对命令的修改将不能保存。") : std::string();
}

// Cached statements belong to the connection and are finalized before it; nulling them makes
// readField prepare anew for the next library. Calling this on a closed library is harmless.
void CommandLibrary::close() {
  for (auto*& statement : fieldReads_) {
    sqlite3_finalize(statement);
    statement = nullptr;
  }
  // The v2 close waits for statements still alive, as on the error paths of open, where a local
  // Statement is destroyed only after this call.
  if (db_) sqlite3_close_v2(db_);
  db_ = nullptr;
  readOnly_ = false;
  rowids_.clear();
  cursor_ = 0;
}

void CommandLibrary::goFirst() { cursor_ = 1; }
// In an empty library this gives 0, before the first record, whereas goFirst gives 1, past the
// last.
void CommandLibrary::goLast() { cursor_ = recordCount(); }

void CommandLibrary::goTo(int ordinal) {
  if (ordinal < 1) cursor_ = 0;
  else if (ordinal > recordCount()) cursor_ = recordCount() + 1;
  else cursor_ = ordinal;
}

void CommandLibrary::skip(int records) {
  // Added as long long so that a large step cannot overflow int before clamping. With 5 records
  // and the cursor on 3, skip(10) ends on 6 and skip(-7) on 0.
  long long target = static_cast<long long>(cursor_) + records;
  cursor_ = static_cast<int>(std::clamp<long long>(target, 0, recordCount() + 1LL));
}

std::string CommandLibrary::readField(CommandField field) const {
  if (!db_ || !onRecord()) return {};
  // A reference into the cache: the statement prepared below stays there for later reads until
  // close() finalizes it.
  sqlite3_stmt*& select = fieldReads_[static_cast<size_t>(field)];
  if (!select) {
    std::string sql = "SELECT " + quoted(fieldName(field)) + " FROM " + quoted(kTable) + " WHERE rowid = ?";
    if (sqlite3_prepare_v3(db_, sql.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &select, nullptr) != SQLITE_OK) return {};
  }
  sqlite3_reset(select);
  sqlite3_bind_int64(select, 1, currentRowid());
  std::string value;
  if (sqlite3_step(select) == SQLITE_ROW) {
    auto text = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
    if (text) value.assign(text, static_cast<size_t>(sqlite3_column_bytes(select, 0)));
  }
  sqlite3_reset(select); // releases the read lock at once
  return value;
}

double CommandLibrary::readNumber(CommandField field) const {
  return common::textToNumber(readField(field));
}

// Off the records, or when the row cannot be read, the result is a default record, which looks
// like type 0 with empty texts; check the cursor first if the difference matters.
CommandRecord CommandLibrary::readRecord() const {
  CommandRecord r;
  if (!db_ || !onRecord()) return r;
  Statement select(db_, "SELECT * FROM " + quoted(kTable) + " WHERE rowid = ?");
  select.bind(1, currentRowid());
  if (select.step() != SQLITE_ROW) return r;
  auto number = [&](int column) { return sqlite3_column_int(select.get(), column); };
  r = {number(0), select.text(1), select.text(2), number(3), number(4), number(5), number(6), number(7), number(8)};
  return r;
}

bool CommandLibrary::writeField(CommandField field, std::string_view value) {
  if (!db_ || !onRecord()) return noRecord();
  if (isTextField(field)) return updateField(db_, currentRowid(), field, value) ? succeeded() : failed();
  long long number = 0;
  // Parsed before the database is touched, so a refused text leaves the stored number unchanged.
  if (!parseInteger(value, number)) {
    writeFailure_ = "“" + std::string(value) + "”不是整数。";
    return false;
  }
  return updateField(db_, currentRowid(), field, number) ? succeeded() : failed();
}

bool CommandLibrary::writeField(CommandField field, long long value) {
  if (!db_ || !onRecord()) return noRecord();
  bool written = isTextField(field) ? updateField(db_, currentRowid(), field, std::to_string(value))
                                    : updateField(db_, currentRowid(), field, value);
  return written ? succeeded() : failed();
}

bool CommandLibrary::writeFields(const CommandRecord& values, const std::vector<CommandField>& fields) {
  if (!db_ || !onRecord()) return noRecord();
  // IMMEDIATE takes the write lock at the start, so another program's lock is met here, before any
  // field has been changed.
  if (!execute("BEGIN IMMEDIATE")) return failed();
  for (CommandField field : fields) {
    if (!updateField(db_, currentRowid(), field, values)) {
      // failed() reads the connection's last error, so it must run before ROLLBACK replaces it.
      failed();
      execute("ROLLBACK");
      return false;
    }
  }
  if (execute("COMMIT")) return succeeded();
  // A COMMIT refused because the file is busy leaves the transaction open; without the rollback
  // the next BEGIN would fail.
  failed();
  execute("ROLLBACK");
  return false;
}

bool CommandLibrary::append(const CommandRecord& record) {
  if (!db_) return noRecord();
  Statement insert(db_, insertSql());
  bindRecord(insert, record);
  if (insert.step() != SQLITE_DONE) return failed();
  // The list grows only after the insert succeeded. SQLite normally gives a new row the highest
  // rowid plus one, so it also comes last when the file is opened again.
  rowids_.push_back(sqlite3_last_insert_rowid(db_));
  cursor_ = recordCount();
  return succeeded();
}

bool CommandLibrary::deleteCurrent() {
  if (!db_ || !onRecord()) return noRecord();
  Statement remove(db_, "DELETE FROM " + quoted(kTable) + " WHERE rowid = ?");
  remove.bind(1, currentRowid());
  if (remove.step() != SQLITE_DONE || sqlite3_changes(db_) != 1) return failed();
  // The cursor keeps its number and so lands on the following record: deleting 3 of 5 makes the
  // old 4 the current 3. Deleting the last one leaves the cursor past the end.
  rowids_.erase(rowids_.begin() + (cursor_ - 1));
  return succeeded();
}

std::vector<std::string> CommandLibrary::phrases() const {
  std::vector<std::string> all;
  if (!db_) return all;
  all.reserve(rowids_.size());
  // Sorted like the list built in open, so that element k belongs to ordinal k + 1.
  Statement select(db_, "SELECT " + quoted(fieldName(CommandField::语音命令)) + " FROM " + quoted(kTable) +
                            " ORDER BY rowid");
  while (select.step() == SQLITE_ROW) all.push_back(select.text(0));
  return all;
}

bool CommandLibrary::succeeded() {
  writeFailure_.clear();
  return true;
}

bool CommandLibrary::noRecord() {
  writeFailure_ = db_ ? "没有这条命令。" : "命令库没有打开。";
  return false;
}

// Call it right after the failing statement, before another call on the connection changes the
// error. The extended code is needed to tell an unwritable folder from a read-only file.
bool CommandLibrary::failed() {
  switch (sqlite3_errcode(db_)) {
  case SQLITE_READONLY:
    writeFailure_ = sqlite3_extended_errcode(db_) == SQLITE_READONLY_DIRECTORY ? kFolderNotWritable : "命令库文件是只读的。";
    break;
  case SQLITE_CANTOPEN: writeFailure_ = kFolderNotWritable; break;
  case SQLITE_BUSY:
  case SQLITE_LOCKED: writeFailure_ = "命令库文件正被其他程序使用，请稍后再试。"; break;
  case SQLITE_FULL: writeFailure_ = "磁盘已满。"; break;
  default: writeFailure_ = "写入命令库时出错（" + std::string(sqlite3_errmsg(db_)) + "）。"; break;
  }
  return false;
}

bool CommandLibrary::execute(std::string_view sql) const {
  // sqlite3_exec needs a terminated string, which a string_view does not guarantee; hence the
  // copy.
  return sqlite3_exec(db_, std::string(sql).c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

// Builds the whole database under a temporary name and then links it to the final one, so a
// half-written library never appears there.
bool createLibrary(const fs::path& file, const std::vector<CommandRecord>& records) {
  fs::path temporary = file;
  // Process 42 creating "a.db" works on "a.db.new42" in the same folder, as a hard link cannot
  // cross file systems.
  temporary += ".new" + std::to_string(::getpid());
  fs::remove(temporary);
  sqlite3* db = nullptr;
  bool ok = sqlite3_open_v2(temporary.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) == SQLITE_OK;
  auto run = [&](const std::string& sql) {
    // After the first failure later calls do nothing, COMMIT included; closing the connection then
    // discards the open transaction.
    ok = ok && sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
  };
  run("PRAGMA application_id = " + std::to_string(kApplicationId));
  run("PRAGMA user_version = 1");
  run("BEGIN");
  run(createTableSql());
  // The block finalizes the insert statement before sqlite3_close, which would otherwise refuse
  // with SQLITE_BUSY.
  if (ok) {
    Statement insert(db, insertSql());
    for (const auto& record : records) {
      if (!ok) break;
      // A stepped statement must be reset before it takes new values.
      sqlite3_reset(insert.get());
      bindRecord(insert, record);
      ok = insert.step() == SQLITE_DONE;
    }
  }
  run("COMMIT");
  // The close stands first in the condition so that it runs even when ok is already false.
  ok = sqlite3_close(db) == SQLITE_OK && ok;
  // link() refuses to replace a file that appeared meanwhile: an existing library is never
  // overwritten.
  ok = ok && ::link(temporary.c_str(), file.c_str()) == 0;
  // After a successful link the file lives on under its final name; after a failure this clears
  // away the partial one.
  fs::remove(temporary);
  return ok;
}

} // namespace orvanta
