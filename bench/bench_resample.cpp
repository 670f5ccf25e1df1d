// Resizing a decoded photo to 2048 pixels on its long edge with the Lanczos-3 resampler, on one
// thread and on every core, against the photo's decode (the share of a web export the resize
// takes) and against Qt's smooth scaling. BENCH_PHOTO names the photo (a 24-MP JPEG, as
// bench/web_export.sh makes them, shows the web case). Prints medians and their ratios to the
// decode.
#include "core/io/image_load.h"
#include "core/raster/parallel_rows.h"
#include "core/raster/resample.h"
#include "core/raster/resize_rule.h"

#include "bench_main.h"


using namespace tessella;

namespace {

QString gPhoto;
QImage gDecoded;
QSize gTarget;

void Decode(benchmark::State &state) {
  for (auto _ : state)
    benchmark::DoNotOptimize(LoadImageFile(gPhoto));
}

void Lanczos(benchmark::State &state) {
  const TPixelThreadLimit threads(int(state.range(0)) > 0 ? int(state.range(0)) : UsableCoreCount());
  for (auto _ : state)
    benchmark::DoNotOptimize(ResampleImage(gDecoded, gTarget));
}

void QtSmooth(benchmark::State &state) {
  for (auto _ : state)
    benchmark::DoNotOptimize(gDecoded.scaled(gTarget, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

BENCHMARK(Decode)->Unit(benchmark::kMillisecond)->Repetitions(7);
BENCHMARK(Lanczos)->Arg(1)->Arg(0)->ArgName("threads")->Unit(benchmark::kMillisecond)->Repetitions(7);
BENCHMARK(QtSmooth)->Unit(benchmark::kMillisecond)->Repetitions(7);

} // namespace

int main(int argc, char **argv) {
  const int result = RunRatioBenchmarks(
      argc, argv,
      [] {
        gPhoto = BenchPhoto("valley.jpg");
        gDecoded = LoadImageFile(gPhoto)->Pixels();
        gTarget = ResizedSize(gDecoded.size(), {TResizeRule::TKind::LongEdge, 2048});
        std::printf("%s: %d x %d to %d x %d\n", qPrintable(gPhoto), gDecoded.width(), gDecoded.height(),
                    gTarget.width(), gTarget.height());
      },
      "Decode", "the decode");
  gDecoded = QImage(); // its pixel buffer goes back to the pool before the pool is destroyed at exit
  return result;
}
