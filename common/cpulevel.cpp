#include "common/cpulevel.h"

namespace common {

namespace {

#if defined(__x86_64__)
// GCC names the levels; clang (the fuzz build) knows only features, so there a level is the
// features it adds that the suite's kernels use (every processor with AVX2 and FMA also has the
// level's F16C and MOVBE, which clang cannot ask for).
#if defined(__clang__)
bool supportsV3() {
    return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma") &&
           __builtin_cpu_supports("bmi") && __builtin_cpu_supports("bmi2");
}
bool supportsV4() {
    return supportsV3() && __builtin_cpu_supports("avx512f") &&
           __builtin_cpu_supports("avx512bw") && __builtin_cpu_supports("avx512cd") &&
           __builtin_cpu_supports("avx512dq") && __builtin_cpu_supports("avx512vl");
}
#else
bool supportsV3() {
    return __builtin_cpu_supports("x86-64-v3");
}
bool supportsV4() {
    return __builtin_cpu_supports("x86-64-v4");
}
#endif
#endif

} // namespace

CpuLevel cpuLevel() {
#if defined(__x86_64__)
    static const CpuLevel level = [] {
        __builtin_cpu_init();
        return supportsV4() ? CpuLevel::V4 : supportsV3() ? CpuLevel::V3 : CpuLevel::Baseline;
    }();
    return level;
#else
    return CpuLevel::Baseline;
#endif
}

} // namespace common
