#pragma once
// The error every image reader raises for a file it cannot load.
#include "core/base/errors.h"

#include <QString>
#include <cstdint>

namespace tessella {

// Raises EGPError "cannot load "NAME": REASON" with the given status.
[[noreturn]] void FailLoad(const QString &name, const QString &reason,
                           TGPStatus status = TGPStatus::UnknownImageFormat);

// Refuses a file whose declared size has no pixels (a side of 0 or less) or is larger than
// any accepted bitmap, before its pixels are allocated.
void CheckImageSize(const QString &name, int64_t width, int64_t height);

} // namespace tessella
