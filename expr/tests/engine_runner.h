#pragma once
// Runs a built engine in a fresh temporary folder with a given exchange file and returns what
// it wrote, the way the front ends start it: no shell, no arguments, the folder as its
// current directory.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace enginetest {

class Folder {
  public:
    Folder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "engine-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
    }
    ~Folder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::filesystem::path& path() const { return path_; }

    void write(const std::string& name, const std::string& bytes) const {
        std::ofstream(path_ / name, std::ios::binary) << bytes;
    }
    std::string read(const std::string& name) const {
        std::ifstream in(path_ / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    std::size_t entries() const {
        return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(path_),
                                                      std::filesystem::directory_iterator()));
    }

    // The engine's exit status, or -1 when it did not exit normally (a crash).
    int run(const std::string& engine) const {
        pid_t pid = ::fork();
        if (pid == 0) {
            if (::chdir(path_.c_str()) != 0) ::_exit(126);
            char* argv[] = {const_cast<char*>(engine.c_str()), nullptr};
            ::execv(engine.c_str(), argv);
            ::_exit(127);
        }
        int status = 0;
        if (pid < 0 || ::waitpid(pid, &status, 0) != pid) return -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

  private:
    std::filesystem::path path_;
};

// Lines joined with CRLF, the way the front ends write them.
inline std::string crlf(std::initializer_list<std::string> lines) {
    std::string out;
    for (const std::string& l : lines)
        out += l + "\r\n";
    return out;
}

// The answer inside the one quoted field of a result file, or the whole file when it is not
// exactly one quoted field and CRLF.
inline std::string field(const std::string& result) {
    if (result.size() >= 4 && result.front() == '"' &&
        result.substr(result.size() - 3) == "\"\r\n" && result.find('"', 1) == result.size() - 3)
        return result.substr(1, result.size() - 4);
    return "not one quoted field: " + result;
}

} // namespace enginetest
