// Loading and saving a 12-megapixel JPEG with EXIF through LoadImageFile + SaveImage, side by
// side with the floor: the same file read, decoded, encoded and written with TurboJPEG alone
// (one reused frame buffer). After the Google Benchmark runs, both are timed again in
// alternation and the medians, their ratio and the peak memory of one load+save are printed.
#include "core/io/exif_metadata.h"
#include "core/io/image_load.h"
#include "core/io/image_save.h"
#include "core/io/jpeg_codec.h"

#include <QDir>
#include <QFile>
#include <QCoreApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <ctime>
#include <cstdio>
#include <fstream>
#include <string>
#include <turbojpeg.h>
#include <vector>

using namespace tessella;

namespace {

// 4000 × 3000 is the 12 megapixels the printed labels name.
constexpr int kWidth = 4000, kHeight = 3000, kQuality = 90;
// The chroma sampling tessella's encoder picks at that quality, so both sides encode alike.
constexpr int kSubsampling = kQuality >= 90 ? TJSAMP_444 : TJSAMP_420;

// The paths are set in main, inside a temporary folder.
QString gInput, gOutput, gFloorOutput;

// A photo-like picture: smooth gradients with a little deterministic noise.
QImage MakePicture() {
  QImage image(kWidth, kHeight, QImage::Format_ARGB32);
  uint32_t seed = 12345;
  for (int y = 0; y < kHeight; ++y) {
    auto *line = reinterpret_cast<uint32_t *>(image.scanLine(y));
    for (int x = 0; x < kWidth; ++x) {
      seed = seed * 1664525u + 1013904223u;
      // seed >> 28 keeps the top 4 bits (0 to 15), so the noise spans −8 to 7.
      const int noise = int(seed >> 28) - 8;
      const int r = std::clamp(x * 255 / kWidth + noise, 0, 255);
      const int g = std::clamp(y * 255 / kHeight + noise, 0, 255);
      // Blue steps every 16 pixels along the diagonal through 64 levels of 4, wrapping at 256.
      const int b = std::clamp(((x + y) / 16 % 64) * 4 + noise, 0, 255);
      line[x] = 0xFF000000u | uint32_t(r << 16) | uint32_t(g << 8) | uint32_t(b);
    }
  }
  return image;
}

TPropertyItem Ascii(uint32_t id, const char *key, const QByteArray &text) {
  // The count includes the terminating NUL that text + '\0' appends.
  return {id, ptyASCII, uint32_t(text.size() + 1), text + '\0', key};
}

void MakeInput() {
  TGPImage tags;
  tags.PropertyItems = {Ascii(0x010F, "Exif.Image.Make", "Maker"),
                        Ascii(0x0110, "Exif.Image.Model", "Model X"),
                        Ascii(0x9003, "Exif.Photo.DateTimeOriginal", "2020:01:02 03:04:05"),
                        {0x829D, ptyRational, 1, QByteArray("\x1C\0\0\0\x0A\0\0\0", 8), "Exif.Photo.FNumber"}};
  // The EXIF is written into the encoded JPEG, so each load parses metadata as a real photo would.
  const QByteArray jpeg = WriteMetadata(EncodeJpeg(MakePicture(), kQuality), tags);
  QFile file(gInput);
  file.open(QIODevice::WriteOnly);
  file.write(jpeg);
}

void LoadSave() {
  TSaveOption options;
  options.SaveAs = gOutput;
  options.Overwrite = true;
  options.Quality = kQuality;
  TFlagOverwriteQuestion no(false);
  TCollectedErrors errors;
  // Overwrite is on, so every iteration replaces the same output file.
  SaveImage(LoadImageFile(gInput), gInput, options, no, errors);
}

// TurboJPEG alone, with buffers kept between calls (the best a batch could do).
struct TFloor {
  tjhandle Decoder = tjInitDecompress();
  tjhandle Encoder = tjInitCompress();
  std::vector<unsigned char> Frame = std::vector<unsigned char>(size_t(kWidth) * kHeight * 4);
  // tjBufSize gives the worst-case JPEG size, which lets the encoder run with TJFLAG_NOREALLOC
  // into this fixed buffer.
  std::vector<unsigned char> Jpeg = std::vector<unsigned char>(tjBufSize(kWidth, kHeight, kSubsampling));

