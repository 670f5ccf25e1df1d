#pragma once
// Writing files so that a failure or an interruption never leaves a half-written file or
// destroys the original. Where the file system allows, the bytes go to an unnamed file in the
// target folder, which gets its name only when complete (nothing partial is ever visible, even
// when the process is killed); elsewhere to a named temporary file renamed over the target.
#include <QByteArray>
#include <QString>

namespace tessella {

// Writes the bytes atomically, keeping the permissions of a file being replaced (new files
// get rw-r--r--); raises ETessellaError naming the target and the system's reason when it
// cannot.
void WriteFileAtomically(const QString &path, const QByteArray &bytes);

} // namespace tessella
