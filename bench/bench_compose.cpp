// Composing onto a 12-megapixel photo, as a share of the photo's decode+encode floor:
//   (a) a styled text with outline and shadow plus a tinted PNG logo at the bottom right;
//   (b) a rotated text tiled over the photo at 30 % opacity.
// Each iteration decodes the photo, composes, and encodes it at quality 85; the floor iteration
// decodes and encodes only. The ratios of the medians are printed at the end.
#include "core/io/image_load.h"
#include "core/io/image_save.h"
#include "watermark/compose.h"

#include "bench_main.h"

#include <benchmark/benchmark.h>

using namespace tessella;

namespace {

QString gPhoto;

TWaterMarkItem Scenario(bool tiled) {
  TWaterMarkItem w;
  TWaterMarkText &t = w.AddText();
  t.Enabled = true;
  t.Family = "DejaVu Sans";
  t.FG = RGBToColor(255, 255, 255);
  if (tiled) {
    t.Text = "TESSELLA  ·  LX-7        ";
    t.Size = 72;
    t.Tiled = true;
    t.Angle = -30;
    t.Opaque = 0.3f;
    t.HOffset = 160;
    t.Outline = RGBToColor(0, 0, 0);
    t.OutlineW = 2;
    return w;
  }
  t.Text = "Tessella";
  t.Size = 96;
  t.Location = ptBottomLeft;
  t.HMargin = t.VMargin = 48;
  t.Outline = RGBToColor(30, 30, 30);
  t.OutlineW = 4;
  t.Shadow = RGBToColor(0, 0, 0);
  t.ShadowW = 6;
  t.ShadowA = 0.45f;
  TWaterMarkImage &logo = w.AddImage();
  logo.Enabled = true;
  logo.Image = "tessella-logo.png";
  logo.FG = RGBToColor(0xE8, 0xA3, 0x3D);
  logo.Location = ptBottomRight;
  logo.HMargin = logo.VMargin = 40;
  logo.Opaque = 0.85f;
  return w;
}

void Run(benchmark::State &state, const TWaterMarkItem *scenario) {
  TWaterMarkItem watermark = scenario ? *scenario : TWaterMarkItem();
  TSaveOption options;
  options.Quality = 85;
  TJobContext context(1);
  for (auto _ : state) {
    IGPImage photo = LoadImageFile(gPhoto);
    IGPImage result = photo;
    if (scenario) {
      result.reset();
      ApplyWatermark(std::move(photo), result, &watermark, {}, context);
    }
    benchmark::DoNotOptimize(EncodeOutput(result, options));
  }
}

const TWaterMarkItem kTextAndLogo = Scenario(false);
const TWaterMarkItem kTiled = Scenario(true);

BENCHMARK_CAPTURE(Run, floor_decode_encode, nullptr)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK_CAPTURE(Run, a_text_and_logo, &kTextAndLogo)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK_CAPTURE(Run, b_tiled_text, &kTiled)->Unit(benchmark::kMillisecond)->Repetitions(5);

} // namespace

int main(int argc, char **argv) {
  return RunRatioBenchmarks(argc, argv, [] { gPhoto = BenchPhoto("valley.jpg"); }, "floor", "the decode+encode floor");
}
