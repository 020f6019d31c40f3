// Times the program's own work: reading the eight panel files and computing
// one whole figure through run_figure, into a backend that only counts the
// calls, so that neither a graphics library nor recording allocations are
// in the measurement.  Also counts operator new calls during one figure,
// once with the panel files as they are and once with their records cut
// off, to show that nothing is allocated per point.
//
//   velodial_bench PANEL_FOLDER [RUNS]
//
// Prints key=value lines on standard output.
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <new>
#include <string>
#include <vector>

#include "figure_driver.h"
#include "figure_state.h"
#include "graphics.h"

namespace {

long long allocations = 0;

// Counts the calls; a three-point curve is an arrow's head.
class CountingGraphics final : public Graphics {
 public:
  long long calls = 0;
  long long arrows = 0;

  void opngks() override { ++calls; }
  void clsgks() override { ++calls; }
  void set(float, float, float, float, float, float, float, float, int) override { ++calls; }
  void gselnt(int) override { ++calls; }
  void gsclip(int) override { ++calls; }
  void gslwsc(float) override { ++calls; }
  void curve(const float*, const float*, int n) override {
    ++calls;
    if (n == 3) ++arrows;
  }
  void dashdb(int) override { ++calls; }
  void lined(float, float, float, float) override { ++calls; }
  void plchhq(float, float, const char*, int, float, float, float) override { ++calls; }
  void pcsetc(const char*, const char*) override { ++calls; }
};

const LocalDate kDate = {1, 2, 24};

struct FigureRun {
  long long nanoseconds;
  long long allocations;
  long long arrows;
  long long calls;
};

// One whole figure in the working directory.
FigureRun run_once() {
  fig = FigureState();
  CountingGraphics g;
  const long long before = allocations;
  const auto t0 = std::chrono::steady_clock::now();
  run_figure(g, kDate);
  const auto t1 = std::chrono::steady_clock::now();
  return {std::chrono::duration_cast<std::chrono::nanoseconds>(t1 - t0).count(),
          allocations - before, g.arrows, g.calls};
}

long long median_of(std::vector<long long> v) {
  std::sort(v.begin(), v.end());
  const size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// The same panel files with only their tag and caption lines.
std::string write_panels_without_records(const std::string& from) {
  char templ[] = "/tmp/velodial-bench-XXXXXX";
  if (!mkdtemp(templ)) {
    std::perror("mkdtemp");
    std::exit(2);
  }
  for (const char* name : kPanelFileNames) {
    std::ifstream in(from + "/" + name);
    std::ofstream out(std::string(templ) + "/" + name);
    std::string line;
    for (int k = 0; k < 2 && std::getline(in, line); ++k) out << line << '\n';
  }
  return templ;
}

void remove_panels(const std::string& dir) {
  for (const char* name : kPanelFileNames) std::remove((dir + "/" + name).c_str());
  rmdir(dir.c_str());
}

}  // namespace

void* operator new(std::size_t size) {
  ++allocations;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: velodial_bench PANEL_FOLDER [RUNS]\n");
    return 2;
  }
  char* resolved = realpath(argv[1], nullptr);
  if (!resolved) {
    std::perror(argv[1]);
    return 2;
  }
  const std::string folder = resolved;
  std::free(resolved);
  const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 50;
  const std::string empty = write_panels_without_records(folder);

  // The figure's report lines go to /dev/null; the results to the real
  // standard output afterwards.
  std::fflush(stdout);
  const int saved_stdout = dup(1);
  const int null_fd = open("/dev/null", O_WRONLY);
  dup2(null_fd, 1);

  if (chdir(empty.c_str()) != 0) return 2;
  run_once();  // warms standard output's buffer and the first-call values
  const FigureRun no_points = run_once();

  if (chdir(folder.c_str()) != 0) return 2;
  run_once();
  const FigureRun with_points = run_once();
  std::vector<long long> times;
  for (int k = 0; k < runs; ++k) times.push_back(run_once().nanoseconds);

  std::fflush(stdout);
  dup2(saved_stdout, 1);
  close(null_fd);
  remove_panels(empty);

  std::printf("runs=%d\n", runs);
  std::printf("own_work_median_ns=%lld\n", median_of(times));
  std::printf("own_work_min_ns=%lld\n", *std::min_element(times.begin(), times.end()));
  std::printf("graphics_calls=%lld\n", with_points.calls);
  std::printf("arrows=%lld\n", with_points.arrows);
  std::printf("allocations_with_points=%lld\n", with_points.allocations);
  std::printf("allocations_without_points=%lld\n", no_points.allocations);
  // The counter at work: the benchmark's own set-up allocates.
  std::printf("allocations_in_benchmark=%lld\n", allocations);
  return 0;
}
