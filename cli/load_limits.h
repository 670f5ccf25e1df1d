#pragma once
// What loading photos may cost: --max-pixels for every verb that loads photos, --memory-limit
// for the batch, which has several photos in flight.
#include "cli/cli_args.h"

#include <cstdint>

namespace tessella::cli {

TOptionDecl MaxPixelsOption();
TOptionDecl MemoryLimitOption();

// Sets the process-wide pixel limit from --max-pixels, when given.
void ApplyMaxPixels(const TCliArgs &parsed);

// --memory-limit in bytes; 0 when not given (the batch's default share of the machine).
int64_t MemoryLimit(const TCliArgs &parsed);

} // namespace tessella::cli
