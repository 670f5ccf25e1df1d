// Feeds arbitrary text to the widget markup parser and renders whatever widget it accepts.
#include "fuzz_world.h"
#include "watermark/render_widget.h"
#include "watermark/widget_markup.h"

#include <cstddef>
#include <cstdint>

using namespace tessella;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
  fuzzworld::Tolerate([&] {
    TWidget widget;
    if (ParseWidget(text, widget))
      RenderWidget(widget, TTextStyle{});
  });
  return 0;
}
