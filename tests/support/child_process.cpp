/*
 * Runs a program in its own process group and collects what it prints, line by line with arrival
 * times. The constructor forks and starts a reader thread that fills the shared list under the
 * mutex; waitForLine() sleeps until that thread signals new lines or the end of output. stop()
 * ends the whole group first and the reader afterwards, and the destructor calls it.
 */
#include "tests/support/child_process.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace testing_support {

namespace {

using namespace std::chrono_literals;

// The map keeps one entry for each name and the changes go in last, so they replace inherited
// values. Entries without '=' are left out.
std::vector<std::string> mergedEnvironment(const std::vector<std::string>& changes) {
  std::map<std::string, std::string> variables;
  auto put = [&variables](const std::string& entry) {
    auto equals = entry.find('=');
    if (equals != std::string::npos) variables[entry.substr(0, equals)] = entry;
  };
  for (char** entry = environ; *entry; ++entry) put(*entry);
  for (const auto& entry : changes) put(entry);
  std::vector<std::string> merged;
  for (auto& [name, entry] : variables) merged.push_back(entry);
  return merged;
}

// The pointers lead into `texts`, which must outlive them and stay unchanged. The closing null is
// how exec finds the end of the list.
std::vector<char*> pointersTo(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  for (auto& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

} // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& argv, const std::vector<std::string>& environment,
                           const std::filesystem::path& errorFile) {
  int output[2];
  if (::pipe2(output, O_CLOEXEC) != 0) return;
  int errors = errorFile.empty() ? STDERR_FILENO
                                 : ::open(errorFile.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
  // Everything that allocates memory is prepared before the fork: another thread may hold the
  // allocator's lock at that moment, and in the child it would stay locked.
  std::vector<std::string> arguments = argv;
  std::vector<std::string> variables = mergedEnvironment(environment);
  auto argumentPointers = pointersTo(arguments);
  auto variablePointers = pointersTo(variables);
  pid_t parent = ::getpid();
  pid_ = ::fork();
  if (pid_ == 0) {
    // Only async-signal-safe calls from here on. The child dies with the test process, even
    // when that crashes, so that no copy of a program outlives its test.
    ::setpgid(0, 0);
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    // If the parent died before prctl took effect, no death signal will come; a changed parent id
    // reveals that.
    if (::getppid() != parent) ::_exit(127);
    int nothing = ::open("/dev/null", O_RDONLY);
    ::dup2(nothing, STDIN_FILENO);
    ::dup2(output[1], STDOUT_FILENO);
    ::dup2(errors >= 0 ? errors : STDERR_FILENO, STDERR_FILENO);
    ::close_range(3, ~0U, 0);
    ::execvpe(argumentPointers[0], argumentPointers.data(), variablePointers.data());
    ::_exit(127);
  }
  if (pid_ > 0) ::setpgid(pid_, pid_); // as the child does: whichever runs first
  // The parent gives up its copies. While it held the pipe's write end open, the reader would not
  // see the end of the output.
  if (errors >= 0 && errors != STDERR_FILENO) ::close(errors);
  ::close(output[1]);
  if (pid_ <= 0) {
    pid_ = -1;
    ::close(output[0]);
    return;
  }
  // From here the reader thread owns the read end and closes it when it finishes.
  reader_ = std::thread([this, fd = output[0]] { readOutput(fd); });
}

ChildProcess::~ChildProcess() { stop(); }

void ChildProcess::readOutput(int fd) {
  std::string pending;
  char buffer[4096];
  for (;;) {
    {
      std::lock_guard lock(mutex_);
      if (stopping_) break;
    }
    pollfd ready{fd, POLLIN, 0};
    // Wakes at least every 100 ms, so stopping_ is noticed even when the program prints nothing.
    int polled = ::poll(&ready, 1, 100);
    if (polled == 0 || (polled < 0 && errno == EINTR)) continue;
    ssize_t count = polled > 0 ? ::read(fd, buffer, sizeof buffer) : -1;
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) { // the program and all it started have closed the pipe
      std::lock_guard lock(mutex_);
      outputEnded_ = true;
      arrived_.notify_all();
      break;
    }
    auto now = Clock::now();
    // A read may end in the middle of a line: "ab\ncd" yields the line "ab" and keeps "cd" until
    // its newline arrives.
    pending.append(buffer, static_cast<std::size_t>(count));
    std::lock_guard lock(mutex_);
    for (auto end = pending.find('\n'); end != std::string::npos; end = pending.find('\n')) {
      lines_.push_back({pending.substr(0, end), now});
      pending.erase(0, end + 1);
    }
    arrived_.notify_all();
  }
  ::close(fd);
}

bool ChildProcess::running() {
  if (pid_ <= 0 || reaped_) return false;
  int status = 0;
  // Reaping is remembered because the process id may be given to another process afterwards.
  if (::waitpid(pid_, &status, WNOHANG) == pid_) reaped_ = true;
  return !reaped_;
}

void ChildProcess::stop() {
  if (pid_ > 0 && !groupStopped_) {
    // Signals go out once, so a later call, such as the destructor's, cannot reach a group that
    // has since taken over the id.
    groupStopped_ = true;
    ::kill(-pid_, SIGTERM); // the whole group: the program and what it started
    auto deadline = Clock::now() + 3s;
    while (running() && Clock::now() < deadline) std::this_thread::sleep_for(10ms);
    ::kill(-pid_, SIGKILL); // stragglers of the group, and the program if it ignored SIGTERM
    if (!reaped_) {
      int status = 0;
      ::waitpid(pid_, &status, 0);
      reaped_ = true;
    }
  }
  {
    // Set after the group has ended, so output printed during the shutdown can still be collected.
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  if (reader_.joinable()) reader_.join();
}

std::size_t ChildProcess::lineCount() const {
  std::lock_guard lock(mutex_);
  return lines_.size();
}

std::vector<ChildProcess::Line> ChildProcess::lines() const {
  std::lock_guard lock(mutex_);
  return lines_;
}

// `from` moves past each line examined, the match included, so the next call goes on behind it.
// `wanted` runs with the mutex held and must not call lines() or lineCount().
std::optional<ChildProcess::Line> ChildProcess::waitForLine(std::size_t& from,
                                                            const std::function<bool(const std::string&)>& wanted,
                                                            Clock::duration limit) {
  auto deadline = Clock::now() + limit;
  std::unique_lock lock(mutex_);
  for (;;) {
    for (; from < lines_.size(); ++from)
      if (wanted(lines_[from].text)) return lines_[from++];
    // Checked after the lines, so those that came before the end are still found.
    if (outputEnded_) return std::nullopt;
    // If lines arrived just as the time ran out, the loop looks at them once more before giving
    // up.
    if (arrived_.wait_until(lock, deadline) == std::cv_status::timeout && from >= lines_.size()) return std::nullopt;
  }
}

// Keeps empty fields: "a\t\tb" gives "a", "" and "b", and an empty line gives one empty field.
std::vector<std::string> tabFields(const std::string& line) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  for (auto tab = line.find('\t'); tab != std::string::npos; tab = line.find('\t', start)) {
    fields.push_back(line.substr(start, tab - start));
    start = tab + 1;
  }
  fields.push_back(line.substr(start));
  return fields;
}

} // namespace testing_support
