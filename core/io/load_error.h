#pragma once
// The error every image reader raises for a file it cannot load.
#include "core/base/errors.h"

#include <QString>

namespace tessella {

// Raises EGPError "cannot load "NAME": REASON" with the given status.
[[noreturn]] void FailLoad(const QString &name, const QString &reason,
                           TGPStatus status = TGPStatus::UnknownImageFormat);

} // namespace tessella
