/*
 * Keeps the phrase list and the list box in step with the library: both get one entry per record,
 * in the same order, so a position means the same record in each. Loading walks the library's
 * cursor from record to record, while reloading takes all phrases at once. Both strip the stored
 * text the same way, so an edit cannot change how an untouched phrase reads.
 */
#include "orvanta/commands/phrase_list.h"

#include "orvanta/commands/library_seed.h"

#include <system_error>

namespace orvanta {
namespace fs = std::filesystem;

std::string stripBlanks(std::string_view text) {
  constexpr std::string_view kIdeographicSpace = "\u3000";
  // Gives the number of bytes to cut, 0 when no blank is left. The ideographic space takes several
  // bytes and must go as a whole, or a broken character would remain.
  auto blankAtFront = [&](std::string_view s) -> size_t {
    if (!s.empty() && (s.front() == ' ' || (s.front() >= '\t' && s.front() <= '\r'))) return 1;
    return s.starts_with(kIdeographicSpace) ? kIdeographicSpace.size() : 0;
  };
  auto blankAtBack = [&](std::string_view s) -> size_t {
    if (!s.empty() && (s.back() == ' ' || (s.back() >= '\t' && s.back() <= '\r'))) return 1;
    return s.ends_with(kIdeographicSpace) ? kIdeographicSpace.size() : 0;
  };
  while (size_t n = blankAtFront(text)) text.remove_prefix(n);
  while (size_t n = blankAtBack(text)) text.remove_suffix(n);
  return std::string(text);
}

// Nothing is cleared here: both lists must be empty on entry, or the phrases are added to the old
// ones.
std::string loadPhraseList(CommandLibrary& library, const fs::path& programFolder, PhraseList& phrases,
                           CommandListBox& listBox) {
  fs::path file = programFolder / kLibraryFileName;
  std::string problems;
  std::error_code ec;
  // A file of no bytes holds no commands to keep: it is a library that was never written.
  if (fs::is_regular_file(fs::symlink_status(file, ec)) && fs::file_size(file, ec) == 0 && !ec) fs::remove(file, ec);
  // The link itself is looked at, not its target, so a link that leads nowhere counts as existing
  // and no seed is written through it.
  if (fs::symlink_status(file, ec).type() == fs::file_type::not_found)
    problems = createLibraryFromSeed(file, programFolder / kLibrarySeedFileName);
  // Opening is tried even when creation failed, and both messages are then shown on separate
  // lines.
  std::string opened = library.open(file);
  if (!opened.empty()) problems += (problems.empty() ? "" : "\n") + opened;

  int count = library.recordCount();
  for (int k = 1; k <= count; ++k) {
    std::string phrase = stripBlanks(library.readField(CommandField::语音命令));
    // The line is built before the phrase is moved away in the next step.
    listBox.addLine("[" + phrase + "]");
    phrases.append(std::move(phrase));
    library.skip(1);
  }
  return problems;
}

void reloadPhraseList(const CommandLibrary& library, PhraseList& phrases, CommandListBox& listBox) {
  phrases.clear();
  listBox.clearLines();
  for (const std::string& stored : library.phrases()) {
    std::string phrase = stripBlanks(stored);
    listBox.addLine("[" + phrase + "]");
    phrases.append(std::move(phrase));
  }
}

void unloadPhraseList(CommandLibrary& library, PhraseList& phrases, CommandListBox& listBox) {
  phrases.clear();
  listBox.clearLines();
  library.close();
}

} // namespace orvanta
