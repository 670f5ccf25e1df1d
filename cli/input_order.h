#pragma once
// The order a batch takes its photos in (--sort): as given, by file name, or by the date the
// photo was taken and then by name. Counters (<000/>) and the progress follow it.
#include "cli/cli_args.h"
#include "cli/input_paths.h"

#include <vector>

namespace tessella::cli {

enum class TInputOrder { Given, Name, Date };

// --sort for a verb's option list.
TOptionDecl SortOptionDecl();
// The order --sort names; Given without it. Raises ECliUsage for another word.
TInputOrder ParsedInputOrder(const TCliArgs &parsed);

// Sorts the files by the order: by file name (then by path, so equal names keep one order), or by
// the date taken (EXIF DateTimeOriginal; a photo without one by its file's modification time, as
// the date tags date it) and then as by name. Given leaves them as they are.
void SortInputs(std::vector<TInputFile> &files, TInputOrder order);

} // namespace tessella::cli
