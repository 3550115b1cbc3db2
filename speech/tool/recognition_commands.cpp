/*
 * Runs the recognizer from the command line as four subcommands: recognize decodes recordings,
 * listen follows the microphone, train builds a speaker profile, and check looks for phrases that
 * are hard to say or to tell apart. Each one gathers its phrases first, and the three that
 * recognize speech then settle language and settings before they touch audio or models, so a wrong
 * command line ends with status 2 early. A failure after that gives status 1. Results go to stdout
 * and errors to stderr, so the output can be piped. Only listen involves concurrency: the
 * recognizer posts tasks to a queue that the main thread runs until time is up or Ctrl-C sets a
 * shared flag.
 */
#include "speech/tool/recognition_commands.h"

#include "common/lenient_number.h"
#include "orvanta/commands/command_library.h"
#include "speech/audio/capture.h"
#include "speech/audio/wav_reader.h"
#include "speech/hearing/listening_check.h"
#include "speech/pronunciation/utf8_text.h"
#include "speech/recognition/speaker_training.h"
#include "speech/recognition/sphinx_recognizer.h"

#include <atomic>
#include <charconv>
#include <cmath>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <mutex>

namespace speech_tool {
namespace {

const OptionSpec kPhrasesOption = {"--phrases", "FILE", "the phrases, one a line, instead of (or besides) arguments"};
// Later lines of a help text start with 22 blanks because printCommandHelp puts the help in that
// column: 6 blanks of indent plus a name field 16 wide.
const OptionSpec kLanguageOption = {"--language", "L", "zh (Chinese) or en (English); default: zh when a phrase\n"
                                                       "                      has Chinese characters, else en"};
// The 0.5 here is only help text. The value in use without the option is the one a new
// RecognizerSettings holds, so the two must be kept in step.
const OptionSpec kThresholdOption = {"--threshold", "C", "reject results whose confidence (0..1) is below C;\n"
                                                         "                      default 0.5"};
const OptionSpec kProfileOption = {"--profile", "DIR", "the speaker profile folder; default ~/.config/orvanta/speaker"};
const OptionSpec kDeviceOption = {"--device", "NAME", "the PulseAudio source; default: the default source"};
// The default named here is likewise text; check starts from speech::kTooCloseDistance.
const OptionSpec kWithinOption = {"--within", "D", "pairs this close or closer (0 sound the same, about 1 for\n"
                                                    "                      each phone that tells them apart); default 3.5"};
// No default is given because it depends on the command: train records 3 seconds, while listen
// goes on for practically ever.
const OptionSpec kSecondsOption = {"--seconds", "S", "how long to listen (listen) or record each phrase (train)"};

// Silent takes of one phrase after which train goes on to the next.
constexpr int kSilentTakes = 3;

// Formats with two decimals and does not multiply by 100, so 0.5 gives "0.50". The same format
// serves the distances that check prints. A longer result would be cut to the 15 characters that
// fit.
std::string percent(double confidence) {
  char text[16];
  std::snprintf(text, sizeof text, "%.2f", confidence);
  return text;
}

// The phrases from the arguments after `skip` and from --phrases; nullopt after an error.
std::optional<std::vector<std::string>> phrasesOf(const Arguments& arguments, std::size_t skip) {
  // The min keeps the start iterator inside the vector even when skip is larger than the number of
  // arguments. With 2 recordings in "a.wav b.wav open close", the phrases are "open" and "close".
  std::vector<std::string> phrases(arguments.positional.begin() + static_cast<std::ptrdiff_t>(std::min(skip, arguments.positional.size())),
                                   arguments.positional.end());
  // Phrases from the file are added after those from the arguments, and duplicates are kept.
  if (auto file = arguments.option("--phrases")) {
    std::ifstream in(*file);
    if (!in) {
      std::cerr << "orvanta-speech: cannot read the phrase file " << *file << '\n';
      return std::nullopt;
    }
    for (std::string line; std::getline(in, line);) {
      // getline removes only the '\n', so a file with CRLF line ends would leave '\r' at the end
      // of each phrase. Removing it first also makes a blank CRLF line empty, and the next test
      // then skips it.
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (!line.empty()) phrases.push_back(line);
    }
  }
  // This covers both no arguments and a phrase file with nothing but blank lines, so callers that
  // get a list can rely on at least one phrase.
  if (phrases.empty()) {
    usageError("no phrases given");
    return std::nullopt;
  }
  return phrases;
}

// An explicit --language wins and the phrases are not looked at. Otherwise a single Chinese
// character in one phrase decides for the whole list: "open" and "打开 mail" together give Chinese.
// Nullopt means the usage error has been printed.
std::optional<int> languageOf(const Arguments& arguments, const std::vector<std::string>& phrases) {
  if (auto language = arguments.option("--language")) {
    if (*language == "zh") return speech::kChinese;
    if (*language == "en") return speech::kEnglish;
    usageError("--language is zh or en");
    return std::nullopt;
  }
  for (const auto& phrase : phrases)
    for (const auto& character : speech::utf8Characters(phrase))
      if (speech::isHanzi(speech::codePoint(character))) return speech::kChinese;
  return speech::kEnglish;
}

// Nullopt after a usage error.
std::optional<speech::RecognizerSettings> settingsOf(const Arguments& arguments) {
  speech::RecognizerSettings settings;
  // The default is turned into a string because value_or needs the type the option holds; the
  // assignment makes it a path again.
  settings.profileFolder = arguments.option("--profile").value_or(speech::defaultProfileFolder().string());
  if (auto threshold = arguments.option("--threshold")) {
    const char* end = threshold->data() + threshold->size();
    // from_chars writes straight into the settings, so without the option their initial threshold
    // stays. It stops at the first character it cannot use: for "0.5x" stop points at the x, not
    // at end, and the text is refused. It also reads "inf" and "nan", which is why isfinite is
    // tested as well.
    auto [stop, error] = std::from_chars(threshold->data(), end, settings.rejectionThreshold);
    if (threshold->empty() || error != std::errc() || stop != end || !std::isfinite(settings.rejectionThreshold)) {
      usageError("--threshold must be a number, such as 0.5");
      return std::nullopt;
    }
  }
  return settings;
}

// Goes to stderr, which keeps stdout to one line per recording for recognize. The phrases named
// are only reported; the command goes on with the others.
void reportUnpronounceable(const std::vector<std::string>& phrases) {
  for (const auto& phrase : phrases) std::cerr << "cannot be said, left out: \"" << phrase << "\"\n";
}

// What was heard in one recording, as one line.
std::string resultLine(const speech::Recognition& result) {
  // With no phrase there is no confidence or runner-up worth printing, so the line ends here.
  if (result.phrase.empty()) return "rejected: nothing like a phrase was heard";
  // The fields are separated by tabs, and optional ones are left out rather than printed empty. A
  // rejected guess "open" at 0.41 with "close" behind it gives "rejected: open", "confidence 0.41"
  // and "runner-up close".
  return (result.accepted ? "" : "rejected: ") + result.phrase + "\tconfidence " + percent(result.confidence) +
         (result.runnerUp.empty() ? "" : "\trunner-up " + result.runnerUp) +
         (result.byVoiceTemplate ? "\t(voice template)" : "");
}

// The recordings are the first argument and the arguments after it that name files; the
// phrases start at the first argument that names none.
std::size_t recordingCount(const Arguments& arguments) {
  // Counting starts at 1 without testing the first argument, so a mistyped file name is reported
  // as unreadable instead of being taken for a phrase. In "a.wav b.wav open c.wav" the count is 2,
  // and c.wav becomes a phrase even if such a file exists. The caller must have checked that there
  // is an argument at all.
  std::size_t count = 1;
  while (count < arguments.positional.size() && std::filesystem::is_regular_file(arguments.positional[count])) ++count;
  return count;
}

// Loads one decoder and uses it for all the recordings, so the models and the phrase list are set
// up once.
int recognize(const Arguments& arguments) {
  if (arguments.positional.empty()) return usageError("recognize needs a recording");
  const std::size_t recordings = recordingCount(arguments);
  auto phrases = phrasesOf(arguments, recordings);
  if (!phrases) return 2;
  auto language = languageOf(arguments, *phrases);
  if (!language) return 2;
  auto settings = settingsOf(arguments);
  if (!settings) return 2;
  std::string error;
  auto decoder = speech::PhraseDecoder::create(*settings, *language, &error);
  if (!decoder) {
    std::cerr << "orvanta-speech: " << error << '\n';
    return 1;
  }
  // A speaker profile that cannot be used is not fatal: the decoder exists, and the user is told
  // that results come without the profile.
  if (!decoder->profileProblem().empty())
    std::cerr << "orvanta-speech: " << decoder->profileProblem() << "; recognizing without it\n";
  // The list has to be set before unpronounceable() is asked, since the answer is about these
  // phrases.
  decoder->setPhrases(*phrases);
  reportUnpronounceable(decoder->unpronounceable());
  // One unreadable recording sets the status to 1 for good, but the loop goes on, so the others
  // still get their result lines.
  int status = 0;
  for (std::size_t k = 0; k < recordings; ++k) {
    const std::string& file = arguments.positional[k];
    auto recording = speech::readRecording(file, &error);
    if (!recording) {
      std::cerr << "orvanta-speech: " << error << '\n';
      status = 1;
      continue;
    }
    // Each recording is heard as if it were the only one; with several, each line starts with
    // the file's name.
    decoder->decoder().restartNormalization();
    std::cout << (recordings > 1 ? file + "\t" : "") << resultLine(decoder->recognize(*recording, true)) << std::endl;
  }
  return status;
}

// Set by the SIGINT handler and read by TaskQueue::runUntil. It is atomic because a handler may
// interrupt the loop at any point, and nothing sets it back to false, so it ends every later
// runUntil in the process too.
std::atomic<bool> interrupted{false};

// A user-interface thread of its own: the recognizer posts tasks, this loop runs them.
class TaskQueue {
public:
  // May be called from any thread. The task is stored under the lock before the notification, so
  // the loop finds it when it wakes.
  void post(std::function<void()> task) {
    std::lock_guard lock(mutex_);
    tasks_.push_back(std::move(task));
    ready_.notify_one();
  }
  // Returns when `end` has passed or Ctrl-C was pressed. Both are tested only between rounds,
  // after the queue has been emptied, so a long task delays the return. Tasks posted after the
  // last round stay in the queue and are not run.
  void runUntil(std::chrono::steady_clock::time_point end) {
    while (!interrupted && std::chrono::steady_clock::now() < end) {
      std::unique_lock lock(mutex_);
      // The signal handler does not notify the condition variable, so the wait is limited to 100
      // ms; that bounds how long an idle loop takes to notice Ctrl-C or the deadline. The
      // predicate catches tasks posted before the wait began and ignores spurious wake-ups.
      ready_.wait_for(lock, std::chrono::milliseconds(100), [&] { return !tasks_.empty(); });
      while (!tasks_.empty()) {
        // The task is moved out and removed before the lock is released, because other threads may
        // change the deque from then on. It runs unlocked so that it can itself call post, which
        // would otherwise deadlock on the mutex, and so that the recognizer's threads are not held
        // up.
        auto task = std::move(tasks_.front());
        tasks_.pop_front();
        lock.unlock();
        task();
        lock.lock();
      }
    }
  }

private:
  std::mutex mutex_;
  std::condition_variable ready_;
  std::deque<std::function<void()>> tasks_;
};

int listen(const Arguments& arguments) {
  auto phrases = phrasesOf(arguments, 0);
  if (!phrases) return 2;
  auto language = languageOf(arguments, *phrases);
  if (!language) return 2;
  // 1e9 seconds is over 31 years, so without the option only Ctrl-C ends the listening. Counted in
  // nanoseconds it is 1e18, still within a 64-bit clock count, whose limit is about 9.2e18.
  double seconds = arguments.has("--seconds") ? common::textToNumber(*arguments.option("--seconds")) : 1e9;
  std::string device = arguments.option("--device").value_or("");
  auto chosen = settingsOf(arguments);
  if (!chosen) return 2;
  const speech::RecognizerSettings& settings = *chosen;

  // Declared before the recognizer, as is `device`, because the recognizer's callbacks hold
  // references to both. Locals are destroyed in reverse order, so the queue is still there while
  // the recognizer shuts down.
  TaskQueue ui;
  speech::SphinxRecognizer recognizer([&](std::function<void()> task) { ui.post(std::move(task)); },
                                      [&device] { return speech::createPulseCapture(device); }, settings);
  // Set before start so that no early result is missed. The latency runs from the end of speech to
  // this printing, so it includes any time the result spent waiting for the loop. Unlike
  // resultLine, an empty phrase still gets its figures, under the name "(nothing)".
  recognizer.setDecisionHandler([&](const speech::Recognition& r) {
    auto latency = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - r.speechEnded);
    std::cout << (r.accepted ? "" : "rejected: ") << (r.phrase.empty() ? "(nothing)" : r.phrase)
              << "\tconfidence " << percent(r.confidence) << "\tlatency " << latency.count() << " ms" << std::endl;
  });
  recognizer.setPhraseList(*phrases);
  if (!recognizer.start(*language)) {
    std::cerr << "orvanta-speech: " << recognizer.lastError() << '\n';
    return 1;
  }
  // start can succeed without the microphone being heard, so listening is tested separately;
  // otherwise the command would wait in silence.
  if (!recognizer.isListening()) {
    std::cerr << "orvanta-speech: " << recognizer.lastError() << '\n';
    return 1;
  }
  reportUnpronounceable(recognizer.unpronounceable());
  std::cerr << "listening; Ctrl-C ends\n";
  // Installed only once listening has begun, so Ctrl-C during the slower start still ends the
  // process in the usual way. The handler does nothing but set the atomic flag, since little else
  // is allowed inside a signal handler.
  std::signal(SIGINT, [](int) { interrupted = true; });
  // The seconds are a double, and adding them directly would give a time point of another type
  // than runUntil takes, hence the cast to the clock's own duration.
  ui.runUntil(std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(seconds)));
  recognizer.stop();
  return 0;
}

