#include "watermark/widget_markup.h"

#include "core/base/bool_text.h"
#include "core/base/errors.h"
#include "core/base/translate.h"

#include <QDomDocument>
#include <QDomElement>
#include <QDomNamedNodeMap>
#include <QXmlStreamReader>

namespace tessella {

namespace {

constexpr int kMaxMarkupDepth = 32; // the wrapper, the widget and a tag left inside need three

// Refuses markup nested deeper than the fixed limit before a tree is built: the document
// parser's time and its recursive clean-up grow with the depth. A streaming read costs one pass;
// errors are left to the document parser, which reports them.
void CheckDepth(const QString &xml) {
  QXmlStreamReader reader(xml);
  int depth = 0;
  while (!reader.atEnd()) {
    const QXmlStreamReader::TokenType token = reader.readNext();
    if (token == QXmlStreamReader::StartElement && ++depth > kMaxMarkupDepth)
      throw ETessellaError(
          Tr("Widget markup is nested deeper than %1 elements").arg(kMaxMarkupDepth).toStdString());
    if (token == QXmlStreamReader::EndElement)
      --depth;
  }
}

int ToIntOr(const QString &text, int def) {
  bool ok = false;
  const int v = text.trimmed().toInt(&ok);
  return ok ? v : def;
}

// The markup's flags: the words every Boolean takes, and any whole number, as the macro menu
// writes them ("-1" for true) and saved watermarks hold them.
bool MarkupBool(const QString &value) {
  if (const std::optional<bool> flag = TextToBool(value))
    return *flag;
  bool ok = false;
  const long long number = value.trimmed().toLongLong(&ok);
  if (!ok)
    throw ETessellaError(Tr("'%1' is not a valid boolean value").arg(value).toStdString());
  return number != 0;
}

QDomDocument ParseWrapped(const QString &text) {
  const QString xml = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<widgets>\n") + text +
                      QStringLiteral("\n</widgets>");
  CheckDepth(xml);
  QDomDocument doc;
  QString message;
  int line = 0, column = 0;
  if (!doc.setContent(xml, &message, &line, &column))
    throw ETessellaError(Tr("Widget markup is not well-formed XML: %1 (line %2, column %3)")
                             .arg(message)
                             .arg(line - 2)
                             .arg(column)
                             .toStdString());
  if (!doc.doctype().name().isEmpty())
    throw ETessellaError(Tr("Widget markup may not declare a document type").toStdString());
  return doc;
}

void ApplyAttribute(const QString &name, const QString &value, TWidget &w) {
  const auto is = [&](const char *n) { return name.compare(QLatin1String(n), Qt::CaseInsensitive) == 0; };
  if (is("type"))
    w.Widget = value;
  else if (is("encode"))
    w.Encode = value;
  else if (is("width"))
    w.Width = ToIntOr(value, 150);
  else if (is("height"))
    w.Height = ToIntOr(value, 150);
  else if (is("labeled"))
    w.Labeled = MarkupBool(value);
  else if (is("framesize"))
    w.FrameSize = ToIntOr(value, 0);
  else if (is("ecc"))
    w.Ecc = value;
}

} // namespace

bool ParseWidget(const QString &text, TWidget &widget) {
  if (!text.toLower().contains(QLatin1String("</widget>")))
    return false;
  const QDomDocument doc = ParseWrapped(text);
  const QDomNodeList elements = doc.elementsByTagName(QStringLiteral("widget"));
  if (elements.size() != 1 || !elements.at(0).hasChildNodes())
    return false;
  const QDomElement element = elements.at(0).toElement();
  const QDomNode first = element.firstChild();
  TWidget parsed;
  const QString value = first.nodeValue();
  parsed.Data = !value.isEmpty() ? value
                                 : QStringLiteral("<%1/>").arg(first.localName().isEmpty() ? first.nodeName()
                                                                                           : first.localName());
  const QDomNamedNodeMap attributes = element.attributes();
  for (int i = 0; i < attributes.size(); ++i) {
    const QDomAttr attr = attributes.item(i).toAttr();
    ApplyAttribute(attr.name(), attr.value(), parsed);
  }
  widget = parsed;
  return true;
}

} // namespace tessella
