// SPDX-License-Identifier: MIT
// Starts a Windows program and its baseline in turn, several times each, and reports the median
// time from start until the program says its window is painted (a line on its stdout), and the
// two programs' sizes.
//
//   startup_timer.exe LABEL RUNS PROGRAM BASELINE
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Milliseconds from the start of the program until its first line.
double TimeToFirstLine(std::wstring program) {
  SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
  HANDLE readEnd = nullptr;
  HANDLE writeEnd = nullptr;
  if (!CreatePipe(&readEnd, &writeEnd, &inherit, 0)) std::exit(2);
  SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdOutput = writeEnd;
  PROCESS_INFORMATION process{};
  LARGE_INTEGER frequency, start, end;
  QueryPerformanceFrequency(&frequency);
  QueryPerformanceCounter(&start);
  if (!CreateProcessW(nullptr, program.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                      &startup, &process)) {
    std::fprintf(stderr, "cannot start %ls\n", program.c_str());
    std::exit(2);
  }
  CloseHandle(writeEnd);
  char byte = 0;
  DWORD read = 0;
  while (ReadFile(readEnd, &byte, 1, &read, nullptr) && read == 1 && byte != '\n') {
  }
  QueryPerformanceCounter(&end);
  WaitForSingleObject(process.hProcess, INFINITE);
  CloseHandle(process.hProcess);
  CloseHandle(process.hThread);
  CloseHandle(readEnd);
  return 1000.0 * double(end.QuadPart - start.QuadPart) / double(frequency.QuadPart);
}

double Median(std::vector<double> values) {
  std::ranges::sort(values);
  return values[values.size() / 2];
}

double KibibytesOf(const std::wstring& path) {
  WIN32_FILE_ATTRIBUTE_DATA data{};
  GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data);
  return double(data.nFileSizeLow) / 1024.0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: startup_timer LABEL RUNS PROGRAM BASELINE\n");
    return 2;
  }
  const int runs = std::max(1, _wtoi(argv[2]));
  // The first start of each pays for loading what later starts find ready.
  TimeToFirstLine(argv[3]);
  TimeToFirstLine(argv[4]);
  std::vector<double> program, baseline;
  for (int run = 0; run < runs; ++run) {
    program.push_back(TimeToFirstLine(argv[3]));
    baseline.push_back(TimeToFirstLine(argv[4]));
  }
  const double measured = Median(program), base = Median(baseline);
  std::printf("| Start-up (%ls, median of %d) | %.1f ms | %.1f ms | %.2f |\n", argv[1], runs,
              measured, base, measured / base);
  const double size = KibibytesOf(argv[3]), baseSize = KibibytesOf(argv[4]);
  std::printf("| Size of the .exe, stripped (%ls) | %.0f KiB | %.0f KiB | %.2f |\n", argv[1], size,
              baseSize, size / baseSize);
  return 0;
}
