// Playing a scenario: its lines, named steps, the transcript and the diff of a failing check.
#include "tools/formscript/script.h"

#include <algorithm>
#include <functional>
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

} // namespace

void setSourceFolder(const std::string& folder) {
    sourceFolder() = folder;
}

std::vector<Step> play(const std::vector<std::string>& lines) {
    Player player;
    std::vector<Step> steps;
    // Named steps: `define NAME` ... `end` keeps the commands between (played only by `do NAME`,
    // whose output they print), so a sequence of prompts is written once.
    std::map<std::string, std::vector<std::string>> defined;
    std::vector<std::string>* defining = nullptr;
    std::function<void(const std::string&, std::vector<std::string>&, int)> perform =
        [&](const std::string& l, std::vector<std::string>& out, int depth) {
            auto [cmd, rest] = head(trim(l));
            if (cmd != "do") return player.run(l, out);
            auto it = defined.find(trim(rest));
            if (it == defined.end()) return out.push_back("script error: no step " + trim(rest));
            if (depth > 16) return out.push_back("script error: steps nested too deep");
            for (const auto& inner : it->second)
                perform(inner, out, depth + 1);
        };
    for (const auto& l : lines) {
        if (isExpected(l)) continue;
        Step s{l, {}};
        if (isCommand(l)) {
            auto [cmd, rest] = head(trim(l));
            if (defining) {
                if (cmd == "end")
                    defining = nullptr;
                else
                    defining->push_back(l);
            } else if (cmd == "define") {
                if (trim(rest).empty())
                    s.output.push_back("script error: define NAME");
                else
                    defining = &(defined[trim(rest)] = {});
            } else {
                perform(l, s.output, 0);
            }
        }
        steps.push_back(std::move(s));
    }
    if (defining) steps.push_back({"", {"script error: define without end"}});
    return steps;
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
