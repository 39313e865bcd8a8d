// SPDX-License-Identifier: MIT
// Starts a program and its baseline in turn, several times each, and reports the median time
// from start until the program says its window is on screen and painted (a line on its
// stdout), and the median peak resident memory at that moment.
//
//   startup_timer LABEL RUNS PROGRAM BASELINE
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

// Each sample launches one program with its stdout on a pipe, waits for the first newline, reads
// the clock and then the kernel's record of peak memory, and kills the program. The main loop
// keeps one list of samples per program and reduces each to a median time and a median peak, taken
// separately. Two table rows come out, each ending in the ratio of the program to its baseline.
extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

struct Sample {
  double milliseconds;
  long peakKilobytes;
};

// VmHWM is the kernel's high-water mark of resident memory, in kB. A line "VmHWM:    5120 kB"
// gives 5120: strtol skips the blanks and stops at the unit. Without such a line the result is -1.
long PeakResidentKilobytes(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmHWM:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
  return -1;
}

pid_t Spawn(const std::string& program, int* stdoutPipe) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  int fds[2] = {-1, -1};
  if (pipe(fds) != 0) std::exit(2);
  posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, fds[0]);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
  pid_t pid = -1;
  if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ) != 0) {
    std::fprintf(stderr, "cannot start %s\n", program.c_str());
    std::exit(2);
  }
  posix_spawn_file_actions_destroy(&actions);
  // While the parent held its own copy of the write end, read could not report end of file and
  // would block forever on a child that ended without a newline.
  close(fds[1]);
  *stdoutPipe = fds[0];
  return pid;
}

void Stop(pid_t pid) {
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
}

Sample UntilLine(const std::string& program) {
  int out = -1;
  const Clock::time_point start = Clock::now();
  const pid_t pid = Spawn(program, &out);
  char c = 0;
  while (read(out, &c, 1) == 1 && c != '\n') {
  }
  // The time is taken before /proc is read, so that reading adds nothing to it. The peak must come
  // before Stop, which reaps the process and so removes its /proc entry.
  const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  const long peak = PeakResidentKilobytes(pid);
  close(out);
  Stop(pid);
  return {ms, peak};
}

template <class T>
T Median(std::vector<T> values) {
  // An even count gives the upper of the two middle values: of four, index 2, the third smallest.
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: %s LABEL RUNS PROGRAM BASELINE\n", argv[0]);
    return 2;
  }
  const std::string label = argv[1];
  const int runs = std::atoi(argv[2]);
  const std::string programs[] = {argv[3], argv[4]};
  std::vector<Sample> samples[2];
  for (int run = 0; run < runs; ++run)
    for (int which = 0; which < 2; ++which) {
      // Alternate which goes first, so neither always meets a warmer cache.
      const int i = (run % 2 == 0) ? which : 1 - which;
      samples[i].push_back(UntilLine(programs[i]));
    }
  double ms[2];
  long kb[2];
  for (int i = 0; i < 2; ++i) {
    std::vector<double> times;
    std::vector<long> peaks;
    for (const Sample& s : samples[i]) {
      times.push_back(s.milliseconds);
      peaks.push_back(s.peakKilobytes);
    }
    ms[i] = Median(times);
    kb[i] = Median(peaks);
  }
  const char* how = label.c_str();
  std::printf("| Start-up (%s, median of %d) | %.1f ms | %.1f ms | %.2f |\n", how, runs, ms[0],
              ms[1], ms[0] / ms[1]);
  std::printf("| Peak resident memory (%s, median of %d) | %ld KiB | %ld KiB | %.2f |\n", how, runs,
              kb[0], kb[1], static_cast<double>(kb[0]) / static_cast<double>(kb[1]));
  return 0;
}