  void Run() {
    std::ifstream in(gInput.toStdString(), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The pitch is kWidth * 4 because the frame holds BGRA, 4 bytes per pixel.
    tjDecompress2(Decoder, reinterpret_cast<const unsigned char *>(bytes.data()), bytes.size(),
                  Frame.data(), kWidth, kWidth * 4, kHeight, TJPF_BGRA, 0);
    unsigned char *out = Jpeg.data();
    unsigned long size = Jpeg.size();
    // size goes in as the buffer's capacity and comes back as the bytes produced.
    tjCompress2(Encoder, Frame.data(), kWidth, kWidth * 4, kHeight, TJPF_BGRA, &out, &size,
                kSubsampling, kQuality, TJFLAG_NOREALLOC);
    std::ofstream(gFloorOutput.toStdString(), std::ios::binary)
        .write(reinterpret_cast<const char *>(out), std::streamsize(size));
  }
};

TFloor &Floor() {
  // Built on first use, so the handles and buffers are shared by the benchmark loop and the
  // comparison rounds.
  static TFloor floor;
  return floor;
}

void BM_LoadImageFileSaveImage(benchmark::State &state) {
  for (auto _ : state)
    LoadSave();
}
BENCHMARK(BM_LoadImageFileSaveImage)->Unit(benchmark::kMillisecond)->MinTime(3.0);

void BM_TurboJpegFloor(benchmark::State &state) {
  for (auto _ : state)
    Floor().Run();
}
BENCHMARK(BM_TurboJpegFloor)->Unit(benchmark::kMillisecond)->MinTime(3.0);

double CpuMilliseconds() {
  timespec t{};
  // Process CPU time sums all threads, so CPU time can exceed wall time when work runs in
  // parallel.
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

struct TTiming {
  double Wall, Cpu;
};

TTiming Measure(void (*run)()) {
  const double cpu = CpuMilliseconds();
  const auto start = std::chrono::steady_clock::now();
  run();
  return {std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count(),
          CpuMilliseconds() - cpu};
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  // The vector is copied, then sorted. For the 15 rounds, index 7 is the true middle.
  return v[v.size() / 2];
}

long StatusKiB(const char *field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind(field, 0) == 0)
      return std::stol(line.substr(std::string(field).size()));
  return -1;
}

// Peak resident memory added by one load+save: the high-water mark is reset first. Measured
// before anything else, while no released frame is kept for reuse.
double PeakMegabytesOfOneLoadSave() {
  // Writing 5 to clear_refs resets VmHWM to the current resident size, so the high-water mark read
  // afterwards covers only this load+save.
  std::ofstream("/proc/self/clear_refs") << "5";
  const long before = StatusKiB("VmRSS:");
  LoadSave();
  // For example, an RSS of 60 000 KiB before and an HWM of 200 000 KiB after gives about 136.7 MB.
  return double(StatusKiB("VmHWM:") - before) / 1024.0;
}

void PrintComparison(double peakMB) {
  constexpr int kRounds = 15;
  std::vector<double> oursWall, floorWall, oursCpu, floorCpu;
  // Alternating the two in each round exposes both to the same drift in clock speed or cache
  // state.
  for (int i = 0; i < kRounds; ++i) {
    const TTiming ours = Measure(LoadSave);
    const TTiming floor = Measure([] { Floor().Run(); });
    oursWall.push_back(ours.Wall);
    oursCpu.push_back(ours.Cpu);
    floorWall.push_back(floor.Wall);
    floorCpu.push_back(floor.Cpu);
  }
  // One decoded frame is 4000 × 3000 × 4 bytes, about 45.8 MB, the unit of the memory ratio.
  const double decodedMB = double(kWidth) * kHeight * 4 / (1024.0 * 1024.0);
  std::printf("\n12-megapixel JPEG with EXIF, %d alternating rounds (medians, wall / CPU):\n", kRounds);
  std::printf("  LoadImageFile + SaveImage   %8.1f ms / %6.1f ms\n", Median(oursWall), Median(oursCpu));
  std::printf("  TurboJPEG alone (floor)     %8.1f ms / %6.1f ms\n", Median(floorWall), Median(floorCpu));
  std::printf("  ratio to the floor          %8.3fx  / %6.3fx  (target 1.10x)\n",
              Median(oursWall) / Median(floorWall), Median(oursCpu) / Median(floorCpu));
  std::printf("  peak memory of one load+save %7.1f MB = %.2fx one decoded image of %.1f MB (target 3x)\n",
              peakMB, peakMB / decodedMB, decodedMB);
}

} // namespace

int main(int argc, char **argv) {
  QCoreApplication app(argc, argv);
  // The folder is removed when dir goes out of scope at the end of main.
  QTemporaryDir dir(QDir::currentPath() + QStringLiteral("/bench_load_save-XXXXXX"));
  gInput = dir.filePath("input.jpg");
  gOutput = dir.filePath("output.jpg");
  gFloorOutput = dir.filePath("floor.jpg");
  MakeInput();
  // This runs before any benchmark, so no earlier run has left freed frames to reuse.
  const double peakMB = PeakMegabytesOfOneLoadSave();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  PrintComparison(peakMB);
  benchmark::Shutdown();
  return 0;
}
