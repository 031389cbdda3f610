// A stand-in method program for the on-screen test: it records that it was started, and from
// which folder, in the file named by MENU_PROBE_MARK, then exits.
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

int main() {
    const char* mark = std::getenv("MENU_PROBE_MARK");
    if (!mark) return 2;
    char cwd[4096];
    if (!::getcwd(cwd, sizeof cwd)) return 1;
    std::FILE* f = std::fopen(mark, "a");
    if (!f) return 1;
    std::fprintf(f, "%s\n", cwd);
    return std::fclose(f) == 0 ? 0 : 1;
}
