#pragma once
// What each vector width's batch kernels offer the dispatcher: one kernel per instruction, and
// fused kernels for an instruction whose value feeds the next one only. Internal to expr.
#include <cstddef>

#include "expr/program.h"

namespace expr {

using SingleKernel = double (*)(double* d, const double* a, const double* b, double k,
                                std::size_t n, bool check);
using PairKernel = double (*)(double* d, const double* a, const double* b, double k1,
                              const double* other, double k2, std::size_t n, bool check);

// The first steps that fuse: cheap arithmetic and the functions common in plotted curves.
inline constexpr Op kFusedFirst[] = {
    Op::Neg,  Op::Add,  Op::Sub,  Op::Mul,    Op::Div,  Op::AddK, Op::SubK, Op::KSub,
    Op::MulK, Op::DivK, Op::KDiv, Op::Square, Op::Cube, Op::Sin,  Op::Cos,  Op::Exp,
};
inline constexpr int kFusedFirstCount = sizeof kFusedFirst / sizeof kFusedFirst[0];

// The second steps, with the side the first one's value takes.
struct FusedSecond {
    Op op;
    int side;
};
inline constexpr FusedSecond kFusedSecond[] = {
    {Op::AddK, 0}, {Op::SubK, 0}, {Op::KSub, 0}, {Op::MulK, 0}, {Op::DivK, 0},
    {Op::KDiv, 0}, {Op::Add, 0},  {Op::Add, 1},  {Op::Sub, 0},  {Op::Sub, 1},
    {Op::Mul, 0},  {Op::Mul, 1},  {Op::Div, 0},  {Op::Div, 1},
};
inline constexpr int kFusedSecondCount = sizeof kFusedSecond / sizeof kFusedSecond[0];

struct BatchTable {
    SingleKernel single[kOpCount];
    PairKernel pair[kFusedFirstCount][kFusedSecondCount];
};

namespace sse2 {
const BatchTable& table();
}
namespace avx2 {
const BatchTable& table();
}
namespace avx512 {
const BatchTable& table();
}

} // namespace expr
