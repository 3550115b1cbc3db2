#pragma once
// The command library: an SQLite table of CommandRecords walked with one cursor. A record's
// ordinal is its 1-based position; deleting a record moves every later one down. Every write
// reaches the disk before the call returns.

#include "orvanta/commands/command_record.h"

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace orvanta {

class CommandLibrary {
public:
  CommandLibrary();
  ~CommandLibrary();
  CommandLibrary(const CommandLibrary&) = delete;
  CommandLibrary& operator=(const CommandLibrary&) = delete;

  // Opens an existing library; the cursor stands on record 1. Returns an empty text on
  // success, otherwise a message for the user (the file is left exactly as it was and the
  // library stays closed). A file that cannot be written opens read-only with a warning:
  // then isOpen() is true and the message is not empty.
  std::string open(const std::filesystem::path& file);
  void close();
  bool isOpen() const { return db_ != nullptr; }
  bool isReadOnly() const { return readOnly_; }

  int recordCount() const { return static_cast<int>(rowids_.size()); }
  // 0 before the first record, recordCount() + 1 past the last.
  int currentOrdinal() const { return cursor_; }
  void goFirst();
  void goLast();
  // Outside 1..recordCount the cursor ends before the first or past the last record.
  void goTo(int ordinal);
  void skip(int records);
  bool isBeforeFirst() const { return cursor_ < 1; }
  bool isPastLast() const { return cursor_ > recordCount(); }

  // The field of the current record as text (numbers in decimal); empty off the records.
  std::string readField(CommandField field) const;
  // The field as a number (texts converted leniently); 0 off the records.
  double readNumber(CommandField field) const;
  CommandRecord readRecord() const;

  // An integer field takes a decimal text ("" stores 0) and fails on any other text.
  bool writeField(CommandField field, std::string_view value);
  bool writeField(CommandField field, long long value);
  // Writes these fields of `values` into the current record, all of them or none.
  bool writeFields(const CommandRecord& values, const std::vector<CommandField>& fields);
  // Adds the record after the last one; it becomes the current record.
  bool append(const CommandRecord& record);
  bool deleteCurrent();
  // Why the last write failed, for the user; empty when it did not fail.
  const std::string& writeFailure() const { return writeFailure_; }

  // The phrases of all records in ordinal order, as stored; the cursor does not move.
  std::vector<std::string> phrases() const;

private:
  bool onRecord() const { return cursor_ >= 1 && cursor_ <= recordCount(); }
  long long currentRowid() const { return rowids_[static_cast<size_t>(cursor_ - 1)]; }
  bool execute(std::string_view sql) const;
  // Notes why a write failed (from the database's last error) and returns false.
  bool failed();
  bool succeeded();
  bool noRecord();

  sqlite3* db_ = nullptr;
  mutable std::array<sqlite3_stmt*, 9> fieldReads_{}; // prepared on first use, one per field
  bool readOnly_ = false;
  std::vector<long long> rowids_; // ordinal k is rowids_[k - 1]
  int cursor_ = 0;
  std::string writeFailure_;
};

// Creates a new, empty library file with the right table. Fails on an existing file.
bool createLibrary(const std::filesystem::path& file, const std::vector<CommandRecord>& records);

} // namespace orvanta
