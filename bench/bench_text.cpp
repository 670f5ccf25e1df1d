// Drawing a line of camera details with an outline, as a watermark text: the whole styled
// rendering, and its outline stroke in one piece (as the painter strokes it) against word by
// word. Prints medians and their ratios to the stroke in one piece.
#include "core/raster/column_fill.h"
#include "core/raster/drawing.h"
#include "watermark/styled_text.h"

#include "bench_main.h"

#include <benchmark/benchmark.h>

using namespace tessella;

namespace {

const QString kLine = QStringLiteral("Bench B-7  ·  f/2.8  1/250  ISO 200  ·  2026-01-07 10:00");

QPainterPath LinePath() {
  QPainterPath path;
  path.addText(0, 40, MakeFont(QStringLiteral("DejaVu Sans"), 40, TFontUnit::Pixel, 0), kLine);
  return path;
}

QPen OutlinePen() {
  QPen pen(QColor(0, 0, 0, 179), 1.2);
  pen.setJoinStyle(Qt::RoundJoin);
  pen.setCapStyle(Qt::FlatCap);
  return pen;
}

template <class Stroke> void StrokeLine(benchmark::State &state, Stroke stroke) {
  const QPainterPath path = LinePath();
  QImage canvas(1400, 60, QImage::Format_ARGB32);
  for (auto _ : state) {
    QPainter painter(&canvas);
    SetHighQuality(painter);
    stroke(painter, path, OutlinePen());
  }
}

void StrokeInOnePiece(benchmark::State &state) {
  StrokeLine(state, [](QPainter &p, const QPainterPath &path, const QPen &pen) { p.strokePath(path, pen); });
}

void StrokeByWords(benchmark::State &state) { StrokeLine(state, StrokePathByColumns); }

void StyledLine(benchmark::State &state) {
  TTextStyle style;
  style.Family = QStringLiteral("DejaVu Sans");
  style.Size = 40;
  style.FG = RGBToColor(255, 255, 255);
  style.Outline = RGBToColor(0, 0, 0);
  style.OutlineW = 2;
  style.OutlineA = 0.7f;
  style.Shadow = RGBToColor(0, 0, 0);
  style.ShadowW = 3;
  style.ShadowA = 0.4f;
  for (auto _ : state)
    benchmark::DoNotOptimize(RenderStyledText(kLine, style));
}

BENCHMARK(StrokeInOnePiece)->Unit(benchmark::kMillisecond)->Repetitions(7);
BENCHMARK(StrokeByWords)->Unit(benchmark::kMillisecond)->Repetitions(7);
BENCHMARK(StyledLine)->Unit(benchmark::kMillisecond)->Repetitions(7);

} // namespace

int main(int argc, char **argv) {
  return RunRatioBenchmarks(argc, argv, {}, "StrokeInOnePiece", "the stroke in one piece");
}
