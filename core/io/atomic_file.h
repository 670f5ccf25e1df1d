#pragma once
// Writing files so that a failure or an interruption never leaves a half-written file or
// destroys the original. Where the file system allows, the bytes go to an unnamed file in the
// target folder, which gets its name only when complete (nothing partial is ever visible, even
// when the process is killed); elsewhere to a named temporary file ".NAME.XXXXXX.tmp" renamed
// over the target.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <chrono>

namespace tessella {

// Writes the bytes atomically, keeping the permissions of a file being replaced (new files
// get rw-r--r--); raises ETessellaError naming the target and the system's reason when it
// cannot.
void WriteFileAtomically(const QString &path, const QByteArray &bytes);

// The same for a file that must not replace another: the complete file gets the name only if
// no file has it at that moment (another process writing the same folder), so the check and the
// naming cannot be apart. False when the name was taken: nothing is written and nothing is
// left behind.
bool CreateFileAtomically(const QString &path, const QByteArray &bytes);

// A named temporary lives from its last write to the rename that follows it at once, so one
// that nobody has written for this long belongs to a writer that was killed in between; a
// writer still at work elsewhere (another process, another machine on a shared folder) never
// leaves one this old.
inline constexpr std::chrono::seconds kStaleTemporaryAge{10 * 60};

// Removes the temporaries of this writer (by their exact name pattern, regular files of this
// user) that were last written longer ago than age; the paths removed.
QStringList RemoveStaleTemporaries(const QString &folder, std::chrono::seconds age = kStaleTemporaryAge);

} // namespace tessella
