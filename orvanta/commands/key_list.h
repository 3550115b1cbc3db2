#pragma once
// The keys a key-combination command can press, in the order the editor lists them, each with
// the Windows virtual-key code stored for it. The last entry has no text and stores 0.

#include <span>
#include <string_view>

namespace orvanta {

struct KeyEntry {
  std::string_view text;
  int code;
};

std::span<const KeyEntry> keyList();

// The entry that stores this code; -1 when none does.
int keyEntryOf(int code);

} // namespace orvanta