// Records one take for each phrase, learns a profile from the takes and saves it. Nothing is
// written until the learning has succeeded, so giving up earlier leaves a stored profile as it
// was.
int train(const Arguments& arguments) {
  auto phrases = phrasesOf(arguments, 0);
  if (!phrases) return 2;
  auto language = languageOf(arguments, *phrases);
  if (!language) return 2;
  double seconds = arguments.has("--seconds") ? common::textToNumber(*arguments.option("--seconds")) : 3.0;
  auto chosen = settingsOf(arguments);
  if (!chosen) return 2;
  const speech::RecognizerSettings& settings = *chosen;
  std::vector<speech::TrainingRecording> recordings;
  for (const auto& phrase : *phrases) {
    std::cout << "Say: " << phrase << std::endl;
    // A take without speech is dropped and asked for again, a few times before moving on.
    for (int tries = 1;; ++tries) {
      // Each try opens a new capture source, so a take starts with no sound left from the one
      // before.
      auto source = speech::createPulseCapture(arguments.option("--device").value_or(""));
      auto audio = speech::recordFor(*source, seconds);
      // No samples at all means that the recording failed, which is different from a silent take.
      // Asking again would not help, so the whole command ends and the takes so far are dropped.
      if (audio.empty()) {
        std::cerr << "orvanta-speech: " << source->error() << '\n';
        return 1;
      }
      if (speech::holdsSpeech(audio)) {
        recordings.push_back({phrase, std::move(audio)});
        break;
      }
      // The first and second silent takes ask again; the third, with tries at 3, gives the phrase
      // up and goes on to the next.
      if (tries == kSilentTakes) {
        std::cout << "Heard nothing; left out: " << phrase << std::endl;
        break;
      }
      std::cout << "Heard nothing; say it again: " << phrase << std::endl;
    }
  }
  // Leaving out some phrases is accepted, but with every one left out there is nothing to learn
  // from.
  if (recordings.empty()) {
    std::cerr << "orvanta-speech: heard nothing in any take; is the microphone on?\n";
    return 1;
  }
  std::string error;
  // The full phrase list goes along with the takes, so it can hold phrases that have no recording.
  auto profile = speech::trainSpeaker(recordings, *phrases, *language, settings, &error);
  if (!profile) {
    std::cerr << "orvanta-speech: " << error << '\n';
    return 1;
  }
  if (!speech::saveSpeakerProfile(settings.profileFolder, *profile)) {
    std::cerr << "orvanta-speech: cannot write the profile to " << settings.profileFolder << '\n';
    return 1;
  }
  std::cout << "learned " << profile->templates.size() << " voice templates, frequency warp "
            << profile->warp << "; saved in " << settings.profileFolder.string() << '\n';
  return 0;
}

