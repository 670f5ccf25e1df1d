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
// made, and that a file can be created there. Raises ETessellaError with the reason when the
// name is refused, names a folder, the folder takes no new file, or an existing file is kept.
TSaveOutcome PlanVerbOutput(const QString &source, const TSaveOption &options);

// Encodes the image by the options, writes it to the planned path and prints the path. Raises
// ETessellaError when another process wrote a new output meanwhile (it is kept).
void WriteVerbImage(const TSaveOutcome &plan, const IGPImage &image, const TSaveOption &options);

// Whether the verb may write path: it does not exist, overwrite is set, or the terminal says
// yes; otherwise the notice is printed.
bool MayWrite(const char *verb, const QString &path, bool overwrite);

// A saved file's name (a watermark's, a chain's) becomes a file name and a line of a list: it
// must be a plain, visible name, not empty, not starting with "." and without control
// characters; withFolder also takes a path whose last part is such a name. Raises ECliUsage
// naming what (a "watermark", a "chain") it cannot name.
void RequireUsableName(const QString &name, const char *what, bool withFolder);

} // namespace tessella::cli
