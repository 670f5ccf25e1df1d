/*
 * Resolves calendar template names to files over the search folders and checks each file as XML.
 * The whole file is streamed through QXmlStreamReader, and any DTD aborts at once. Unreadable or
 * malformed files raise ETessellaError naming the path. Nothing parsed is kept.
 */
#include "processing/widgets/calendar_template.h"

#include "core/base/errors.h"
#include "core/base/translate.h"
#include "core/config/folders.h"
#include "core/config/locate_resource.h"

#include <QFile>
#include <QXmlStreamReader>

namespace tessella {

namespace {

[[noreturn]] void RaiseTemplateError(const QString &message) {
  throw ETessellaError(message.toStdString());
}

} // namespace

QString LocateCalendarTemplate(const QString &name) {
  return LocateResourceFile(name, AppFolders().SearchFolders);
}

void ParseCalendarTemplate(const QString &path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    RaiseTemplateError(Tr("Cannot read the calendar template \"%1\": %2").arg(path, file.errorString()));
  QXmlStreamReader reader(&file);
  // Reading through to the end is what performs the well-formedness check. hasError afterwards
  // reports the first fault, with its position.
  while (!reader.atEnd()) {
    // Refused before anything it declares is used.
    if (reader.readNext() == QXmlStreamReader::DTD)
      RaiseTemplateError(
          Tr("The calendar template \"%1\" declares a document type, which templates may not have")
              .arg(path));
  }
  if (reader.hasError())
    RaiseTemplateError(Tr("The calendar template \"%1\" is not well-formed XML: %2 (line %3, column %4)")
                           .arg(path, reader.errorString())
                           .arg(reader.lineNumber())
                           .arg(reader.columnNumber()));
}

void ReadCalendarTemplate(const QString &name) {
  const QString path = LocateCalendarTemplate(name);
  if (!path.isEmpty())
    ParseCalendarTemplate(path);
}

} // namespace tessella
