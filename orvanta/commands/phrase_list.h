#pragma once
// The phrases the recognizer listens for, one per library record in ordinal order, and the
// main window's command list that shows them.

#include "orvanta/commands/command_library.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace orvanta {

class PhraseList {
public:
  int size() const { return static_cast<int>(phrases_.size()); }
  bool empty() const { return phrases_.empty(); }
  // Element k, counting from 1; an element that does not exist matches nothing.
  bool matches(int k, std::string_view text) const {
    return k >= 1 && k <= size() && phrases_[static_cast<size_t>(k - 1)] == text;
  }
  const std::string& element(int k) const { return phrases_.at(static_cast<size_t>(k - 1)); }
  const std::vector<std::string>& phrases() const { return phrases_; }
  void append(std::string phrase) { phrases_.push_back(std::move(phrase)); }
  void clear() { phrases_.clear(); }

private:
  std::vector<std::string> phrases_;
};

// The list box that shows one "[phrase]" line per record.
class CommandListBox {
public:
  virtual ~CommandListBox() = default;
  virtual void addLine(const std::string& line) = 0;
  virtual void clearLines() = 0;
};

inline constexpr std::string_view kLibraryFileName = "命令库.vdb";
inline constexpr std::string_view kLibrarySeedFileName = "命令库种子.tsv";

// Leading and trailing blanks (ASCII white space and the ideographic space) removed.
std::string stripBlanks(std::string_view text);

// Opens the library of the program folder (creating it from the shipped seed when it does not
// exist) and fills the phrase list and the list box. Returns the problems met, for the user;
// whatever could be loaded is loaded.
std::string loadPhraseList(CommandLibrary& library, const std::filesystem::path& programFolder,
                           PhraseList& phrases, CommandListBox& listBox);

// Fills the phrase list and the list box again from the open library, after it was edited; the
// library's cursor does not move.
void reloadPhraseList(const CommandLibrary& library, PhraseList& phrases, CommandListBox& listBox);

void unloadPhraseList(CommandLibrary& library, PhraseList& phrases, CommandListBox& listBox);

} // namespace orvanta
