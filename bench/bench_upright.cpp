// Loading a photo stored sideways (EXIF orientation 6) upright: decoded straight into the
// turned frame, against decoding as stored and turning afterwards, and against the plain
// decode that ignores the orientation. Prints medians and their ratios to the plain decode.
#include "core/auto_orient.h"
#include "core/folders.h"
#include "core/image_load.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>

using namespace tessella;

namespace {

QString gPhoto;

void PlainDecode(benchmark::State &state) {
  for (auto _ : state)
    benchmark::DoNotOptimize(LoadImageFile(gPhoto));
}

void DecodeThenTurn(benchmark::State &state) {
  for (auto _ : state)
    benchmark::DoNotOptimize(AutoOrient(LoadImageFile(gPhoto)));
}

void DecodeUpright(benchmark::State &state) {
  for (auto _ : state)
    benchmark::DoNotOptimize(LoadUprightImageFile(gPhoto));
}

BENCHMARK(PlainDecode)->Unit(benchmark::kMillisecond)->Repetitions(7);
BENCHMARK(DecodeThenTurn)->Unit(benchmark::kMillisecond)->Repetitions(7);
BENCHMARK(DecodeUpright)->Unit(benchmark::kMillisecond)->Repetitions(7);

class TRatioReporter : public benchmark::ConsoleReporter {
public:
  void ReportRuns(const std::vector<Run> &runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const auto &run : runs)
      if (run.aggregate_name == "median")
        FMedians[run.run_name.function_name] = run.GetAdjustedRealTime();
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    const double plain = FMedians["PlainDecode"];
    std::printf("\nmedian ms and ratio to the plain decode:\n");
    for (const auto &[name, ms] : FMedians)
      std::printf("  %-16s %8.1f ms  %5.2fx\n", name.c_str(), ms, plain > 0 ? ms / plain : 0.0);
  }

private:
  std::map<std::string, double> FMedians;
};

} // namespace

int main(int argc, char **argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QGuiApplication app(argc, argv);
  InitFolders();
  gPhoto = qEnvironmentVariable("BENCH_PHOTO", AppFolders().ProgramFolder + "../../resources/samples/coast.jpg");
  benchmark::Initialize(&argc, argv);
  TRatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  return 0;
}
