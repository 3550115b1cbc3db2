#pragma once
// Typing recognized text: pasted into the focused window, or relayed into the chat program's
// input box; the main window's log keeps every typed line. Also finds the chat program's input
// box and send button under the mouse pointer.

#include "orvanta/voice/main_view.h"
#include "platform/clipboard.h"
#include "platform/foreign_windows.h"
#include "platform/input.h"
#include "ui/dialogs.h"

#include <functional>
#include <string>

namespace orvanta {

class Typing {
public:
  struct ChatWindows {
    platform::WindowHandle inputBox = 0;
    platform::WindowHandle sendButton = 0;
  };

  // startControl starts voice control when the chat windows are found and it is not running.
  Typing(MainView& view, ui::Dialogs& dialogs, platform::Clipboard& clipboard, platform::Input& input,
         platform::ForeignWindows& foreignWindows, std::function<bool()> controlRunning,
         std::function<void()> startControl);

  void typeInTypingMode(const std::string& text);
  void typeWhenUnmatched(const std::string& text);
  void relayToChat(const std::string& text);
  void clickChatSend();

  void chatRelayToggle();
  void detectChatWindows();

  const ChatWindows& chatWindows() const { return chat_; }

private:
  void paste(const std::string& text);

  MainView& view_;
  ui::Dialogs& dialogs_;
  platform::Clipboard& clipboard_;
  platform::Input& input_;
  platform::ForeignWindows& foreignWindows_;
  std::function<bool()> controlRunning_;
  std::function<void()> startControl_;
  ChatWindows chat_;
};

} // namespace orvanta