// The phrases of a command library file, as stored; nullopt (after saying why) when it cannot
// be read.
std::optional<std::vector<std::string>> libraryPhrases(const std::string& file) {
  orvanta::CommandLibrary library;
  std::string problem = library.open(file);
  // Success is judged by isOpen, not by whether the text is empty; the text is used only to
  // explain a failure.
  if (!library.isOpen()) {
    std::cerr << "orvanta-speech: " << problem << '\n';
    return std::nullopt;
  }
  return library.phrases();
}

// Makes a report and returns 0 even when it finds problems, so a script has to read the output to
// learn of them. Status 1 means that the check could not be run.
int check(const Arguments& arguments) {
  double within = speech::kTooCloseDistance;
  if (auto text = arguments.option("--within")) {
    auto [stop, error] = std::from_chars(text->data(), text->data() + text->size(), within);
    // Written as !(within >= 0) rather than within < 0 because every comparison with NaN is false,
    // so this form refuses "nan" along with negative numbers.
    if (text->empty() || error != std::errc() || stop != text->data() + text->size() || !(within >= 0))
      return usageError("--within must be a number, such as 3.5");
  }
  std::optional<std::vector<std::string>> phrases;
  // Only the first argument decides: if it names an existing file it is opened as a library,
  // otherwise all arguments are phrases. A phrase that happens to equal a file name in the current
  // folder is therefore taken for a library.
  if (!arguments.positional.empty() && std::filesystem::is_regular_file(arguments.positional[0])) {
    if (arguments.positional.size() > 1 || arguments.has("--phrases"))
      return usageError("check takes a library file or phrases, not both");
    phrases = libraryPhrases(arguments.positional[0]);
    if (!phrases) return 1;
  } else {
    phrases = phrasesOf(arguments, 0);
    if (!phrases) return 2;
  }
  speech::ListeningCheck listening;
  // A reference into `listening`, which has to outlive it; the sound comparison and the hearing
  // test share this one object.
  speech::PhraseSoundCheck& sounds = listening.sounds();
  if (!sounds.ready()) {
    std::cerr << "orvanta-speech: the recognizer's pronouncing dictionary is missing: "
              << speech::PronouncingDictionary::kDefaultPath << '\n';
    return 1;
  }
  int unsayable = 0;
  for (const auto& phrase : *phrases) {
    auto words = sounds.unsayableWords(phrase);
    if (words.empty()) continue;
    ++unsayable;
    std::cout << "cannot be said: " << phrase << "\t(";
    for (std::size_t i = 0; i < words.size(); ++i) std::cout << (i ? ", " : "") << words[i];
    std::cout << ")\n";
  }
  // Gets the whole list, including the phrases just reported as impossible to say.
  auto pairs = sounds.closestPairs(*phrases, within);
  for (const auto& pair : pairs)
    std::cout << "too alike: " << pair.first << " / " << pair.second << "\t" << percent(pair.distance) << '\n';
  // Said by the synthesizer and decoded against the list: which phrase each is heard as.
  std::vector<speech::PhrasePair> heard;
  // Without the synthesizer voices or the acoustic model this part is skipped with a note, and the
  // other findings still count. `heard` then stays empty, so the last line shows 0 heard as
  // another.
  if (listening.hearing().ready())
    heard = listening.heardPairs(*phrases);
  else
    std::cout << "not heard: espeak-ng with its Mandarin voices, or the acoustic model, is missing\n";
  for (const auto& pair : heard)
    std::cout << "heard as: " << pair.first << " -> " << pair.second << "\t" << percent(pair.distance) << '\n';
  std::cout << phrases->size() << " phrases, " << unsayable << " cannot be said, " << pairs.size()
            << " pairs too alike, " << heard.size() << " heard as another" << std::endl;
  return 0;
}

} // namespace

