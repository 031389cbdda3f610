#pragma once
// The curve-fit benchmarks' data: an exchange file of n noisy points of a cubic, as a measured
// series would look, with the order to fit; the same points whichever benchmark writes it.
#include <cstdio>
#include <fstream>
#include <random>
#include <string>

namespace bench {

inline void writeCubicFile(const std::string& path, long n, int order) {
    std::mt19937_64 rng(1);
    std::uniform_real_distribution<double> ux(-10, 10);
    std::normal_distribution<double> noise(0, 20);
    std::ofstream f(path, std::ios::binary);
    f << n << "\r\n";
    char buf[64];
    for (long i = 0; i < n; ++i) {
        const double x = ux(rng), y = 0.5 * x * x * x - 2 * x + noise(rng);
        std::snprintf(buf, sizeof buf, "%.12g\r\n%.12g\r\n", x, y);
        f << buf;
    }
    f << order << "\r\n";
}

} // namespace bench
