// Loading a photo stored sideways (EXIF orientation 6) upright: decoded straight into the
// turned frame, against decoding as stored and turning afterwards, and against the plain
// decode that ignores the orientation; and decoded upright for a long edge of 2048 pixels
// (BENCH_LONG_EDGE), reduced while decoding. Prints medians and their ratios to the plain decode.
// Peak memory of one way alone: /usr/bin/time -v bench_upright --benchmark_filter=NAME
#include "core/config/folders.h"
#include "core/io/auto_orient.h"
#include "core/io/image_load.h"
#include "core/raster/resize_rule.h"

#include "ratio_reporter.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

using namespace tessella;

namespace {

QString gPhoto;
TResizeRule gWebRule;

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

void DecodeUprightReduced(benchmark::State &state) {
  for (auto _ : state)
    benchmark::DoNotOptimize(LoadUprightImageFile(gPhoto, {}, gWebRule));
}

BENCHMARK(PlainDecode)->Unit(benchmark::kMillisecond)->Repetitions(7);
BENCHMARK(DecodeThenTurn)->Unit(benchmark::kMillisecond)->Repetitions(7);
BENCHMARK(DecodeUpright)->Unit(benchmark::kMillisecond)->Repetitions(7);
BENCHMARK(DecodeUprightReduced)->Unit(benchmark::kMillisecond)->Repetitions(7);

} // namespace

int main(int argc, char **argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QGuiApplication app(argc, argv);
  InitFolders();
  gPhoto = qEnvironmentVariable("BENCH_PHOTO", AppFolders().ProgramFolder + "../../resources/samples/coast.jpg");
  gWebRule = {TResizeRule::TKind::LongEdge, qEnvironmentVariableIntValue("BENCH_LONG_EDGE") > 0
                                                ? qEnvironmentVariableIntValue("BENCH_LONG_EDGE")
                                                : 2048};
  benchmark::Initialize(&argc, argv);
  TRatioReporter reporter("PlainDecode", "the plain decode");
  benchmark::RunSpecifiedBenchmarks(&reporter);
  return 0;
}