// The order here is the order in the help. Names and texts are string views, which is sound
// because they point to literals that last as long as the program. An option shared by several
// commands comes from one constant, so the parser finds the same value rule whichever command it
// meets first.
std::vector<Subcommand> recognitionCommands() {
  return {
      {"recognize", "recognize [--language L] [--threshold C] FILE... PHRASE...",
       "Recognizes each recording FILE (WAV or another sound file, any rate) as one of the\n"
       "phrases. Prints the phrase, its confidence and the runner-up, or \"rejected: \" before\n"
       "the best guess when its confidence is below the threshold: one line per recording,\n"
       "after its file name when there are several. The recordings are the first argument\n"
       "and the arguments after it that name files; the phrases begin at the first that does not.",
       {kPhrasesOption, kLanguageOption, kThresholdOption, kProfileOption}, recognize},
      {"listen", "listen [--language L] [--device NAME] [--seconds S] PHRASE...",
       "Listens on the microphone and prints each phrase heard with its confidence and the\n"
       "time from the end of speech to the result; rejected speech is marked \"rejected: \".",
       {kPhrasesOption, kLanguageOption, kThresholdOption, kProfileOption, kDeviceOption,
        kSecondsOption},
       listen},
      {"train", "train [--language L] [--seconds S] PHRASE...",
       "Adapts recognition to your voice: asks you to say each phrase (S seconds each,\n"
       "default 3), then stores a speaker profile that later recognition uses. A take\n"
       "without speech is asked for again; after three the phrase is left out.",
       {kPhrasesOption, kLanguageOption, kProfileOption, kDeviceOption, kSecondsOption}, train},
      {"check", "check [--within D] LIBRARY | PHRASE...",
       "Checks phrases as the recognizer would hear them: those it cannot say, with the\n"
       "words in the way, and the pairs that sound so alike that one may be heard for the\n"
       "other, closest first, with their distance in phones; then each phrase with hanzi that,\n"
       "said by espeak-ng in a few Mandarin voices, is heard as another of them (\"heard as:\n"
       "said -> heard\"). LIBRARY is a command library file (命令库.vdb); or the phrases come\n"
       "from the arguments and --phrases.",
       {kPhrasesOption, kWithinOption}, check},
  };
}

} // namespace speech_tool
