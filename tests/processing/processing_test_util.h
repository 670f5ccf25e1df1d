#pragma once
// Helpers for the item tests: tiny images built pixel by pixel and items run once.
#include "core/raster/gp_image.h"
#include "processing/process_item.h"

#include <QString>
#include <initializer_list>
#include <utility>
#include <vector>

namespace testsupport {

// A W x H image whose pixels, row by row, are the given ARGB values.
inline tessella::IGPImage Pixels(int w, int h, const std::vector<uint32_t> &argb) {
  tessella::IGPImage image = tessella::CreateBitmap(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      image->ScanLine(y)[x] = argb[size_t(y * w + x)];
  return image;
}

// A W x H image where pixel (x, y) is opaque with red x, green y and blue 7.
inline tessella::IGPImage Coordinates(int w, int h) {
  std::vector<uint32_t> argb;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      argb.push_back(0xFF000000u | uint32_t(x) << 16 | uint32_t(y) << 8 | 7u);
  return Pixels(w, h, argb);
}

inline std::vector<uint32_t> AllPixels(const tessella::IGPImage &image) {
  std::vector<uint32_t> out;
  for (int y = 0; y < image->Height(); ++y)
    for (int x = 0; x < image->Width(); ++x)
      out.push_back(image->ConstScanLine(y)[x]);
  return out;
}

inline uint32_t PixelAt(const tessella::IGPImage &image, int x, int y) {
  return image->ConstScanLine(y)[x];
}

// Sets parameters by name and runs the item on the source; returns Dest.
inline tessella::IGPImage RunItem(tessella::TImageProcessItem &item,
                                  const tessella::IGPImage &source,
                                  std::initializer_list<std::pair<const char *, QVariant>> values = {}) {
  for (const auto &[name, value] : values)
    for (tessella::TIPAParamItem &p : item.GetParams())
      if (p.Name == QLatin1String(name))
        p.Value = value;
  item.SetSource(source);
  item.SetDest(nullptr);
  item.Execute();
  tessella::IGPImage dest = item.GetDest();
  item.SetSource(nullptr);
  item.SetDest(nullptr);
  return dest;
}

} // namespace testsupport
