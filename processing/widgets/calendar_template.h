#pragma once
// The calendar's templates: the style ("default.css") and the layout ("default.html") are both
// XML documents, found over the program's search folders.
#include <QString>

namespace tessella {

// The full path of the template name over the search folders (the Calendars folder among them),
// or an empty string when no such file exists.
QString LocateCalendarTemplate(const QString &name);

// Parses the file as an XML document and discards it. Raises ETessellaError, naming the file,
// when it cannot be read, is not well-formed (line and column given) or declares a document
// type: templates have no DTD, so no entity is ever declared or fetched from outside.
void ParseCalendarTemplate(const QString &path);

// Locates the template and parses it; a name that resolves to no file is skipped.
void ReadCalendarTemplate(const QString &name);

} // namespace tessella
