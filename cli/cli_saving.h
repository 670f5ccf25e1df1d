#pragma once
// How a verb that writes one file names it and treats an existing one: the format comes from
// OUT's extension unless one is chosen; an existing OUT is replaced with --overwrite or a yes on
// the terminal, otherwise kept, and the verb fails (it produced nothing).
#include "core/io/image_save.h"

namespace tessella::cli {

// OUT as the options' target, written as named in the format its extension names. Raises
// ECliUsage for an extension no format this program writes has.
void TakeOutputPath(const QString &out, TSaveOption &options);

// Decides where the verb's image goes before any work: the file the options name, its folder
// made. Raises ETessellaError with the reason when the name is refused or an existing file is
// kept.
QString PlanVerbOutput(const QString &source, const TSaveOption &options);

// Encodes the image by the options, writes it to the planned path and prints the path.
void WriteVerbImage(const QString &path, const IGPImage &image, const TSaveOption &options);

// Whether the verb may write path: it does not exist, overwrite is set, or the terminal says
// yes; otherwise the notice is printed.
bool MayWrite(const char *verb, const QString &path, bool overwrite);

} // namespace tessella::cli
