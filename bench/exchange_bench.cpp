// The exchange road's file work: reading the answer from a real-sized result file and from a
// 10 MB one (only the start is read, so both cost about the same), and writing an exchange file
// whole through its temporary sibling.
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "common/exchange.h"

#include "platform/host.h"

namespace {

namespace fs = std::filesystem;

// A fresh folder as the current directory for one benchmark.
struct Folder {
    Folder() {
        std::string pattern = (fs::temp_directory_path() / "exchange-bench-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) std::abort();
        path = pattern;
        previous = fs::current_path();
        fs::current_path(path);
    }
    ~Folder() {
        fs::current_path(previous);
        fs::remove_all(path);
    }
    fs::path path, previous;
};

void readResult(benchmark::State& state) {
    Folder folder;
    {
        std::ofstream out(std::string(common::exchange::kBisection.result), std::ios::binary);
        out << '"' << std::string(static_cast<std::size_t>(state.range(0)), 'x') << "\"\r\n";
    }
    platform::HostServices host;
    for (auto _ : state)
        benchmark::DoNotOptimize(
            host.readFirstField(std::string(common::exchange::kBisection.result)));
    state.SetLabel(std::to_string(state.range(0)) + " bytes in the field");
}
BENCHMARK(readResult)->Arg(60)->Arg(10 << 20)->Unit(benchmark::kMicrosecond);

void writeExchange(benchmark::State& state) {
    Folder folder;
    platform::HostServices host;
    const std::vector<std::string> lines{"x^2-a", "2", "1", "2"};
    for (auto _ : state)
        host.writeLines(std::string(common::exchange::kBisection.exchange), lines);
}
BENCHMARK(writeExchange)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
