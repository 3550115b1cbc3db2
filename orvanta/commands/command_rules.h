#pragma once
// The checks the command editor makes before it changes the library, each with the message it
// shows on failure.

#include "ui/dialogs.h"
#include "orvanta/commands/command_library.h"

#include <optional>
#include <string_view>

namespace orvanta {

inline constexpr int kFirstDeletableOrdinal = 100;

std::optional<ui::Notice> checkPhraseNotEmpty(std::string_view phrase);

// Walks the library from record 1 comparing phrases exactly. On a duplicate the cursor stays on
// the record that holds it; otherwise it ends past the last record.
std::optional<ui::Notice> findDuplicatePhrase(CommandLibrary& library, std::string_view phrase);

// The record's own field: a path for type 0, an address for type 1, a text for type 4. Built-in
// commands cannot be added.
std::optional<ui::Notice> checkAddableRecord(const CommandRecord& record);

std::optional<ui::Notice> checkDeletable(const CommandLibrary& library);

// The whole add: the checks in the editor's order, then the append. Returns the message to
// show: a refusal, "添加成功！" or "添加失败！".
ui::Notice addCommand(CommandLibrary& library, const CommandRecord& record);

} // namespace orvanta
