// Playing a scenario: its lines, named steps, the transcript and the diff of a failing check.
#include "tools/formscript/script.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

#include "tools/formscript/player.h"

namespace formscript {

namespace {

bool isExpected(const std::string& l) {
    return !l.empty() && l[0] == '>';
}
bool isCommand(const std::string& l) {
    std::string t = trim(l);
    return !t.empty() && t[0] != '#' && !isExpected(l);
}

bool isNameStart(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}
bool isNameChar(char c) {
    return isNameStart(c) || (c >= '0' && c <= '9');
}

// The values of `do NAME VALUE...` or of a row: blanks separate them; a value in double quotes
// may hold blanks, `\"` and `\\` inside it being a quote and a backslash (any other backslash is
// itself, so Windows paths need no doubling). `""` is an empty value.
std::vector<std::string> values(const std::string& s) {
    std::vector<std::string> v;
    std::size_t i = 0;
    while (true) {
        while (i < s.size() && (s[i] == ' ' || s[i] == '\t'))
            ++i;
        if (i == s.size()) return v;
        std::string value;
        if (s[i] == '"') {
            ++i;
            while (true) {
                if (i == s.size()) throw std::runtime_error("a quoted value has no closing quote");
                if (s[i] == '"') break;
                if (s[i] == '\\' && i + 1 < s.size() && (s[i + 1] == '"' || s[i + 1] == '\\')) ++i;
                value += s[i++];
            }
            ++i;
            if (i < s.size() && s[i] != ' ' && s[i] != '\t')
                throw std::runtime_error("a blank must follow a quoted value");
        } else {
            while (i < s.size() && s[i] != ' ' && s[i] != '\t')
                value += s[i++];
        }
        v.push_back(value);
    }
}

// A named step: its parameters and its lines, as written.
struct Definition {
    std::vector<std::string> params;
    std::vector<std::string> lines;
};

// The step's line with its arguments in place: `$NAME` or `${NAME}` is the value given for the
// parameter NAME, `$$` a dollar sign; a `$` before anything else is itself.
std::string substitute(const std::string& step, const std::string& line, const Definition& d,
                       const std::vector<std::string>& args) {
    std::string out;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] != '$' || i + 1 == line.size()) {
            out += line[i];
            continue;
        }
        if (line[i + 1] == '$') {
            out += '$';
            ++i;
            continue;
        }
        const bool braced = line[i + 1] == '{';
        std::size_t a = i + (braced ? 2 : 1), b = a;
        while (b < line.size() && isNameChar(line[b]))
            ++b;
        if (b == a || !isNameStart(line[a]) || (braced && (b == line.size() || line[b] != '}'))) {
            out += line[i];
            continue;
        }
        const std::string name = line.substr(a, b - a);
        auto it = std::find(d.params.begin(), d.params.end(), name);
        if (it == d.params.end())
            throw std::runtime_error("step " + step + " has no parameter " + name);
        out += args[static_cast<std::size_t>(it - d.params.begin())];
        i = braced ? b : b - 1;
    }
    return out;
}

// The steps known so far and the lines that use them: `define NAME PARAM...` ... `end`,
// `do NAME VALUE...`, `rows NAME` ... `end` (each row a `do` of its values) and
// `include FILE` (a file of steps, taken from the including file's folder).
class Script {
  public:
    explicit Script(Screen* screen) : player_(screen) {}
    std::vector<Step> play(const std::vector<std::string>& lines) {
        std::vector<Step> steps;
        Definition* defining = nullptr;
        const Definition* rowsOf = nullptr; // the step a table of rows plays
        std::string rowsName;
        bool inRows = false;
        for (const auto& l : lines) {
            if (isExpected(l)) continue;
            Step s{l, {}};
            if (isCommand(l)) {
                auto [cmd, rest] = head(trim(l));
                try {
                    if (defining) {
                        if (cmd == "end")
                            defining = nullptr;
                        else
                            keep(*defining, cmd, l);
                    } else if (inRows) {
                        if (cmd == "end")
                            inRows = false;
                        else if (rowsOf)
                            perform(rowsName, *rowsOf, values(trim(l)), s.output, 0);
                    } else if (cmd == "define") {
                        defining = &define(rest);
                    } else if (cmd == "rows") {
                        inRows = true;
                        rowsName = trim(rest);
                        rowsOf = nullptr;
                        rowsOf = &step(rowsName);
                    } else if (cmd == "include") {
                        include(trim(rest), sourceFolder(), 0);
                    } else {
                        perform(l, s.output, 0);
                    }
                } catch (const std::exception& e) {
                    s.output.push_back(std::string("script error: ") + e.what());
                }
            }
            steps.push_back(std::move(s));
        }
        if (defining) steps.push_back({"", {"script error: define without end"}});
        if (inRows) steps.push_back({"", {"script error: rows without end"}});
        return steps;
    }

  private:
    static constexpr int kDeepest = 16;

    Definition& define(const std::string& rest) {
        auto w = words(rest);
        if (w.empty()) throw std::runtime_error("define NAME [PARAM...]");
        Definition d;
        for (std::size_t i = 1; i < w.size(); ++i) {
            const std::string& p = w[i];
            if (!isNameStart(p[0]) ||
                !std::all_of(p.begin(), p.end(), [](char c) { return isNameChar(c); }))
                throw std::runtime_error("a parameter is a name of letters, digits and _: " + p);
            if (std::find(d.params.begin(), d.params.end(), p) != d.params.end())
                throw std::runtime_error("parameter " + p + " is named twice");
            d.params.push_back(p);
        }
        return defined_[w[0]] = std::move(d);
    }

