#pragma once
// The real Orvanta program run the way a user runs it, for end-to-end tests and benchmarks:
// from a program folder of its own, listening to the monitor of a private PulseAudio sink
// (tests/support/pulse_server.h), pressing keys into a window that reports them. Phrases are
// spoken into the sink with espeak-ng.
//
// The program runs with a home, temporary and configuration folder inside the sandbox, no
// D-Bus (so no power or session request can reach the machine) and a stand-in for xdg-open
// that only notes what it was asked to open: a misheard phrase opens no real browser or file
// manager.

#include "tests/support/child_process.h"
#include "tests/support/temp_folder.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct _XDisplay;

namespace testing_support {

// The phrase of the command added after the shipped ones: it starts a program that leaves a
// marker file.
inline constexpr const char* kMarkerPhrase = "写下记号";

struct SandboxOptions {
  std::filesystem::path orvanta;     // the built Orvanta binary
  std::filesystem::path librarySeed; // the shipped 命令库种子.tsv
  bool autoControl = true;
  std::filesystem::path settings = {}; // a 参数.ini to start from; none when empty
};

class OrvantaSandbox {
public:
  explicit OrvantaSandbox(const SandboxOptions& options);

  // Empty when the sandbox is complete; otherwise what went wrong.
  const std::string& problem() const { return problem_; }
  std::filesystem::path programFolder() const { return root_ / "program"; }
  std::filesystem::path orvanta() const { return programFolder() / "Orvanta"; }
  // Appears when the marker command has run.
  std::filesystem::path markerFile() const { return root_ / "marker"; }
  // One line per target handed to xdg-open.
  std::filesystem::path openedFile() const { return root_ / "opened.txt"; }
  std::filesystem::path errorLog() const { return root_ / "orvanta.log"; }
  // Variables for the program: its own folders, no D-Bus, the xdg-open stand-in first on PATH.
  std::vector<std::string> environment() const;

private:
  void writeScript(const std::filesystem::path& file, const std::string& body);

  TempFolder temp_;
  std::filesystem::path root_;
  std::string problem_;
};

// One recognized phrase as Orvanta's trace reports it.
struct Heard {
  std::string phrase;
  std::string logged; // what the phrase added to the log, line ends dropped
  std::string state;  // the control state shown afterwards
  ChildProcess::Clock::time_point arrived;
  // When the utterance that was heard began and ended playing (set by sayUntilHeard).
  ChildProcess::Clock::time_point saidFrom, saidUntil;
};

// One answer of the conversation window as Orvanta's trace reports it.
struct Answered {
  std::string heard;  // what it answers: a question, or empty for the greeting
  std::string answer; // what the window shows and speaks
  ChildProcess::Clock::time_point arrived;
};

// Orvanta started with --trace from a sandbox.
class RunningOrvanta {
public:
  explicit RunningOrvanta(const OrvantaSandbox& sandbox);

  // Waits for the "ready" line; false when the program ended or took longer than `limit`.
  bool waitUntilReady(std::chrono::milliseconds limit);
  // When the start command was given and when "ready" arrived.
  ChildProcess::Clock::time_point launched() const { return launched_; }
  std::optional<ChildProcess::Clock::time_point> readyAt() const { return readyAt_; }
  // The next phrase recognized after the mark, waiting up to `limit`.
  std::optional<Heard> nextHeard(std::size_t& mark, std::chrono::milliseconds limit);
  // The next answer of the conversation window after the mark, waiting up to `limit`.
  std::optional<Answered> nextAnswer(std::size_t& mark, std::chrono::milliseconds limit);
  // Every phrase recognized after the mark up to now.
  std::vector<Heard> heardSince(std::size_t mark) const;
  ChildProcess& process() { return process_; }
  // The program's resident memory in kB (VmRSS), 0 when it cannot be read.
  long residentKilobytes() const;
  // The end of its error output, for failure messages.
  std::string errorTail() const;

private:
  const OrvantaSandbox& sandbox_;
  ChildProcess::Clock::time_point launched_;
  ChildProcess process_;
  std::optional<ChildProcess::Clock::time_point> readyAt_;
};

// The window that receives the keys: tests/orvanta/program/key_echo_window.cpp.
class KeyEchoWindow {
public:
  struct Key {
    std::string name;      // GDK key name, letters in lower case: "a", "Page_Down"
    std::string modifiers; // "ctrl", "ctrl+shift" ... or "none"
    ChildProcess::Clock::time_point arrived;
  };

