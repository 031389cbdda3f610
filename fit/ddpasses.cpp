#include "fit/ddpasses.h"

#include "common/cpulevel.h"

namespace curve::ddpasses {

Width widest() {
    switch (common::cpuLevel()) {
    case common::CpuLevel::V4:
        return Width::Avx512;
    case common::CpuLevel::V3:
        return Width::Avx2;
    case common::CpuLevel::Baseline:
        break;
    }
    return Width::Sse2;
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
