#pragma once
// Writing files so that a failure never leaves a half-written file or destroys the original:
// the bytes go to a temporary file in the target folder, which is then renamed over the target.
#include <QByteArray>
#include <QString>
#include <functional>

namespace tessella {

// Writes the bytes atomically; raises ETessellaError naming the file when it cannot.
void WriteFileAtomically(const QString &path, const QByteArray &bytes);

// Lets a writer fill a temporary file in the target's folder (given its path), then renames it
// over the target. When the writer throws, the temporary file is removed and the target kept.
void ReplaceFileAtomically(const QString &path, const std::function<void(const QString &)> &writer);

} // namespace tessella
