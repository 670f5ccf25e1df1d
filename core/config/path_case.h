#pragma once
// Paths are compared as the file system compares them: two names that differ only in letter
// case are two files on Linux, one on Windows and (by default) macOS.
#include <QtGlobal>

namespace tessella {

#if defined(Q_OS_WIN) || defined(Q_OS_DARWIN)
inline constexpr Qt::CaseSensitivity kPathCase = Qt::CaseInsensitive;
#else
inline constexpr Qt::CaseSensitivity kPathCase = Qt::CaseSensitive;
#endif

} // namespace tessella
