// formscript: plays a scenario against the suite's windows headlessly.
//   formscript FILE            print the transcript
//   formscript --check FILE    compare it with the expected "> " lines in FILE; diff on failure
//   formscript --update FILE   rewrite FILE's expected lines from what playing prints
// Each run works in a fresh temporary folder, which is removed afterwards (--keep keeps it).
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <unistd.h>

#include "tools/formscript/script.h"

int main(int argc, char** argv) {
    bool check = false, update = false, keep = false;
    std::string file;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--check")
            check = true;
        else if (a == "--update")
            update = true;
        else if (a == "--keep")
            keep = true;
        else
            file = a;
    }
    if (file.empty()) {
        std::cerr << "usage: formscript [--check|--update] [--keep] FILE\n";
        return 2;
    }
    std::filesystem::path path = std::filesystem::absolute(file);
    std::ifstream in(path);
    if (!in) {
        std::cerr << "formscript: cannot read " << file << "\n";
        return 2;
    }
    std::stringstream all;
    all << in.rdbuf();
    std::string original = all.str();
    std::vector<std::string> lines;
    {
        std::istringstream ls(original);
        std::string l;
        while (std::getline(ls, l))
            lines.push_back(l);
    }

    std::string tmpl = (std::filesystem::temp_directory_path() / "formscript-XXXXXX").string();
    std::vector<char> buf(tmpl.begin(), tmpl.end());
    buf.push_back('\0');
    if (!::mkdtemp(buf.data())) {
        std::cerr << "formscript: cannot make a temporary folder\n";
        return 2;
    }
    std::filesystem::path work = buf.data();
    std::filesystem::current_path(work);

    formscript::setSourceFolder(path.parent_path().string());
    auto steps = formscript::play(lines);
    std::string actual = formscript::render(steps);

    std::filesystem::current_path(path.parent_path());
    if (keep)
        std::cerr << "formscript: kept " << work << "\n";
    else
        std::filesystem::remove_all(work);

    if (update) {
        std::ofstream outFile(path, std::ios::trunc);
        outFile << actual;
        return 0;
    }
    if (check) {
        if (actual == original) return 0;
        std::cout << "Transcript differs from " << file << " (- expected, + actual):\n"
                  << formscript::diff(original, actual);
        return 1;
    }
    std::cout << actual;
    return 0;
}
