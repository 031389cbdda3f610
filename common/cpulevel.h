#pragma once
// The widest x86-64 level the processor runs, read once: the batch kernels of the expression
// language and the fit's passes are built for the x86-64-v3 (AVX2, FMA) and -v4 (AVX-512)
// levels and pick by it. Elsewhere than x86-64, the baseline.
namespace common {

enum class CpuLevel { Baseline, V3, V4 };
CpuLevel cpuLevel();

} // namespace common
