/*
 * Runs the real program in a folder of its own and drives it from outside, by speech played into a
 * sound sink and by clicks made with XTest. A sandbox is prepared first, then the program is
 * started in it, and tests follow it through the tab-separated lines it prints. Waiting works with
 * marks, which are positions in that stream of lines: a caller takes one before it acts and then
 * looks for a matching line from there on, so a quick reply is not missed. Time limits and
 * failures come back as empty optionals, false or a problem text.
 */
#include "tests/orvanta/program/orvanta_rig.h"

#include "orvanta/commands/command_library.h"
#include "orvanta/commands/library_seed.h"
#include "orvanta/commands/phrase_list.h"
#include "orvanta/settings/settings_file.h"
#include "speech/audio/wav_reader.h"
#include "speech/synthesis/espeak_synthesizer.h"
#include "tests/support/pulse_server.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <thread>

namespace testing_support {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

// Inside single quotes the shell treats everything as literal except the quote itself, which is
// written by closing the string, adding an escaped quote and opening it again: it's becomes
// 'it'\''s'.
std::string quotedForShell(const fs::path& path) {
  std::string quoted = "'";
  for (char c : path.string()) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

std::string lastLines(const fs::path& file, std::size_t count) {
  std::ifstream in(file);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  std::string out;
  // With 50 lines and a count of 30 this starts at index 20. The comparison comes before the
  // subtraction because the sizes are unsigned: a file shorter than count would wrap around
  // instead of starting at 0.
  for (std::size_t k = lines.size() > count ? lines.size() - count : 0; k < lines.size(); ++k) out += lines[k] + '\n';
  return out;
}

// Cuts the quiet before and after the speech, keeping a few milliseconds of lead-in.
std::vector<int16_t> withoutSilence(const std::vector<int16_t>& samples) {
  constexpr int kQuiet = 200;
  // A fiftieth of a second, 20 ms, at whatever rate the recognizer uses.
  constexpr std::size_t kLeadIn = speech::kRecognizerRate / 50;
  std::size_t first = 0, last = samples.size();
  while (first < samples.size() && std::abs(int(samples[first])) <= kQuiet) ++first;
  while (last > first && std::abs(int(samples[last - 1])) <= kQuiet) --last;
  // Speech that begins within the first 20 ms keeps all of its lead-in, as an unsigned subtraction
  // would wrap below 0.
  first = first > kLeadIn ? first - kLeadIn : 0;
  return {samples.begin() + static_cast<std::ptrdiff_t>(first), samples.begin() + static_cast<std::ptrdiff_t>(last)};
}

bool isHeardLine(const std::string& text) { return text.starts_with("heard\t"); }

Heard heardOf(const ChildProcess::Line& line) {
  auto fields = tabFields(line.text); // heard, phrase, log, logged, state, state
  // A line cut short yields empty strings for the fields it lacks, so the indexing below stays in
  // range. The values are at 1, 3 and 5; 2 and 4 hold the labels in front of them.
  fields.resize(6);
  return Heard{fields[1], fields[3], fields[5], line.arrived};
}

// The caption a top-level window was given (_NET_WM_NAME), empty when it has none.
std::string captionOf(Display* display, Window window) {
  Atom type = 0;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  std::string caption;
  // The length of 1024 counts 32-bit units, so up to 4096 bytes of caption are read. A window
  // without the property still gives Success but no data, hence the second condition. The returned
  // buffer belongs to the caller and goes back through XFree.
  if (XGetWindowProperty(display, window, XInternAtom(display, "_NET_WM_NAME", False), 0, 1024, False,
                         XInternAtom(display, "UTF8_STRING", False), &type, &format, &count, &after, &data) == Success &&
      data)
    caption.assign(reinterpret_cast<const char*>(data), count);
  if (data) XFree(data);
  return caption;
}

// The first shown window at or below `parent` with that caption; 0 when there is none.
Window shownWindow(Display* display, Window parent, const std::string& caption) {
  XWindowAttributes attributes{};
  // An unmapped window cannot have a viewable child, so its whole subtree is passed over.
  if (!XGetWindowAttributes(display, parent, &attributes) || attributes.map_state != IsViewable) return 0;
  if (captionOf(display, parent) == caption) return parent;
  Window root = 0, up = 0, *children = nullptr;
  unsigned int count = 0;
  if (!XQueryTree(display, parent, &root, &up, &children, &count)) return 0;
  Window found = 0;
  // Searches depth first and stops at the first match. XQueryTree lists siblings from the bottom
  // of the stack to the top, so of two windows with the same caption the lower one is found.
  for (unsigned int k = 0; k < count && !found; ++k) found = shownWindow(display, children[k], caption);
  if (children) XFree(children);
  return found;
}

} // namespace

// The first step that fails leaves its reason in problem_ and ends the preparation, so the sandbox
// is fit for use only while problem_ is empty. The steps depend on their order: the library is
// made from the copied seed, and the marker command is then added to that library.
OrvantaSandbox::OrvantaSandbox(const SandboxOptions& options) : root_(temp_.path()) {
  std::error_code error;
  for (const char* folder : {"program", "home", "tmp", "runtime", "stubs"}) fs::create_directories(root_ / folder, error);
  fs::copy_file(options.orvanta, orvanta(), error);
  if (error) {
    problem_ = "cannot copy " + options.orvanta.string() + ": " + error.message();
    return;
  }
  fs::path seed = programFolder() / std::string(orvanta::kLibrarySeedFileName);
  fs::copy_file(options.librarySeed, seed, error);
  if (error) {
    problem_ = "cannot copy " + options.librarySeed.string() + ": " + error.message();
    return;
  }
  if (!options.settings.empty()) {
    fs::copy_file(options.settings, programFolder() / options.settings.filename(), error);
    if (error) {
      problem_ = "cannot copy " + options.settings.string() + ": " + error.message();
      return;
    }
  }
  fs::path libraryFile = programFolder() / std::string(orvanta::kLibraryFileName);
  problem_ = orvanta::createLibraryFromSeed(libraryFile, seed);
  if (!problem_.empty()) return;

  fs::path markerProgram = root_ / "make-marker";
  writeScript(markerProgram, ": > " + quotedForShell(markerFile()));
  // Stands in for the desktop's opener: each call adds one line with its arguments to
  // openedFile(), so a test can tell whether something was opened. It takes effect because
  // environment() puts the stubs folder first in PATH.
  writeScript(root_ / "stubs" / "xdg-open", "printf '%s\\n' \"$*\" >> " + quotedForShell(openedFile()));
  orvanta::CommandLibrary library;
  orvanta::CommandRecord marker;
  // Speaking the marker phrase runs the make-marker script, which creates an empty marker file:
  // proof on disk that a spoken command was carried out.
  marker.命令类型 = static_cast<int>(orvanta::CommandType::OpenFile);
  marker.语音命令 = kMarkerPhrase;
  marker.执行 = markerProgram.string();
  // open() reports success with an empty string, and the record is appended only then.
  if (std::string opened = library.open(libraryFile); !opened.empty()) problem_ = opened;
  else if (!library.append(marker)) problem_ = "cannot add the marker command to the library";
  if (!problem_.empty()) return;

  if (!orvanta::SettingsFile(programFolder()).write(orvanta::settings::kAutoControl, options.autoControl))
    problem_ = "cannot write the settings";
}

void OrvantaSandbox::writeScript(const fs::path& file, const std::string& body) {
  // The stream is a temporary, so the file is written and closed at the end of this statement.
  // Linux refuses to execute a file that is still open for writing.
  std::ofstream(file) << "#!/bin/sh\n" << body << "\n";
  std::error_code error;
  fs::permissions(file, fs::perms::owner_all, fs::perm_options::replace, error);
  // A script that could not be created shows up here too, because permissions cannot be set on a
  // missing file. An earlier problem is kept, as it is the more likely cause.
  if (error && problem_.empty()) problem_ = "cannot write " + file.string();
}

std::vector<std::string> OrvantaSandbox::environment() const {
  const char* path = std::getenv("PATH");
  fs::path home = root_ / "home";
  // Home, configuration, cache, temporary and runtime folders all point into the sandbox, so a run
  // neither reads nor changes the user's own. The D-Bus addresses name a socket that does not
  // exist, which keeps the program off the session and system buses, and GSettings stays in
  // memory.
  return {"HOME=" + home.string(),
          "XDG_CONFIG_HOME=" + (home / ".config").string(),
          "XDG_DATA_HOME=" + (home / ".local" / "share").string(),
          "XDG_CACHE_HOME=" + (home / ".cache").string(),
          "TMPDIR=" + (root_ / "tmp").string(),
          "XDG_RUNTIME_DIR=" + (root_ / "runtime").string(),
          "PATH=" + (root_ / "stubs").string() + ":" + (path ? path : "/usr/bin:/bin"),
          "DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent",
          "DBUS_SYSTEM_BUS_ADDRESS=unix:path=/nonexistent",
          "GSETTINGS_BACKEND=memory",
          "GDK_GL=disable",
          "NO_AT_BRIDGE=1"};
}

RunningOrvanta::RunningOrvanta(const OrvantaSandbox& sandbox)
    : sandbox_(sandbox), launched_(ChildProcess::Clock::now()),
      process_({sandbox.orvanta().string(), "--trace"}, sandbox.environment(), sandbox.errorLog()) {}

// Waits in slices of 100 ms so that a program that has exited is noticed soon instead of after the
// full limit. The time kept is the arrival of the "ready" line, not the moment this loop saw it.
bool RunningOrvanta::waitUntilReady(std::chrono::milliseconds limit) {
  auto deadline = ChildProcess::Clock::now() + limit;
  std::size_t mark = 0;
  while (ChildProcess::Clock::now() < deadline) {
    if (auto ready = process_.waitForLine(mark, [](const std::string& line) { return line == "ready"; }, 100ms)) {
      readyAt_ = ready->arrived;
      return true;
    }
    if (!process_.running()) return false;
  }
  return false;
}

std::optional<Heard> RunningOrvanta::nextHeard(std::size_t& mark, std::chrono::milliseconds limit) {
  auto line = process_.waitForLine(mark, isHeardLine, limit);
  if (!line) return std::nullopt;
  return heardOf(*line);
}

// An answer given without a question, such as the greeting, has an empty heard field, so callers
// can tell it from a reply.
std::optional<Answered> RunningOrvanta::nextAnswer(std::size_t& mark, std::chrono::milliseconds limit) {
  auto line =
      process_.waitForLine(mark, [](const std::string& text) { return text.starts_with("answered\t"); }, limit);
  if (!line) return std::nullopt;
  auto fields = tabFields(line->text); // answered, heard, answer, answer
  fields.resize(4);
  return Answered{fields[1], fields[3], line->arrived};
}

// Looks only at the lines that have already arrived and does not wait. A mark at or past the end
// gives an empty list.
std::vector<Heard> RunningOrvanta::heardSince(std::size_t mark) const {
  auto lines = process_.lines();
  std::vector<Heard> heard;
  for (std::size_t k = mark; k < lines.size(); ++k)
    if (isHeardLine(lines[k].text)) heard.push_back(heardOf(lines[k]));
  return heard;
}

// The kernel writes a line such as "VmRSS:   51200 kB"; atol skips the blanks after the six
// characters of the label and stops at the unit, giving 51200. The result is 0 when the process
// has no such line or is gone.
long RunningOrvanta::residentKilobytes() const {
  std::ifstream status("/proc/" + std::to_string(process_.pid()) + "/status");
  for (std::string line; std::getline(status, line);)
    if (line.starts_with("VmRSS:")) return std::atol(line.c_str() + 6);
  return 0;
}

std::string RunningOrvanta::errorTail() const { return lastLines(sandbox_.errorLog(), 30); }

KeyEchoWindow::KeyEchoWindow(const fs::path& program)
    : process_({program.string()}, {"GSETTINGS_BACKEND=memory", "GDK_GL=disable", "NO_AT_BRIDGE=1"}) {}

bool KeyEchoWindow::waitUntilFocused(std::chrono::milliseconds limit) {
  // Starts at the very first line, so a window that got the focus before this call is still
  // recognised.
  std::size_t from = 0;
  return process_
      .waitForLine(from, [](const std::string& line) { return line.starts_with("ready\t"); }, limit)
      .has_value();
}

// Presses of the modifier keys themselves are skipped, so Ctrl+C is reported once, as the key c
// with the modifier ctrl.
std::optional<KeyEchoWindow::Key> KeyEchoWindow::nextKeyDown(std::size_t& mark, std::chrono::milliseconds limit) {
  auto isKeyDown = [](const std::string& text) {
    if (!text.starts_with("key\tdown\t")) return false;
    // The key's name begins at index 9, right after "key", "down" and their two tabs.
    for (const char* modifier : {"Control_", "Shift_", "Alt_", "Super_", "Meta_"})
      if (text.compare(9, std::strlen(modifier), modifier) == 0) return false;
    return true;
  };
  auto line = process_.waitForLine(mark, isKeyDown, limit);
  if (!line) return std::nullopt;
  auto fields = tabFields(line->text); // key, down, name, modifiers
  fields.resize(4);
  return Key{fields[2], fields[3], line->arrived};
}

// Turns a moment into a mark: the index of the first line that arrived at or after it, or the
// number of lines when all are older. It relies on the lines being in order of arrival.
std::size_t KeyEchoWindow::markAt(ChildProcess::Clock::time_point time) const {
  auto lines = process_.lines();
  std::size_t mark = 0;
  while (mark < lines.size() && lines[mark].arrived < time) ++mark;
  return mark;
}

// The text has to be the entry's whole content. Typing "ab" reports "a" and then "ab", and a wait
// for "ab" passes over the first.
bool KeyEchoWindow::waitForText(std::size_t& mark, const std::string& text, std::chrono::milliseconds limit) {
  return process_.waitForLine(mark, [&text](const std::string& line) { return line == "text\t" + text; }, limit)
      .has_value();
}

std::string KeyEchoWindow::transcript() const {
  std::string text;
  for (const auto& line : process_.lines()) text += line.text + '\n';
  return text;
}

SinkVoice::SinkVoice() {
  // A fresh server holds the first stream played into it back by one to two seconds; let that
  // be a moment of silence rather than the first phrase.
  playIntoSink(std::vector<int16_t>(speech::kRecognizerRate / 100), speech::kRecognizerRate);
}

// Each variant speaks at another rate, so a repeated attempt does not sound just like the one that
// was misheard: variants 0, 1 and 2 use rates 0, -2 and 2, and 3 starts over. The variant must not
// be negative, as it indexes the table. Results are kept per phrase and variant, an empty one
// after a failed synthesis included, so that is not tried again.
const std::vector<int16_t>& SinkVoice::samples(const std::string& phrase, int variant) {
  static constexpr int kRates[] = {0, -2, 2};
  auto key = std::make_pair(phrase, variant);
  if (auto made = made_.find(key); made != made_.end()) return made->second;
  auto synthesizer = speech::createSynthesizer(speech::openNullPlayback);
  synthesizer->selectVoice(std::string(speech::kMandarinVoice));
  synthesizer->setRate(kRates[variant % 3]);
  fs::path wave = temp_ / "phrase.wav";
  std::vector<int16_t> samples;
  if (synthesizer->speakToWave(phrase, wave))
    if (auto recording = speech::readRecording(wave)) samples = withoutSilence(*recording);
  return made_[key] = std::move(samples);
}

// The time returned is taken once playIntoSink has come back. Nothing is returned when the phrase
// has no samples or could not be played.
std::optional<ChildProcess::Clock::time_point> SinkVoice::say(const std::string& phrase, int variant) {
  const auto& speech = samples(phrase, variant);
  if (speech.empty() || !playIntoSink(speech, speech::kRecognizerRate)) return std::nullopt;
  return ChildProcess::Clock::now();
}

std::optional<Heard> sayUntilHeard(SinkVoice& voice, RunningOrvanta& orvanta, const std::string& phrase,
                                   std::vector<std::string>& misheard, int attempts) {
  for (int attempt = 0; attempt < attempts; ++attempt) {
    voice.samples(phrase, attempt); // made before the clock starts
    // Taken before the phrase is played, because the recognizer may report it before say()
    // returns.
    std::size_t mark = orvanta.process().lineCount();
    auto from = ChildProcess::Clock::now();
    auto until = voice.say(phrase, attempt);
    // A phrase that cannot be played ends the attempts at once, without counting as misheard.
    if (!until) return std::nullopt;
    auto heard = orvanta.nextHeard(mark, 4s);
    // Only the first phrase heard in an attempt counts; a different one, or none within four
    // seconds, is noted in misheard and the next attempt uses the next variant.
    if (heard && heard->phrase == phrase) {
      heard->saidFrom = from;
      heard->saidUntil = *until;
      return heard;
    }
    misheard.push_back(heard ? heard->phrase : "(nothing)");
    std::this_thread::sleep_for(300ms); // keys or text of the misheard command reach their window
  }
  return std::nullopt;
}

std::optional<Answered> startConversation(SinkVoice& voice, RunningOrvanta& orvanta, HeldDisplay& display,
                                          std::vector<std::string>& misheard) {
  constexpr int kStartX = 70, kStartY = 228; // the centre of "开始对话" in the window
  if (!sayUntilHeard(voice, orvanta, kConversationPhrase, misheard)) return std::nullopt;
  // Set after the opening phrase was heard and before the click, so the answer returned is the one
  // that the click brings about.
  std::size_t mark = orvanta.process().lineCount();
  if (!display.click("人机对话", kStartX, kStartY, 10s)) return std::nullopt;
  return orvanta.nextAnswer(mark, 5s);
}

HeldDisplay::HeldDisplay() {
  // Tries for about two seconds, 100 times 20 ms, in case the server is still starting. Without
  // DISPLAY there is nothing to connect to, so no time is spent; display_ then stays null and
  // click() returns false.
  for (int attempt = 0; attempt < 100 && !display_ && std::getenv("DISPLAY"); ++attempt) {
    display_ = XOpenDisplay(nullptr);
    if (!display_) std::this_thread::sleep_for(20ms);
  }
}

bool HeldDisplay::click(const std::string& caption, int x, int y, std::chrono::milliseconds limit) {
  if (!display_) return false;
  Window root = DefaultRootWindow(display_);
  auto deadline = ChildProcess::Clock::now() + limit;
  Window window = 0;
  // The window is looked for at least once, even with a limit of zero, and then every 50 ms.
  while (!(window = shownWindow(display_, root, caption))) {
    if (ChildProcess::Clock::now() > deadline) return false;
    std::this_thread::sleep_for(50ms);
  }
  std::this_thread::sleep_for(300ms); // painted and taking input
  Window child = 0;
  int rootX = 0, rootY = 0;
  // XTest moves the pointer in screen coordinates, while x and y are relative to the window.
  // Translating after the pause uses the place where the window has settled.
  XTranslateCoordinates(display_, window, root, x, y, &rootX, &rootY, &child);
  // At a hand's pace: the toolkit sees the pointer arrive before the press and the release.
  auto act = [this](auto event) {
    event();
    // Xlib buffers requests, so without the flush the pause would pass before the server had seen
    // the event.
    XFlush(display_);
    std::this_thread::sleep_for(50ms);
  };
  act([&] { XTestFakeMotionEvent(display_, -1, rootX, rootY, 0); });
  act([&] { XTestFakeButtonEvent(display_, 1, True, 0); });
  act([&] { XTestFakeButtonEvent(display_, 1, False, 0); });
  return true;
}

HeldDisplay::~HeldDisplay() {
  if (display_) XCloseDisplay(display_);
}

} // namespace testing_support
