// Batch evaluation: the program's instructions run one pass each over the whole batch (two
// instructions in one pass where the first one's value feeds only the second), with kernels
// compiled for the processor's vector width (batch_kernels.h). Faults are found by letting
// non-finite values poison a check sum: the result's, and those of values that a division could
// turn finite again; no per-value branch is needed.
#include "common/cpulevel.h"
#include "expr/batch_table.h"
#include "expr/program.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace expr {

struct BatchPlan {
    struct Step {
        bool fused;
        int single;        // kernel index (an Op) when not fused
        int first, second; // pair kernel indices when fused
        std::uint16_t dst, a, b, other;
        double k1, k2;
        bool check;
    };
    const Program* program;
    std::vector<Step> steps;
};

void Workspace::Free::operator()(double* p) const {
    std::free(p);
}

namespace {

constexpr std::size_t kBatch = Program::batchSize;

int fusedFirstIndex(Op op) {
    for (int i = 0; i < kFusedFirstCount; ++i)
        if (kFusedFirst[i] == op) return i;
    return -1;
}

int fusedSecondIndex(Op op, int side) {
    for (int i = 0; i < kFusedSecondCount; ++i)
        if (kFusedSecond[i].op == op && kFusedSecond[i].side == side) return i;
    return -1;
}

// Whether an instruction can turn a non-finite operand into a finite value (1/inf is 0,
// exp(-inf) is 0, 2^-inf is 0): its operands' faults would be lost without a check.
bool hides(Op op) {
    switch (op) {
    case Op::Div:
    case Op::KDiv:
    case Op::DivK:
    case Op::Pow:
    case Op::PowK:
    case Op::KPow:
    case Op::Exp:
        return true;
    default:
        return false;
    }
}

// Whether register r is read by any instruction from `from` on (before or after a rewrite:
// reads are counted either way, which only keeps a value longer than needed).
bool readFrom(std::span<const Instr> code, std::size_t from, std::uint16_t r) {
    for (std::size_t j = from; j < code.size(); ++j) {
        const Instr& in = code[j];
        if (in.op == Op::Const) continue;
        if (in.a == r || (isBinary(in.op) && in.b == r)) return true;
        if (in.dst == r) return false; // overwritten before any further read
    }
    return false;
}

} // namespace

Workspace::Workspace(const Program& program) {
    std::size_t bytes = program.registerCount() * Program::batchSize * sizeof(double);
    data_.reset(static_cast<double*>(std::aligned_alloc(64, bytes)));
    if (!data_) throw std::bad_alloc();
    plan_ = std::make_unique<BatchPlan>();
    plan_->program = &program;
    const std::span<const Instr> code = program.code();
    // A value is checked when an instruction that could hide its fault reads it; the result
    // register is checked at the end of every batch.
    auto checked = [&](std::size_t i) {
        const std::uint16_t r = code[i].dst;
        for (std::size_t j = i + 1; j < code.size(); ++j) {
            const Instr& in = code[j];
            const bool reads = in.op != Op::Const && (in.a == r || (isBinary(in.op) && in.b == r));
            if (reads && hides(in.op)) return true;
            if (in.dst == r && !reads) break;
        }
        return false;
    };
    for (std::size_t i = 0; i < code.size(); ++i) {
        const Instr& in = code[i];
        BatchPlan::Step s{
            false, static_cast<int>(in.op), -1, -1, in.dst, in.a, in.b, 0, in.k, 0, checked(i)};
        // Fuse with the next instruction when it reads this value once and nothing later does.
        if (i + 1 < code.size() && in.dst != 0) {
            const Instr& nx = code[i + 1];
            const int first = fusedFirstIndex(in.op);
            const bool leftUse = nx.a == in.dst, rightUse = isBinary(nx.op) && nx.b == in.dst;
            const int side = leftUse && !rightUse ? 0 : rightUse && !leftUse ? 1 : -1;
            const int second = side < 0 ? -1 : fusedSecondIndex(nx.op, side);
            const bool deadAfter = nx.dst == in.dst || !readFrom(code, i + 2, in.dst);
            if (first >= 0 && second >= 0 && deadAfter) {
                s.fused = true;
                s.first = first;
                s.second = second;
                s.dst = nx.dst;
                s.other = side == 0 ? nx.b : nx.a;
                s.k2 = nx.k;
                s.check = checked(i + 1);
                ++i;
            }
        }
        plan_->steps.push_back(s);
    }
}

Workspace::~Workspace() = default;
Workspace::Workspace(Workspace&&) noexcept = default;
Workspace& Workspace::operator=(Workspace&&) noexcept = default;

namespace {

struct Dispatch {
    VectorWidth best = VectorWidth::Sse2;
    VectorWidth current = VectorWidth::Sse2;
    const BatchTable* table = nullptr;
    Dispatch() {
        // The kernels are built for the x86-64-v3 and -v4 levels.
        const common::CpuLevel level = common::cpuLevel();
        if (level == common::CpuLevel::V4)
            best = VectorWidth::Avx512;
        else if (level == common::CpuLevel::V3)
            best = VectorWidth::Avx2;
        use(best);
    }
    void use(VectorWidth w) {
        current = w;
        table = w == VectorWidth::Avx512 ? &avx512::table()
                : w == VectorWidth::Avx2 ? &avx2::table()
                                         : &sse2::table();
    }
};

Dispatch& dispatch() {
    static Dispatch d;
    return d;
}

} // namespace

VectorWidth bestVectorWidth() {
    return dispatch().best;
}

VectorWidth vectorWidth() {
    return dispatch().current;
}

bool setVectorWidth(VectorWidth w) {
    if (static_cast<int>(w) > static_cast<int>(dispatch().best)) return false;
    dispatch().use(w);
    return true;
}

bool Program::evaluateBatch(const double* x, double* out, std::size_t n, Workspace& ws) const {
    n = std::min(n, kBatch);
    if (variables_ > 1) return false; // the batch registers hold x alone
    if (resultKind_ == ResultKind::Constant) {
        std::fill(out, out + n, constant_);
        return true;
    }
    if (resultKind_ == ResultKind::X) {
        if (out != x) std::copy(x, x + n, out);
        return true;
    }
    const BatchPlan* plan = ws.plan();
    if (!plan || plan->program != this) return false; // a workspace made for another program
    const BatchTable& t = *dispatch().table;
    auto src = [&](std::uint16_t r) -> const double* { return r == 0 ? x : ws.reg(r); };
    double poison = 0;
    const std::size_t last = plan->steps.size() - 1;
    for (std::size_t i = 0; i <= last; ++i) {
        const BatchPlan::Step& s = plan->steps[i];
        // The last step writes the result straight into out (each step is element-wise, so
        // out may be x itself), and checks it.
        const bool final = i == last && s.dst == result_;
        double* d = final ? out : ws.reg(s.dst);
        const bool check = s.check || final;
        if (s.fused)
            poison += t.pair[s.first][s.second](d, src(s.a), src(s.b), s.k1, src(s.other), s.k2, n,
                                                check);
        else
            poison += t.single[s.single](d, src(s.a), src(s.b), s.k1, n, check);
        if (i == last && !final) {
            const double* result = ws.reg(result_);
            poison += t.single[static_cast<int>(Op::CopyX)](out, result, result, 0, n, true);
        }
    }
    return poison == 0;
}

} // namespace expr