  explicit KeyEchoWindow(const std::filesystem::path& program);
  // Waits until the window has the keyboard focus.
  bool waitUntilFocused(std::chrono::milliseconds limit);
  // A mark for the waits below: everything reported so far lies before it.
  std::size_t mark() { return process_.lineCount(); }
  // A mark before the first report that arrived at `time` or later.
  std::size_t markAt(ChildProcess::Clock::time_point time) const;
  // The next key other than a modifier pressed down after the mark.
  std::optional<Key> nextKeyDown(std::size_t& mark, std::chrono::milliseconds limit);
  // Waits until the entry's text is `text`.
  bool waitForText(std::size_t& mark, const std::string& text, std::chrono::milliseconds limit);
  // Everything the window reported, one line each.
  std::string transcript() const;

private:
  ChildProcess process_;
};

// Speaks phrases into the test sink with espeak-ng's Mandarin voice. Each phrase is made once
// per rate, with the silence around it cut, so that playback ends where speech ends.
class SinkVoice {
public:
  // Needs the test sink's server to be running already.
  SinkVoice();
  // Plays the phrase into the sink and returns when the last sample has been played.
  // `variant` picks a speaking rate (0 normal; 1 and 2 a little slower and faster), for a
  // second try that does not sound exactly like the first. Nullopt without an audio server.
  std::optional<ChildProcess::Clock::time_point> say(const std::string& phrase, int variant = 0);
  // The synthesized samples (16 kHz mono) of the phrase.
  const std::vector<int16_t>& samples(const std::string& phrase, int variant = 0);

private:
  TempFolder temp_;
  std::map<std::pair<std::string, int>, std::vector<int16_t>> made_;
};

// Says the phrase until Orvanta reports hearing exactly it, at most `attempts` times; every
// phrase it heard instead goes into `misheard`, and what Orvanta did about it is over before
// the next attempt starts. Nullopt when it never heard the phrase.
std::optional<Heard> sayUntilHeard(SinkVoice& voice, RunningOrvanta& orvanta, const std::string& phrase,
                                   std::vector<std::string>& misheard, int attempts = 3);

class HeldDisplay;

// The phrase that opens the conversation window (a built-in command).
inline constexpr const char* kConversationPhrase = "人机对话";

// Says kConversationPhrase until voice control opens the conversation window, then presses its
// start button; what the conversation greets with. Nullopt when the window did not open or did
// not greet.
std::optional<Answered> startConversation(SinkVoice& voice, RunningOrvanta& orvanta, HeldDisplay& display,
                                          std::vector<std::string>& misheard);

// An X connection held open for the rig's lifetime: an Xvfb started without -noreset resets
// (and refuses new clients for a moment) whenever its last client leaves, which would happen
// between two programs of a test.
class HeldDisplay {
public:
  HeldDisplay();
  ~HeldDisplay();
  HeldDisplay(const HeldDisplay&) = delete;
  HeldDisplay& operator=(const HeldDisplay&) = delete;
  bool open() const { return display_ != nullptr; }
  // Clicks with XTest at (x, y) of the client area of the shown top-level window with this
  // caption, waiting up to `limit` for it to show; false when it never did.
  bool click(const std::string& caption, int x, int y, std::chrono::milliseconds limit);

private:
  _XDisplay* display_ = nullptr;
};

} // namespace testing_support
