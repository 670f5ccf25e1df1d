#pragma once
// The error every image reader raises for a file it cannot load, and the check each makes
// before it allocates a picture.
#include "core/base/errors.h"

#include <QString>
#include <cstdint>

namespace tessella {

// Raises EGPError "cannot load "NAME": REASON" with the given status.
[[noreturn]] void FailLoad(const QString &name, const QString &reason,
                           TGPStatus status = TGPStatus::UnknownImageFormat);

// Refuses a file whose declared size has no pixels (a side of 0 or less) or is larger than
// the pixel limit, before its pixels are allocated.
void CheckImageSize(const QString &name, int64_t width, int64_t height);

// The same, and then the picture's decoding (bytesPerPixel: what the reader holds per pixel at
// its peak) claimed from the memory budget of the claim open on this thread, waiting there for
// room while other photos are in flight; raises when it alone exceeds the budget. Called once
// per picture, where it is about to be decoded.
constexpr int64_t kDecodedBytesPerPixel = 4; // the 32-bit ARGB picture
void AdmitDecodedSize(const QString &name, int64_t width, int64_t height,
                      int64_t bytesPerPixel = kDecodedBytesPerPixel);

} // namespace tessella
