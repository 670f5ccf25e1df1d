#pragma once
// A frame file or frame that cannot be used: truncated, oversized, or with pieces or a window
// that do not fit. The frame picker skips such a file; in a chain the frame item fails.
#include "core/base/errors.h"

#include <QString>

namespace tessella {

class EFrameError : public ETessellaError {
public:
  explicit EFrameError(const QString &message) : ETessellaError(message.toStdString()) {}
};

// Raises EFrameError with the translated "The frame file "name" is damaged: detail".
[[noreturn]] void RaiseDamagedFrameFile(const QString &fileName, const QString &detail);

} // namespace tessella
