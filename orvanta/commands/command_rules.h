#pragma once
// The checks the command editor makes before it changes the library, each with the message it
// shows on failure, and the add and modify they guard.

#include "ui/dialogs.h"
#include "orvanta/commands/command_library.h"

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace orvanta {

inline constexpr int kFirstDeletableOrdinal = 100;
inline constexpr int kLongestPhrase = 100; // characters

// The screen's size in pixels; 0 x 0 when unknown, and then click positions are not checked.
struct ScreenExtent {
  int width = 0;
  int height = 0;
};

enum class Edit { Add, Modify };

// Longer than kLongestPhrase characters: more than anyone says as one phrase.
bool isTooLongToSay(std::string_view phrase);

// A phrase must not be empty (nor only blanks), must have something to say besides
// punctuation, and must not be longer than kLongestPhrase.
std::optional<ui::Notice> checkPhrase(std::string_view phrase);

// Walks the library from record 1 comparing phrases exactly. On a duplicate the cursor stays on
// the record that holds it; otherwise it ends past the last record.
std::optional<ui::Notice> findDuplicatePhrase(CommandLibrary& library, std::string_view phrase);

// The fields of the page the record's type names: a path for type 0, an address with a scheme
// for type 1, a position on the screen for type 2, a text for type 4. Built-in commands can be
// re-worded but not added.
std::optional<ui::Notice> checkPageFields(const CommandRecord& record, Edit edit, ScreenExtent screen = {});

std::optional<ui::Notice> checkDeletable(const CommandLibrary& library);

// What a modify on the page of this type writes: the phrase and the page's own fields.
std::vector<CommandField> fieldsOfPage(CommandType page);

struct EditOutcome {
  ui::Notice notice; // a refusal, or the success or failure of the write; empty when the user backed out
  bool written = false;
};

// Asked once every check has passed, before anything is written; false backs out.
using ConfirmEdit = std::function<bool()>;

// The whole add: the checks in the editor's order, then the append. fieldProblem is what the
// editor found wrong reading the page's fields (a coordinate that is no number); it is
// reported in the turn of the page's checks.
EditOutcome addCommand(CommandLibrary& library, const CommandRecord& record, ScreenExtent screen = {},
                       const std::optional<ui::Notice>& fieldProblem = {}, const ConfirmEdit& confirm = {});

// The whole modify of the current record: the checks, then the fields written all at once. The
// record's type is the page shown; it is never written.
EditOutcome modifyCommand(CommandLibrary& library, const CommandRecord& entered, const std::vector<CommandField>& fields,
                          ScreenExtent screen = {}, const std::optional<ui::Notice>& fieldProblem = {},
                          const ConfirmEdit& confirm = {});

// A number the user typed: an optional sign and digits, blanks around them; nullopt for
// anything else or a number beyond int.
std::optional<int> typedWholeNumber(std::string_view text);

} // namespace orvanta
