/*
 * Escapes text one code point at a time over its UCS-4 form, so characters outside the BMP are
 * seen whole. EscapedText escapes backslashes as well; PrintableLine keeps them and returns UTF-8.
 */
#include "cli/escaped_text.h"

#include <QList>
#include <algorithm>
#include <array>

namespace tessella::cli {

namespace {

struct TShortEscape {
  char16_t Character;
  const char *Escape;
};
constexpr std::array kShortEscapes = {TShortEscape{u'\n', "\\n"}, TShortEscape{u'\r', "\\r"},
                                      TShortEscape{u'\t', "\\t"}, TShortEscape{u'\\', "\\\\"}};

bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

// Pads with zeros up to width; a longer value keeps all its digits.
QString Hex(char32_t c, int width) { return QString::number(uint(c), 16).toUpper().rightJustified(width, u'0'); }

QString Escaped(const QString &text, bool keepBackslashes) {
  QString out;
  out.reserve(text.size());
  for (const char32_t c : text.toUcs4()) {
    const auto shortEscape = std::find_if(kShortEscapes.begin(), kShortEscapes.end(),
                                          [c](const TShortEscape &e) { return e.Character == c; });
    if (keepBackslashes && c == u'\\')
      out += QLatin1Char('\\');
    else if (shortEscape != kShortEscapes.end())
      out += QLatin1String(shortEscape->Escape);
    else if (IsControl(c))
      out += QStringLiteral("\\x") + Hex(c, 2);
    else if (QChar::category(c) == QChar::Other_Format)
      out += QStringLiteral("\\u{") + Hex(c, 4) + QLatin1Char('}');
    else
      out += QString::fromUcs4(&c, 1);
  }
  return out;
}

} // namespace

QString EscapedText(const QString &text) { return Escaped(text, false); }

QByteArray PrintableLine(const QString &text) { return Escaped(text, true).toUtf8(); }

QByteArray PrintableLine(const char *utf8) { return PrintableLine(QString::fromUtf8(utf8)); }

} // namespace tessella::cli
