// Marks the functions between ZAV_AVX2_BEGIN and ZAV_AVX2_END as built for
// AVX2, in both compilers the tree is built with (g++ for the program,
// clang for the fuzz harnesses). Only the marked functions get AVX2 code:
// inline functions from other headers stay plain, so nothing that another
// file may call is built for a processor it might not run on.
#pragma once

#if defined(__clang__)
#define ZAV_AVX2_BEGIN _Pragma("clang attribute push(__attribute__((target(\"avx2\"))), apply_to = function)")
#define ZAV_AVX2_END _Pragma("clang attribute pop")
#else
#define ZAV_AVX2_BEGIN _Pragma("GCC push_options") _Pragma("GCC target(\"avx2\")")
#define ZAV_AVX2_END _Pragma("GCC pop_options")
#endif
