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

// The AVX2 paths, taken at run time on processors that have AVX2 (the build itself assumes
// SSE2 only). They do the bulk of a row; the SSE2 and scalar paths do what is left.
#if TESSELLA_SSE2 && defined(__x86_64__) && defined(__GNUC__)
#define TESSELLA_AVX2 1
#include <immintrin.h>
#else
#define TESSELLA_AVX2 0
#endif
