/*
 * Builds the file dialog's filter string. In each translated entry, %1 is filled with every
 * readable pattern and %2 with the camera-raw ones. The bracketed semicolon list is then rewritten
 * with spaces, and the entries are joined with ";;".
 */
#include "app/shell/picture_filter.h"

#include "core/base/translate.h"
#include "core/io/image_format.h"

#include <QStringList>

namespace tessella::app {

namespace {

// The first entry lists every readable extension (filled in from the loader's table).
constexpr const char *kPictureFilters[] = {
    TrNoop("All Supported File (%1)"),       TrNoop("JPEG File (*.jpg;*.jpeg;*.jpe)"),
    TrNoop("PNG File(*.png)"),               TrNoop("Bitmap File (*.bmp)"),
    TrNoop("TIFF File (*.tif;*.tiff)"),      TrNoop("WebP File (*.webp)"),
    TrNoop("HEIF File (*.heic;*.heif;*.avif)"), TrNoop("Camera Raw File (%2)")};

// Only readable extensions that count as raw are kept, each prefixed with an asterisk and joined
// with semicolons.
QString RawPatterns() {
  QStringList patterns;
  for (const QString &extension : ReadableExtensions())
    if (IsRawExtension(extension))
      patterns << QLatin1Char('*') + extension;
  return patterns.join(QLatin1Char(';'));
}

} // namespace

QString PictureFilter() {
  QStringList filters;
  for (const char *filter : kPictureFilters) {
    QString text = Tr(filter);
    text.replace(QLatin1String("%1"), ReadableImageFilter()).replace(QLatin1String("%2"), RawPatterns());
    // The last opening bracket marks the patterns, and chopped(1) drops the closing one. So "PNG
    // File(*.png)" becomes "PNG File (*.png)", and "*.jpg;*.jpeg" becomes "*.jpg *.jpeg".
    const qsizetype open = text.lastIndexOf(QLatin1Char('('));
    if (open >= 0)
      text = text.left(open).trimmed() + QStringLiteral(" (") +
             text.mid(open + 1).chopped(1).replace(QLatin1Char(';'), QLatin1Char(' ')) +
             QLatin1Char(')');
    filters << text;
  }
  return filters.join(QStringLiteral(";;"));
}

} // namespace tessella::app
