#pragma once
// The command editor: walks the command library record by record and adds, changes and deletes
// commands. It acts on the record it shows, whatever moved the library's cursor meanwhile.

#include "orvanta/commands/command_library.h"
#include "orvanta/commands/command_rules.h"
#include "orvanta/voice/tool_window.h"
#include "platform/services.h"
#include "speech/phrase_checker.h"
#include "ui/toolkit.h"

#include <array>
#include <functional>
#include <optional>

namespace orvanta {

class CommandEditorWindow : public ToolWindow {
public:
  // digitDictationOn tells why the library may be closed; libraryChanged runs when the window
  // closes after the library was changed in it. The checker tells, before a new or re-worded
  // phrase is saved, whether the recognizer can say it and tell it from the others.
  CommandEditorWindow(ui::Toolkit& toolkit, CommandLibrary& library, const platform::Services& services,
                      speech::PhraseChecker& checker, std::function<bool()> digitDictationOn,
                      std::function<void()> libraryChanged);

  // The two option boxes at the window's foot ("开机启动", "自动控制"): bind sets them and
  // handles their clicks, each time the window opens.
  void setOptionBoxes(std::function<void(ui::CheckBox& startWithSystem, ui::CheckBox& autoControl)> bind) {
    bindOptions_ = std::move(bind);
  }

  // Returns when the user has closed the window. While the library is closed a message box
  // says why instead.
  void open() override;
  // The window while it is open; nullptr otherwise.
  ui::Window* window() const { return window_; }

private:
  struct Controls;
  // What the page shown holds, and what could not be read from it.
  struct Entry {
    CommandRecord record;
    std::optional<ui::Notice> problem;
  };

  void bindEvents();
  void showRecord();
  // The record the window shows, under the cursor again; false when there is none.
  bool backToRecord();
  CommandType page() const;
  Entry entered() const;
  ScreenExtent screen() const;
  void add();
  void modify();
  void remove();
  void jump();
  void walk(void (*move)(CommandLibrary&));
  // Warns of a phrase the recognizer cannot say or may take for another phrase (the record
  // at ownOrdinal, being re-worded, aside); true when there is nothing to warn of or the user
  // saves it all the same.
  bool soundsRight(const std::string& phrase, int ownOrdinal);
  void toggleLiveCoordinates();
  void tell(const ui::Notice& notice);

  ui::Toolkit& toolkit_;
  CommandLibrary& library_;
  platform::Services services_;
  speech::PhraseChecker& checker_;
  std::function<bool()> digitDictationOn_;
  std::function<void()> libraryChanged_;
  std::function<void(ui::CheckBox&, ui::CheckBox&)> bindOptions_;
  ui::Window* window_ = nullptr;
  Controls* controls_ = nullptr;
  int ordinal_ = 0; // of the record shown
  // A stored key code that no entry of its box carries: kept until the user picks a key there.
  std::array<std::optional<int>, 3> unlistedKeys_;
  bool changed_ = false;
};

} // namespace orvanta
