#include "core/base/translate.h"

#include <QFile>
#include <clocale>
#include <libintl.h>

namespace tessella {

namespace {
constexpr const char *kDomain = "tessella";
}

void InitTranslation(const QString &localeFolder) {
  std::setlocale(LC_MESSAGES, "");
  bindtextdomain(kDomain, QFile::encodeName(localeFolder).constData());
  bind_textdomain_codeset(kDomain, "UTF-8");
}

QString Tr(const char *english) {
  if (!english || !*english)
    return QString::fromUtf8(english ? english : "");
  return QString::fromUtf8(dgettext(kDomain, english));
}

QString Tr(const QString &english) {
  const QByteArray key = english.toUtf8();
  return Tr(key.constData());
}

} // namespace tessella
