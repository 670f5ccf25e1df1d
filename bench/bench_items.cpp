// Every catalogue item with its defaults on a generated 12-megapixel photo, single-threaded (as
// inside a batch worker) and on every core (as in the preview), side by side with the nearest
// ImageMagick operation on the same pixels in the same run. ImageMagick's time is its command's
// time minus the time of the same command without the operation (reading the raw pixels,
// starting up), so both columns hold the operation alone. Prints medians and ratios.
#include "core/raster/parallel_rows.h"
#include "processing/item_catalogue.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <thread>
#include <vector>

using namespace tessella;

namespace {

constexpr int kWidth = 4000, kHeight = 3000;
constexpr int kRepetitions = 3;

// The nearest ImageMagick operation of each item with its defaults. An operation too quick to
// stand out of ImageMagick's start-up noise is applied Repeat times, and its time divided.
struct TPeer {
  const char *Item;
  const char *Operation;
  int Repeat = 1;
};
constexpr TPeer kPeers[] = {
    {"Flip Image", "-flop"},
    {"Rotate Image", "-rotate 0"},
    {"Scale Image", "-resize 100%"},
    {"Extend Canvas", "-extent 4000x3000"},
    {"Crop Image", "-crop 300x300+0+0"},
    {"Blur Image", "-blur 0x1.414"}, // three boxes of half-width 1: sigma sqrt(2)
    {"Sharpen Image", "-unsharp 0x1.414+0.75+0"},
    {"Adjust Brightness/Contrast", "-brightness-contrast 0x0"},
    {"Adjust Levels", "-level 10%,90%,0.83"},
    {"Color Invert", "-negate", 25},
    {"Grayscale", "-grayscale Rec601Luma"},
    {"Sepia Tone", "-sepia-tone 80%"},
    {"Adjust HSL Levels", "-modulate 100,100,100"},
    {"Adjust Tint", "-fill red -colorize 50%"},
    {"Color Balance", "-evaluate add 0%"},
    {"Jitter", "-spread 5"},
    {"Swirl", "-swirl 50"},
    {"Sphere", "-implode -0.5"},
    {"Time Warp", "-implode 0.5"},
    {"Moire", "-swirl 10"},
    {"Water", "-wave 8x128"},
    {"Mosaic", "-scale 6.25% -scale 1600%"},
    {"Emboss Laplacian", "-convolve -1,0,-1,0,4,0,-1,0,-1"},
    {"Quick Edge Detect", "-convolve -1,-1,-1,0,0,0,1,1,1"},
    {"Mean Removal", "-convolve -1,-1,-1,-1,9,-1,-1,-1,-1"},
    {"Gaussian Blur", "-convolve 1,2,3,4,3,2,1,2,4,6,7,6,4,2,3,6,9,10,9,6,3,4,7,10,12,10,7,4,"
                      "3,6,9,10,9,6,3,2,4,6,7,6,4,2,1,2,3,4,3,2,1"},
    {"Low Pass", "-convolve 1,1,1,1,1,1,1,1,1"},
    {"High Pass", "-convolve 0,-1,0,-1,5,-1,0,-1,0"},
    {"Sobel Differential", "-convolve -1,0,1,-2,0,2,-1,0,1"},
    {"Laplacian Transform", "-convolve 0,1,0,1,-4,1,0,1,0"},
};

// A photo-like test picture: smooth gradients, rings and fine noise.
IGPImage MakePhoto() {
  IGPImage photo = CreateBitmap(kWidth, kHeight);
  uint32_t noise = 12345;
  for (int y = 0; y < kHeight; ++y) {
    uint32_t *line = photo->ScanLine(y);
    for (int x = 0; x < kWidth; ++x) {
      noise = noise * 1664525u + 1013904223u;
      const double ring = 0.5 + 0.5 * std::sin(std::hypot(x - 1800.0, y - 1300.0) / 37.0);
      const int r = int(255.0 * x / kWidth), g = int(200 * ring) + int(noise >> 28);
      const int b = int(255.0 * y / kHeight * (1 - ring * 0.5));
      line[x] = 0xFF000000u | uint32_t(std::min(r, 255)) << 16 | uint32_t(std::min(g, 255)) << 8 |
                uint32_t(b);
    }
  }
  return photo;
}

const IGPImage &Photo() {
  static const IGPImage photo = MakePhoto();
  return photo;
}

void RunItem(benchmark::State &state, const TCatalogueEntry &entry, int threads) {
  TPixelThreadLimit limit(threads);
  const auto item = entry.Create(nullptr);
  for (auto _ : state) {
    item->SetSource(Photo());
    item->SetDest(nullptr);
    item->Execute();
    benchmark::DoNotOptimize(item->GetDest());
    item->SetDest(nullptr);
  }
}

std::string MagickCommand(const QString &raw, int threads, const char *operation, int repeat = 1) {
  std::string operations;
  for (int i = 0; i < repeat; ++i)
    operations += std::string(" ") + operation;
  return "convert -limit thread " + std::to_string(threads) + " -size " +
         std::to_string(kWidth) + "x" + std::to_string(kHeight) + " -depth 8 rgba:" +
         raw.toStdString() + operations + " null: >/dev/null 2>&1";
}

void RunMagick(benchmark::State &state, const std::string &command) {
  for (auto _ : state)
    if (std::system(command.c_str()) != 0)
      state.SkipWithError(("failed: " + command).c_str());
}

// Collects the median of every benchmark by name.
class TMedianReporter : public benchmark::ConsoleReporter {
public:
  void ReportRuns(const std::vector<Run> &runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run &run : runs)
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
        Medians[run.run_name.function_name] = run.GetAdjustedRealTime() / 1000.0;
  }
  std::map<std::string, double> Medians; // seconds
};

