#pragma once
// The start every engine benchmark shares: a GUI application on the offscreen platform (fonts
// work without a display), the program's folders, the benchmarks the command line selects, and
// their medians as ratios to a baseline's.
#include "core/config/folders.h"
#include "ratio_reporter.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <functional>
#include <string>

// The photo to measure: the one BENCH_PHOTO names, or the named sample photo of the source tree.
inline QString BenchPhoto(const char *sample) {
  return qEnvironmentVariable("BENCH_PHOTO", QStringLiteral(TESSELLA_SOURCE_DIR "/resources/samples/") +
                                                 QLatin1String(sample));
}

// setUp runs once the application and the folders are there, before the benchmarks.
inline int RunRatioBenchmarks(int argc, char **argv, const std::function<void()> &setUp, std::string baseline,
                              std::string title) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QGuiApplication app(argc, argv);
  tessella::InitFolders();
  if (setUp)
    setUp();
  benchmark::Initialize(&argc, argv);
  TRatioReporter reporter(std::move(baseline), std::move(title));
  benchmark::RunSpecifiedBenchmarks(&reporter);
  return 0;
}
