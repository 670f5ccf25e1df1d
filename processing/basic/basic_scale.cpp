// Scale Image: resizes by a factor or to a requested size, keeping the aspect ratio and never
// enlarging when asked.
#include "core/base/errors.h"
#include "processing/basic/basic_items.h"
#include "processing/basic/basic_redraw.h"
#include "processing/param_keys.h"

#include <algorithm>
#include <cmath>

namespace tessella {

namespace {

constexpr TParamKey pScale{TrNoop("Scale")}, pPreferSize{TrNoop("WxH Prefer")},
    pKeepAspect{TrNoop("Keep Aspect")}, pReduceOnly{TrNoop("Reduce Only")};

} // namespace

TImageProcessScale::TImageProcessScale(QObject *AOwner) : TImageProcessBasicBase(AOwner) {
  DeclareItem(kName, {FloatParam(pScale, 1, 0.01, 20), IntParam(pWidth, 0, 0, 8192),
                      IntParam(pHeight, 0, 0, 8192), BoolParam(pPreferSize, true),
                      BoolParam(pKeepAspect, true), BoolParam(pReduceOnly, true)});
}

void TImageProcessScale::Execute() {
  if (!FSource)
    return;
  const int w = FSource->Width(), h = FSource->Height();
  const int width = ParamInt(pWidth), height = ParamInt(pHeight);
  double fx = ParamFloat(pScale), fy = fx;
  if (ParamBool(pPreferSize) && width > 0 && height > 0) {
    if (ParamBool(pKeepAspect)) {
      const double longest = std::max(width, height);
      fx = fy = h <= w ? longest / w : longest / h;
    } else {
      fx = double(width) / w;
      fy = double(height) / h;
    }
  }
  if (ParamBool(pReduceOnly)) {
    fx = std::min(fx, 1.0);
    fy = std::min(fy, 1.0);
  }
  // A reduction within the limits keeps at least one pixel a side rather than failing.
  const double least = fx > 0 && fy > 0 ? 1.0 : 0.0;
  const double newWidth = std::max(least, std::nearbyint(w * fx));
  const double newHeight = std::max(least, std::nearbyint(h * fy));
  if (!std::isfinite(newWidth) || !std::isfinite(newHeight) ||
      !IsAcceptableImageSize(int64_t(std::clamp(newWidth, -1.0, 1e9)),
                             int64_t(std::clamp(newHeight, -1.0, 1e9))))
    RaiseGPError(TGPStatus::InvalidParameter,
                 "scaled size " + std::to_string(newWidth) + " x " + std::to_string(newHeight));
  // Drawing scaled by the two factors from the origin resamples the whole source onto the
  // new canvas; the smooth scaler averages every source pixel when it reduces.
  auto dest = std::make_shared<TGPImage>(FSource->Pixels()
                                             .scaled(int(newWidth), int(newHeight),
                                                     Qt::IgnoreAspectRatio,
                                                     Qt::SmoothTransformation)
                                             .convertToFormat(QImage::Format_ARGB32));
  if (dest->IsEmpty())
    RaiseGPError(TGPStatus::OutOfMemory, "scaled image");
  CopyPropertyItems(*dest);
  FDest = dest;
}

} // namespace tessella
