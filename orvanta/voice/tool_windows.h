#pragma once
// The program's tool windows as the voice commands and menus open them. Each window's own code
// overrides its entry point; until then the entry point does nothing.

namespace orvanta {

class ToolWindows {
public:
  virtual ~ToolWindows() = default;

  virtual void openScreenCapture() {}
  virtual void openReadAloud() {}
  virtual void openConversation() {}
  virtual void openDictionary() {}
  virtual void toggleNewsStrip() {}
  virtual void openHistoryToday() {}
  virtual void toggleRecording() {}
  virtual void openTranslation() {}
  // Straight away, without the connection test the menu makes first.
  virtual void openWeather() {}
  virtual void openCalendar() {}
};

} // namespace orvanta
