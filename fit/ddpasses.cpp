#include "fit/ddpasses.h"

namespace curve::ddpasses {

namespace {

// The levels as GCC names them; clang (the fuzz build) knows only the features, so there a level
// is the features these passes use.
#if defined(__clang__)
bool supportsV3() {
    return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma");
}
bool supportsV4() {
    return supportsV3() && __builtin_cpu_supports("avx512f") &&
           __builtin_cpu_supports("avx512dq") && __builtin_cpu_supports("avx512vl") &&
           __builtin_cpu_supports("avx512bw") && __builtin_cpu_supports("avx512cd");
}
#else
bool supportsV3() {
    return __builtin_cpu_supports("x86-64-v3");
}
bool supportsV4() {
    return __builtin_cpu_supports("x86-64-v4");
}
#endif

} // namespace

Width widest() {
    static const Width w = [] {
        __builtin_cpu_init();
        return supportsV4() ? Width::Avx512 : supportsV3() ? Width::Avx2 : Width::Sse2;
    }();
    return w;
}

const Passes& passes(Width w) {
    switch (w) {
    case Width::Avx512:
        return avx512::table();
    case Width::Avx2:
        return avx2::table();
    case Width::Sse2:
        break;
    }
    return sse2::table();
}

} // namespace curve::ddpasses
