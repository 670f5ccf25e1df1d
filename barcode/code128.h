#pragma once
// Code 128 (ISO/IEC 15417) in set A, B or C, or with the sets chosen automatically.
#include "barcode/barcode_types.h"

#include <vector>

namespace tessella {

// The symbol values of the request: start, data and code changes, check character (the stop
// symbol is not included). Raises the EC128 errors.
std::vector<int> Code128SymbolValues(const TBarCodeParams1D &params);

// The eleven-module pattern of a symbol value (0 to 105).
QString Code128SymbolPattern(int value);

} // namespace tessella
