#pragma once
// The SSE2 paths of the pixel loops. Each vector loop has a scalar tail that also does the whole
// row when TESSELLA_SSE2 is 0: on a target without SSE2, or in a build that asks for the scalar
// paths only (TESSELLA_NO_SIMD), so the equivalence tests can check them as well.
#if defined(__SSE2__) && !defined(TESSELLA_NO_SIMD)
#define TESSELLA_SSE2 1
#include <emmintrin.h>
#else
#define TESSELLA_SSE2 0
#endif