std::string BenchName(const char *kind, const char *item, int threads) {
  return std::string(kind) + "/" + item + "/threads:" + std::to_string(threads);
}

void Configure(benchmark::internal::Benchmark *bench) {
  bench->Unit(benchmark::kMillisecond)
      ->Iterations(1)
      ->Repetitions(kRepetitions)
      ->ReportAggregatesOnly(true)
      ->UseRealTime();
}

// Writes the test photo as raw RGBA for ImageMagick.
QString WriteRawPhoto() {
  const QString raw = QDir::temp().filePath("tessella-bench-12mp.rgba");
  const QImage rgba = Photo()->Pixels().convertToFormat(QImage::Format_RGBA8888);
  QFile file(raw);
  if (!file.open(QIODevice::WriteOnly) ||
      file.write(reinterpret_cast<const char *>(rgba.constBits()), rgba.sizeInBytes()) !=
          rgba.sizeInBytes())
    return {};
  return raw;
}

} // namespace

int main(int argc, char **argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  const QString raw = WriteRawPhoto();
  if (raw.isEmpty())
    return 1;
  const int cores = int(std::max(1u, std::thread::hardware_concurrency()));
  const std::vector<int> threadCounts = cores > 1 ? std::vector<int>{1, cores} : std::vector<int>{1};
  // Each item, then its peer, then the peer's start-up and read alone: measured side by side.
  for (const TPeer &peer : kPeers) {
    const TCatalogueEntry *entry = nullptr;
    for (const TCatalogueEntry &e : ItemCatalogue())
      if (std::string(e.Name) == peer.Item)
        entry = &e;
    if (!entry)
      continue;
    for (int threads : threadCounts) {
      Configure(benchmark::RegisterBenchmark(
          BenchName("ours", peer.Item, threads).c_str(),
          [entry, threads](benchmark::State &s) { RunItem(s, *entry, threads); }));
      Configure(benchmark::RegisterBenchmark(BenchName("magick", peer.Item, threads).c_str(),
                                             RunMagick, MagickCommand(raw, threads, peer.Operation, peer.Repeat)));
      Configure(benchmark::RegisterBenchmark(BenchName("floor", peer.Item, threads).c_str(),
                                             RunMagick, MagickCommand(raw, threads, "")));
    }
  }
  TMedianReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  QFile::remove(raw);

  std::printf("\n%-28s %7s %9s %9s %7s   %s\n", "item (12 MP, defaults)", "threads", "ours ms",
              "IM ms", "ratio", "ImageMagick operation (its start-up and read subtracted; x N: repeated)");
  for (int threads : threadCounts)
    for (const TPeer &peer : kPeers) {
      auto median = [&](const char *kind) {
        const auto it = reporter.Medians.find(BenchName(kind, peer.Item, threads));
        return it == reporter.Medians.end() ? NAN : it->second;
      };
      const double ours = median("ours");
      const double magick = (median("magick") - median("floor")) / peer.Repeat;
      std::printf("%-28s %7d %9.1f %9.1f %7.2f   %s%s\n", peer.Item, threads, ours * 1000,
                  magick * 1000, ours / magick, peer.Operation,
                  peer.Repeat > 1 ? (" x " + std::to_string(peer.Repeat)).c_str() : "");
    }
  return 0;
}
