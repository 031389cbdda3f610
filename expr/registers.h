#pragma once
// The registers of one evaluation: on the stack for a typical program, on the heap for a long
// one. Internal to expr (the reference interpreter, the derivative and the threaded steps).
#include <cstddef>
#include <vector>

namespace expr {

// Registers an evaluation keeps on the stack; programs with more use the heap (the plain
// interpreter, the derivative) or are not given steps (the threaded interpreter).
inline constexpr std::size_t kInlineRegisters = 32;

template <class T> class Registers {
  public:
    explicit Registers(std::size_t count) {
        if (count > kInlineRegisters) {
            heap_.resize(count);
            r_ = heap_.data();
        }
    }
    Registers(const Registers&) = delete;
    Registers& operator=(const Registers&) = delete;
    // Taken once into a local pointer, which the compiler keeps in a machine register.
    T* data() { return r_; }

  private:
    T local_[kInlineRegisters];
    std::vector<T> heap_;
    T* r_ = local_;
};

} // namespace expr
