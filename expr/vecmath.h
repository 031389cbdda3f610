#pragma once
// Tells the compiler that the C library's vector variants (glibc libmvec) of these functions
// exist, so that `#pragma omp simd` loops call them without -ffast-math. Include it only in
// files compiled with -fopenmp-simd -fno-math-errno, and link libmvec.
#include <cmath>

extern "C" {
#pragma omp declare simd notinbranch
double sin(double) noexcept;
#pragma omp declare simd notinbranch
double cos(double) noexcept;
#pragma omp declare simd notinbranch
double tan(double) noexcept;
#pragma omp declare simd notinbranch
double log(double) noexcept;
#pragma omp declare simd notinbranch
double log10(double) noexcept;
#pragma omp declare simd notinbranch
double exp(double) noexcept;
#pragma omp declare simd notinbranch
double pow(double, double) noexcept;
}
