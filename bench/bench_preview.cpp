// The window's preview on a 12- and a 24-megapixel JPEG with a text-and-logo watermark, as a
// share of that photo's decode+encode floor:
//   first_preview: a fresh renderer (decode included) until the picture arrives;
//   redraw: a watermark setting changed, the decoded photo kept, until the picture arrives.
// The photos are made at start from a sample photo; the ratios of the medians are printed at
// the end, per photo size.
#include "app/preview/preview_renderer.h"
#include "core/config/folders.h"
#include "app/shell/window_process.h"
#include "core/config/process_setup.h"
#include "core/io/image_load.h"
#include "core/io/image_save.h"
#include "watermark/wmt_file.h"

#include "ratio_reporter.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <QDir>
#include <QEventLoop>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <map>

using namespace tessella;
using namespace tessella::app;

namespace {

QTemporaryDir gDir;
std::map<int, QString> gPhotos; // megapixels -> file
TWaterMarkItem gWatermark;

// A JPEG of about that many megapixels, scaled from a sample photo, with its EXIF.
QString MakePhoto(int megapixels, const QString &sample) {
  const IGPImage source = LoadImageFile(sample);
  if (!source) {
    std::fprintf(stderr, "bench_preview: cannot load the sample photo %s\n", qPrintable(sample));
    std::exit(1);
  }
  const double factor = std::sqrt(megapixels * 1e6 / (double(source->Width()) * source->Height()));
  IGPImage scaled = source->Clone();
  scaled->SetPixels(source->Pixels().scaled(int(source->Width() * factor), int(source->Height() * factor),
                                            Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
  scaled->RawFormat = TRawFormat::Jpeg;
  TSaveOption options;
  options.Quality = 90;
  const QString path = gDir.filePath(QStringLiteral("photo-%1mp.jpg").arg(megapixels));
  WriteOutput(path, EncodeOutput(scaled, options));
  return path;
}

void Wait(TPreviewRenderer &renderer, std::unique_ptr<TPreviewRequest> request) {
  QEventLoop loop;
  QObject::connect(&renderer, &TPreviewRenderer::Rendered, &loop, &QEventLoop::quit);
  renderer.Request(std::move(request));
  loop.exec();
}

std::unique_ptr<TPreviewRequest> Request(const QString &photo, float opaque) {
  auto request = std::make_unique<TPreviewRequest>();
  request->File = photo;
  request->Watermark = gWatermark;
  for (auto &text : request->Watermark.Texts)
    text->Opaque = opaque;
  return request;
}

void Floor(benchmark::State &state) {
  TSaveOption options;
  options.Quality = 85;
  for (auto _ : state)
    benchmark::DoNotOptimize(EncodeOutput(LoadImageFile(gPhotos[int(state.range(0))]), options));
}

void FirstPreview(benchmark::State &state) {
  for (auto _ : state) {
    TPreviewRenderer renderer;
    Wait(renderer, Request(gPhotos[int(state.range(0))], 0.8f));
  }
}

void Redraw(benchmark::State &state) {
  TPreviewRenderer renderer;
  const QString photo = gPhotos[int(state.range(0))];
  Wait(renderer, Request(photo, 0.8f));
  float opaque = 0.5f;
  for (auto _ : state) {
    opaque = opaque > 0.6f ? 0.5f : 0.7f; // a slider moved
    Wait(renderer, Request(photo, opaque));
  }
}

BENCHMARK(Floor)->Arg(12)->Arg(24)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(FirstPreview)->Arg(12)->Arg(24)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(Redraw)->Arg(12)->Arg(24)->Unit(benchmark::kMillisecond)->Repetitions(5);

} // namespace

int main(int argc, char **argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  SetUpWindowProcess(); // as the program does
  QApplication app(argc, argv);
  InitFolders();
  const QString source = QStringLiteral(TESSELLA_SOURCE_DIR "/resources/");
  LoadWatermarkFile(source + QStringLiteral("Settings/showcase.wmt"), QStringLiteral("showcase"), &gWatermark);
  for (int megapixels : {12, 24})
    gPhotos[megapixels] = MakePhoto(megapixels, source + QStringLiteral("samples/valley.jpg"));
  benchmark::Initialize(&argc, argv);
  // One ratio table per photo size: each size against its own floor.
  for (const char *size : {"/12", "/24"}) {
    TRatioReporter reporter(std::string("Floor") + size, std::string("the floor of the same photo"));
    const std::string filter = std::string(".*") + size + "/.*";
    benchmark::RunSpecifiedBenchmarks(&reporter, filter);
  }
  return 0;
}
