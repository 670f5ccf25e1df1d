#include "core/base/bool_text.h"

#include "core/base/translate.h"

namespace tessella {

namespace {

struct TBoolWord {
  const char *Word;
  bool Value;
};
constexpr TBoolWord kBoolWords[] = {{"1", true}, {"0", false}, {"true", true}, {"false", false}};

} // namespace

std::optional<bool> TextToBool(const QString &text) {
  const QString word = text.trimmed();
  for (const TBoolWord &w : kBoolWords)
    if (word.compare(QLatin1String(w.Word), Qt::CaseInsensitive) == 0)
      return w.Value;
  return std::nullopt;
}

QString NotABoolMessage(const QString &key, const QString &text) {
  return Tr("%1 takes 1, 0, true or false, not \"%2\"").arg(key, text);
}

} // namespace tessella
