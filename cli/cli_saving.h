#pragma once
// How a verb that writes one file treats an existing one: replaced with --overwrite or a yes
// on the terminal, otherwise kept with a notice (no terminal, no question).
#include "core/io/image_save.h"

namespace tessella::cli {

// Saves the verb's image by the options; prints the file written, or that an existing one was
// kept. Raises ETessellaError with the reason when the name is refused.
void SaveVerbImage(const char *verb, const IGPImage &image, const QString &source, const TSaveOption &options);

// Whether the verb may write path: it does not exist, overwrite is set, or the terminal says
// yes; otherwise the notice is printed.
bool MayWrite(const char *verb, const QString &path, bool overwrite);

} // namespace tessella::cli
