// Any bytes as the curve-fit exchange file: the reader never throws, and what it accepts is a
// consistent data set (a point count that matches the file, finite values, an order from 0 to
// 10) while what it refuses carries a message fit to show and no data. Accepted data, cut to a
// small size, also go through the fit, whose answer must be whole and finite when it says Ok
// (its RSS in y's units).
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "fit/lsqfile.h"
#include "fit/polyfit.h"

namespace {

void check(bool ok) {
    if (!ok) std::abort();
}

bool printable(const std::string& s) {
    for (unsigned char c : s)
        if (c < 32 || c == 127) return false;
    return true;
}

// The lines the file holds once blank lines at its end are dropped; a line ends in CR LF, LF
// or CR alone.
std::size_t dataLines(const std::string& s) {
    std::size_t lines = 0, counted = 0;
    std::size_t pos = 0;
    while (pos < s.size()) {
        std::size_t e = s.find_first_of("\r\n", pos);
        std::string l = s.substr(pos, e == std::string::npos ? std::string::npos : e - pos);
        ++lines;
        if (l.find_first_not_of(" \t") != std::string::npos) counted = lines;
        if (e == std::string::npos) break;
        pos = e + (s[e] == '\r' && e + 1 < s.size() && s[e + 1] == '\n' ? 2 : 1);
    }
    return counted;
}

// The reader takes only a regular file by its own name (never a link such as /proc/self/fd/N),
// so the bytes go to a temporary file.
curve::FitInput throughFile(const std::string& content) {
    const char* dir = std::getenv("TMPDIR");
    std::string name = std::string(dir && *dir ? dir : "/tmp") + "/fuzz-lsqpoly-XXXXXX";
    int fd = ::mkstemp(name.data());
    if (fd < 0) return curve::parseFitInput(content);
    std::size_t done = 0;
    while (done < content.size()) {
        ssize_t w = ::write(fd, content.data() + done, content.size() - done);
        check(w > 0);
        done += static_cast<std::size_t>(w);
    }
    ::close(fd);
    curve::FitInput in = curve::readFitInput(name);
    ::unlink(name.c_str());
    return in;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string content(reinterpret_cast<const char*>(data), size);
    curve::FitInput in;
    try {
        in = curve::parseFitInput(content);
    } catch (...) {
        std::abort();
    }
    if (!in.ok()) {
        check(!in.error.empty() && printable(in.error));
        check(in.x.empty() && in.y.empty());
    } else {
        check(in.x.size() == in.y.size());
        check(dataLines(content) == 2 * in.x.size() + 2);
        for (std::size_t i = 0; i < in.x.size(); ++i)
            check(std::isfinite(in.x[i]) && std::isfinite(in.y[i]));
        check(in.order >= 0 && in.order <= 10);
    }

    // Reading the same bytes from a file gives the same answer.
    curve::FitInput again = throughFile(content);
    check(again.error == in.error && again.x == in.x && again.y == in.y && again.order == in.order);

    if (!in.ok() || in.x.size() > 64) return 0;
    curve::PolyFit fit = curve::fitPolynomial(in.x, in.y, in.order);
    if (fit.ok()) {
        check(fit.scaled.size() == static_cast<std::size_t>(in.order) + 1);
        check(fit.residuals.size() == in.x.size());
        for (double a : fit.scaled)
            check(std::isfinite(a));
        // RSS itself may pass the Double range (residuals near 1E300); in y's units it may not.
        check(std::isfinite(fit.rssUnits) && fit.rssUnits >= 0 && fit.rss >= 0);
    }
    return 0;
}
