#include "core/io/library_messages.h"

#include <QtGlobal>
#include <tiffio.h>

#include <cstdarg>
#include <cstdio>
#include <mutex>

namespace tessella {

namespace {

thread_local TLibraryMessages *tCatcher = nullptr;

// Where the messages went before: used on threads without a catcher.
TIFFErrorHandler gTiffErrors = nullptr;
TIFFErrorHandler gTiffWarnings = nullptr;
QtMessageHandler gQtMessages = nullptr;

QString Formatted(const char *format, va_list args) {
  char text[512];
  std::vsnprintf(text, sizeof text, format, args);
  return QString::fromUtf8(text);
}

// libtiff names a module (a routine, or the name the reader opened the file under) before
// each message: only the message means anything to the user.
void CatchTiffError(const char *module, const char *format, va_list args) {
  if (tCatcher)
    tCatcher->Add(Formatted(format, args), true);
  else if (gTiffErrors)
    gTiffErrors(module, format, args);
}

void CatchTiffWarning(const char *module, const char *format, va_list args) {
  if (tCatcher)
    tCatcher->Add(Formatted(format, args), false);
  else if (gTiffWarnings)
    gTiffWarnings(module, format, args);
}

void CatchQtMessage(QtMsgType type, const QMessageLogContext &context, const QString &message) {
  if (tCatcher && type != QtFatalMsg)
    tCatcher->Add(message, type == QtCriticalMsg);
  else if (gQtMessages)
    gQtMessages(type, context, message);
}

void InstallHandlers() {
  static std::once_flag once;
  std::call_once(once, [] {
    gTiffErrors = TIFFSetErrorHandler(CatchTiffError);
    gTiffWarnings = TIFFSetWarningHandler(CatchTiffWarning);
    gQtMessages = qInstallMessageHandler(CatchQtMessage);
  });
}

} // namespace

TLibraryMessages::TLibraryMessages() : FOuter(tCatcher) {
  InstallHandlers();
  tCatcher = this;
}

TLibraryMessages::~TLibraryMessages() { tCatcher = FOuter; }

void TLibraryMessages::Add(const QString &message, bool error) {
  // Messages may quote bytes of the file; a zero byte would end the error's text where it stands.
  (error ? FLastError : FLastWarning) = message.trimmed().replace(QChar(0), QStringLiteral("\\x00"));
}

QString TLibraryMessages::Explained(const QString &reason) const {
  const QString &said = FLastError.isEmpty() ? FLastWarning : FLastError;
  return said.isEmpty() ? reason : QStringLiteral("%1 (%2)").arg(reason, said);
}

} // namespace tessella
