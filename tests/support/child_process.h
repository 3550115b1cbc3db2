#pragma once
// A program started for a test, whose standard output is read line by line as it comes, each
// line stamped with the time it arrived. The program runs in a process group of its own, so
// that stopping it also ends whatever it started in turn, and it is killed when the test
// process dies. Start children from the thread that will outlive them: the kernel ties the
// child's life to that thread.

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <sys/types.h>
#include <thread>
#include <vector>

namespace testing_support {

class ChildProcess {
public:
  using Clock = std::chrono::steady_clock;

  struct Line {
    std::string text;
    Clock::time_point arrived;
  };

  // Starts argv (argv[0] a path, or a name looked up on PATH) with this process's environment,
  // where the "NAME=value" entries of `environment` replace or add variables. Standard error
  // goes to `errorFile` when given, else where ours goes. started() tells whether it worked.
  ChildProcess(const std::vector<std::string>& argv, const std::vector<std::string>& environment = {},
               const std::filesystem::path& errorFile = {});
  // Stops the program if it still runs.
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  bool started() const { return pid_ > 0; }
  pid_t pid() const { return pid_; }
  // False once the program has ended (it is then reaped).
  bool running();
  // Ends the process group: SIGTERM, and SIGKILL after a grace period.
  void stop();

  // How many lines have arrived: a mark for waitForLine.
  std::size_t lineCount() const;
  std::vector<Line> lines() const;
  // The first line at index `from` or later that satisfies `wanted`, waiting up to `limit` for
  // it (not past the end of the output); `from` moves past every line looked at.
  std::optional<Line> waitForLine(std::size_t& from, const std::function<bool(const std::string&)>& wanted,
                                  Clock::duration limit);

private:
  void readOutput(int fd);

  pid_t pid_ = -1;
  bool reaped_ = false;
  bool groupStopped_ = false;
  mutable std::mutex mutex_;
  std::condition_variable arrived_;
  std::vector<Line> lines_;
  bool stopping_ = false;
  bool outputEnded_ = false;
  std::thread reader_;
};

// The text fields of a tab-separated line.
std::vector<std::string> tabFields(const std::string& line);

} // namespace testing_support
