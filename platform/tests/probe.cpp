// A program for the platform tests to start: writes what it was given (arguments, current
// folder, window style) into "probe.txt" in its current folder.
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

int main(int argc, char**) {
    char cwd[4096] = "";
    if (!getcwd(cwd, sizeof cwd)) return 1;
    const char* style = std::getenv("MATHDESK_WINDOW_STYLE");
    std::FILE* f = std::fopen("probe.part", "w");
    if (!f) return 1;
    std::fprintf(f, "%d\n%s\n%s\n", argc, cwd, style ? style : "(none)");
    std::fclose(f);
    return std::rename("probe.part", "probe.txt") == 0 ? 0 : 1;
}
