// Writes a 16-bit PCM mono wave file from a list of notes, so the suite's sounds are made by the
// build rather than copied from anywhere:  wavgen OUTPUT FREQ:MS [FREQ:MS ...]
// FREQ is in hertz (0 for a rest), MS the note's length in milliseconds. Each note rings like a
// small bell (a decaying tone with a soft overtone) and fades in and out so no click is heard.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 22050;
constexpr double kFadeIn = 0.004;  // seconds
constexpr double kFadeOut = 0.020; // seconds
constexpr double kLevel = 0.45;    // of full scale, leaving room for the overtone

struct Note {
    double hz;
    double ms;
};

bool parseNote(const std::string& s, Note& n) {
    auto colon = s.find(':');
    if (colon == std::string::npos) return false;
    char* end = nullptr;
    n.hz = std::strtod(s.c_str(), &end);
    if (end != s.c_str() + colon) return false;
    n.ms = std::strtod(s.c_str() + colon + 1, &end);
    if (*end != '\0') return false;
    return n.hz >= 0 && n.hz < kRate / 2.0 && n.ms > 0 && n.ms <= 60000;
}

void render(const Note& n, std::vector<std::int16_t>& out) {
    const auto count = static_cast<std::size_t>(std::lround(n.ms / 1000.0 * kRate));
    const double seconds = static_cast<double>(count) / kRate;
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kRate;
        double v = 0;
        if (n.hz > 0) {
            const double w = 2 * std::numbers::pi * n.hz * t;
            // A bell decays; the overtone dies away faster than the fundamental.
            v = std::exp(-3.0 * t) * std::sin(w) + 0.25 * std::exp(-6.0 * t) * std::sin(2 * w);
        }
        double env = 1;
        if (t < kFadeIn) env = t / kFadeIn;
        if (seconds - t < kFadeOut) env = std::min(env, (seconds - t) / kFadeOut);
        const double sample = std::clamp(v * env * kLevel, -1.0, 1.0) * 32767.0;
        out.push_back(static_cast<std::int16_t>(std::lround(sample)));
    }
}

void put16(std::ofstream& f, std::uint16_t v) {
    const char b[2] = {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)};
    f.write(b, 2);
}

void put32(std::ofstream& f, std::uint32_t v) {
    put16(f, static_cast<std::uint16_t>(v & 0xFFFF));
    put16(f, static_cast<std::uint16_t>(v >> 16));
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s OUTPUT FREQ:MS [FREQ:MS ...]\n", argv[0]);
        return 2;
    }
    std::vector<std::int16_t> samples;
    for (int i = 2; i < argc; ++i) {
        Note n{};
        if (!parseNote(argv[i], n)) {
            std::fprintf(stderr, "%s: not a note (FREQ:MS): %s\n", argv[0], argv[i]);
            return 2;
        }
        render(n, samples);
    }
    // Written beside the target and renamed, so a failed run never leaves half a file.
    const std::string out = argv[1];
    const std::string tmp = out + ".tmp";
    {
        std::ofstream f(tmp, std::ios::binary | std::ios::trunc);
        if (!f) {
            std::perror(tmp.c_str());
            return 1;
        }
        const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
        f.write("RIFF", 4);
        put32(f, 36 + dataBytes);
        f.write("WAVEfmt ", 8);
        put32(f, 16);        // size of the format chunk
        put16(f, 1);         // PCM
        put16(f, 1);         // mono
        put32(f, kRate);     // samples per second
        put32(f, kRate * 2); // bytes per second
        put16(f, 2);         // bytes per sample frame
        put16(f, 16);        // bits per sample
        f.write("data", 4);
        put32(f, dataBytes);
        for (std::int16_t s : samples)
            put16(f, static_cast<std::uint16_t>(s));
        f.flush();
        if (!f) {
            std::perror(tmp.c_str());
            return 1;
        }
    }
    if (std::rename(tmp.c_str(), out.c_str()) != 0) {
        std::perror(out.c_str());
        std::remove(tmp.c_str());
        return 1;
    }
    return 0;
}