    // A step holds commands only: a define, rows or include inside one would end or nest it.
    static void keep(Definition& d, const std::string& cmd, const std::string& line) {
        if (cmd == "define" || cmd == "rows" || cmd == "include")
            throw std::runtime_error("a step cannot hold " + cmd);
        d.lines.push_back(line);
    }

    const Definition& step(const std::string& name) const {
        auto it = defined_.find(name);
        if (it == defined_.end()) throw std::runtime_error("no step " + name);
        return it->second;
    }

    void perform(const std::string& line, std::vector<std::string>& out, int depth) {
        auto [cmd, rest] = head(trim(line));
        if (cmd != "do") return player_.run(line, out);
        auto [name, given] = head(trim(rest));
        const Definition& d = step(name);
        perform(name, d, values(given), out, depth);
    }

    void perform(const std::string& name, const Definition& d, const std::vector<std::string>& args,
                 std::vector<std::string>& out, int depth) {
        if (depth > kDeepest) throw std::runtime_error("steps nested too deep");
        if (args.size() != d.params.size()) {
            std::string ps;
            for (const auto& p : d.params)
                ps += " " + p;
            throw std::runtime_error("step " + name + " takes " + std::to_string(d.params.size()) +
                                     " values" + (ps.empty() ? "" : " (" + ps.substr(1) + ")") +
                                     ", given " + std::to_string(args.size()));
        }
        // Steps hold no define, so `d` stays where it is while its lines play.
        for (const auto& inner : d.lines) {
            try {
                perform(substitute(name, inner, d, args), out, depth + 1);
            } catch (const std::exception& e) {
                out.push_back(std::string("script error: ") + e.what());
            }
        }
    }

    // A file of steps: define ... end blocks, includes and comments, nothing that plays.
    void include(const std::string& written, const std::string& folder, int depth) {
        if (written.empty()) throw std::runtime_error("include FILE");
        if (depth > kDeepest) throw std::runtime_error("includes nested too deep");
        const std::string path =
            written[0] == '/' || folder.empty() ? written : folder + "/" + written;
        std::ifstream in(path);
        if (!in) throw std::runtime_error("cannot read " + written);
        const std::string here = path.substr(
            0, path.find_last_of('/') == std::string::npos ? 0 : path.find_last_of('/'));
        Definition* defining = nullptr;
        std::string l;
        int n = 0;
        while (std::getline(in, l)) {
            ++n;
            if (!l.empty() && l.back() == '\r') l.pop_back();
            if (!isCommand(l)) continue;
            auto [cmd, rest] = head(trim(l));
            const std::string where = written + " line " + std::to_string(n) + ": ";
            try {
                if (defining) {
                    if (cmd == "end")
                        defining = nullptr;
                    else
                        keep(*defining, cmd, l);
                } else if (cmd == "define") {
                    defining = &define(rest);
                } else if (cmd == "include") {
                    include(trim(rest), here, depth + 1);
                } else {
                    throw std::runtime_error("a file of steps holds only define ... end, include "
                                             "and comments");
                }
            } catch (const std::exception& e) {
                throw std::runtime_error(where + e.what());
            }
        }
        if (defining) throw std::runtime_error(written + ": define without end");
    }

    Player player_;
    std::map<std::string, Definition> defined_;
};

} // namespace

void setSourceFolder(const std::string& folder) {
    sourceFolder() = folder;
}

std::vector<Step> play(const std::vector<std::string>& lines, Screen* screen) {
    return Script(screen).play(lines);
}

std::string render(const std::vector<Step>& steps) {
    std::string out;
    for (const auto& s : steps) {
        out += s.command + "\n";
        for (const auto& o : s.output)
            out += "> " + o + "\n";
    }
    return out;
}

std::string diff(const std::string& expected, const std::string& actual) {
    auto split = [](const std::string& t) {
        std::vector<std::string> v;
        std::istringstream in(t);
        std::string l;
        while (std::getline(in, l))
            v.push_back(l);
        return v;
    };
    auto a = split(expected), b = split(actual);
    const std::size_t n = a.size(), m = b.size();
    std::vector<std::vector<int>> lcs(n + 1, std::vector<int>(m + 1, 0));
    for (std::size_t i = n; i-- > 0;)
        for (std::size_t j = m; j-- > 0;)
            lcs[i][j] =
                a[i] == b[j] ? lcs[i + 1][j + 1] + 1 : std::max(lcs[i + 1][j], lcs[i][j + 1]);
    std::string out;
    std::size_t i = 0, j = 0;
    std::string lastCommand;
    while (i < n || j < m) {
        if (i < n && j < m && a[i] == b[j]) {
            if (!isExpected(a[i])) lastCommand = a[i];
            ++i, ++j;
        } else if (j < m && (i == n || lcs[i][j + 1] >= lcs[i + 1][j])) {
            out += "+ " + b[j] + "    (after: " + lastCommand + ")\n";
            ++j;
        } else {
            out += "- " + a[i] + "    (after: " + lastCommand + ")\n";
            ++i;
        }
    }
    return out;
}

} // namespace formscript
