// The Player's session: the command table, finding windows and controls, opening a program,
// and the commands that set the scene (answers, the date, missing programs, drives, the program's
// folder, the built engines and the exchange road's faults).
#include "tools/formscript/player.h"

#include "forms/plot.h"

#include <algorithm>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "common/exchange.h"
#include "platform/safefile.h"
#include "tools/formscript/programs.h"

namespace formscript {

std::string& sourceFolder() {
    static std::string folder;
    return folder;
}

std::string trim(const std::string& s) {
    auto a = s.find_first_not_of(" \t\r");
    if (a == std::string::npos) return "";
    auto b = s.find_last_not_of(" \t\r");
    return s.substr(a, b - a + 1);
}

// Splits "word rest of line" at the first blank.
std::pair<std::string, std::string> head(const std::string& s) {
    auto sp = s.find(' ');
    if (sp == std::string::npos) return {s, ""};
    return {s.substr(0, sp), s.substr(sp + 1)};
}

std::vector<std::string> words(const std::string& s) {
    std::vector<std::string> w;
    std::istringstream in(s);
    std::string x;
    while (in >> x)
        w.push_back(x);
    return w;
}

bool isDirectory(const std::string& p) {
    struct stat st;
    return ::stat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

void ScriptDialogs::messageBox(const std::string& text, int style, const std::string& title) {
    out_("msgbox " + std::to_string(style) + " " + q(title) + " " + q(text));
    boxShown = true;
    if (screen) screen->messageBox(text, style, title);
}

std::string ScriptDialogs::inputBox(const std::string& prompt, const std::string& title) {
    if (answers.empty()) {
        out_("inputbox " + q(title) + " " + q(prompt) + " -> (no answer queued: cancelled)");
        return "";
    }
    std::string a = answers.front();
    answers.pop_front();
    out_("inputbox " + q(title) + " " + q(prompt) + " -> " + q(a));
    return a;
}

void ScriptDialogs::failureBox(const std::string&, const common::RuntimeFailure& f) {
    out_("failure " + std::to_string(f.number()) + " " + q(f.description()));
}

// File dialogs take their path from the same queue as the input boxes.
std::string ScriptDialogs::chooseFile(const forms::FileRequest& r) {
    const std::string mode = r.mode == forms::FileRequest::Mode::Save ? "save " : "open ";
    if (answers.empty()) {
        out_("filedialog " + mode + q(r.title) + " -> (no answer queued: cancelled)");
        return "";
    }
    std::string a = answers.front();
    answers.pop_front();
    out_("filedialog " + mode + q(r.title) + " -> " + q(a));
    return a;
}

bool ScriptDialogs::renderPdf(const forms::PdfDocument& doc, std::string& bytes) {
    out_("pdf " + q(doc.title));
    bytes.clear();
    for (const std::string& line : doc.textLines()) {
        out_("  | " + line);
        bytes += line + "\n";
    }
    if (doc.picture) {
        std::string names;
        for (const forms::PlotSeries& s : doc.picture->series())
            names += (names.empty() ? "" : ", ") + q(s.name);
        out_("  | picture " + q(doc.picture->title()) + ": " + names);
        bytes += "picture " + doc.picture->title() + "\n";
    }
    return true;
}

void ScriptBackend::formShown(forms::Form& f) {
    out_("window " + f.name() + " shown " + q(f.caption()));
    app->activated(f);
}

void ScriptBackend::formHidden(forms::Form& f) {
    if (!app->ended()) out_("window " + f.name() + " hidden");
}

RoadFaults::~RoadFaults() {
    for (auto& [path, fd] : locks_)
        platform::files::dropLock(fd, path);
}

bool RoadFaults::exec(const std::string& cmd, const std::string& rest, FakeServices* services) {
    auto [first, second] = head(rest);
    if (cmd == "ended") {
        if (!services) throw std::runtime_error("no program is open");
        services->setProgramEnded(rest);
    } else if (cmd == "lock") {
        std::string path = common::exchange::lockName(rest);
        bool busy = false;
        int fd = platform::files::takeLock(path, busy);
        if (fd < 0) throw std::runtime_error("cannot take the lock " + path);
        locks_[path] = fd;
    } else if (cmd == "unlock") {
        std::string path = common::exchange::lockName(rest);
        if (auto it = locks_.find(path); it != locks_.end()) {
            platform::files::dropLock(it->second, path);
            locks_.erase(it);
        }
    } else if (cmd == "symlink") {
        // As ln -s: the target first, then the link's name (which may hold blanks).
        if (first.empty() || second.empty()) throw std::runtime_error("symlink TARGET NAME");
        if (::symlink(first.c_str(), second.c_str()) != 0)
            throw std::runtime_error("cannot make the link " + second);
    } else if (cmd == "fifo") {
        if (::mkfifo(rest.c_str(), 0644) != 0)
            throw std::runtime_error("cannot make the FIFO " + rest);
    } else {
        return false;
    }
    return true;
}

void Player::run(const std::string& line, std::vector<std::string>& output) {
    out_.lines = &output;
    try {
        exec(line);
        if (screen_) screen_->settle();
    } catch (const common::RuntimeFailure& f) {
        // Outside any window action (a scenario step such as `file`): shown, not trapped.
        out_("script failure " + std::to_string(f.number()) + " " + q(f.description()));
    } catch (const std::exception& e) {
        out_(std::string("script error: ") + e.what());
    }
    out_.lines = nullptr;
}

forms::App& Player::app() {
    if (!app_) error("no program is open");
    if (app_->ended()) error("the program has ended");
    return *app_;
}

forms::Control& Player::control(const std::string& name) {
    forms::App& a = app();
    auto dot = name.find('.');
    if (dot != std::string::npos) {
        forms::Form* f = a.findForm(name.substr(0, dot));
        if (!f) error("no window " + name.substr(0, dot));
        if (auto* c = f->find(name.substr(dot + 1))) return *c;
        error("no control " + name);
    }
    std::vector<forms::Form*> order;
    if (a.activeForm()) order.push_back(a.activeForm());
    for (auto* f : a.forms())
        if (f != a.activeForm() && f->loaded()) order.push_back(f);
    for (auto* f : order)
        if (auto* c = f->find(name)) return *c;
    error("no control " + name);
}

forms::Form* Player::formNamed(const std::string& name) {
    return app_ && !app_->ended() ? app_->findForm(name) : nullptr;
}

forms::Form& Player::currentForm() {
    forms::App& a = app();
    if (a.activeForm()) return *a.activeForm();
    for (auto* f : a.forms())
        if (f->visible()) return *f;
    error("no window is shown");
}

void Player::open(const std::string& name) {
    const ProgramEntry* entry = nullptr;
    for (const auto& p : programs())
        if (p.name == name) entry = &p;
    if (!entry) error("no program " + name);
    if (app_) {
        app_.reset();
        screenBackend_.reset();
        services_.reset();
    }
    services_ = std::make_unique<FakeServices>([this](const std::string& l) { out_(l); });
    services_->setToday(today_);
    for (auto& m : missing_)
        services_->setMissingProgram(m);
    for (auto& [d, root] : drives_)
        services_->paths().setDriveRoot(d, root);
    services_->setProgramFolder(folder_);
    dialogs_.answers.clear();
    dialogs_.boxShown = false;
    program_ = name;
    if (!screen_) {
        app_ = std::make_unique<forms::App>(name, *services_, dialogs_, measure_, &backend_);
        backend_.app = app_.get();
        app_->dispatch([this, entry] { entry->start(*app_); });
        return;
    }
    screenBackend_ = screen_->backendFor(backend_);
    app_ = std::make_unique<forms::App>(name, *services_, dialogs_, screen_->measure(),
                                        screenBackend_.get());
    backend_.app = app_.get();
    screen_->opened(*app_, *screenBackend_,
                    [this, entry] { app_->dispatch([this, entry] { entry->start(*app_); }); });
}

// Every command's text after its name is trimmed, but for type and answer: their text is the
// rest of the line literally, trailing blanks included.
void Player::exec(const std::string& raw) {
    std::string line = raw;
    while (!line.empty() && line.back() == '\r')
        line.pop_back();
    line.erase(0, std::min(line.find_first_not_of(" \t"), line.size()));
    auto [cmd, rest] = head(line);
    static const std::map<std::string, Command> commands = {
        {"open", &Player::cmdOpen},
        {"say", &Player::cmdSay},
        {"answer", &Player::cmdAnswer},
        {"today", &Player::cmdToday},
        {"missing", &Player::cmdMissing},
        {"drive", &Player::cmdDrive},
        {"folder", &Player::cmdFolder},
        {"mkdir", &Player::cmdMkdir},
        {"file", &Player::cmdFile},
        {"rm", &Player::cmdRm},
        {"chmod", &Player::cmdChmod},
        {"cat", &Player::cmdCat},
        {"ls", &Player::cmdLs},
        {"click", &Player::cmdClick},
        {"dblclick", &Player::cmdClick},
        {"type", &Player::cmdType},
        {"key", &Player::cmdKey},
        {"paste", &Player::cmdPaste},
        {"press", &Player::cmdPress},
        {"select", &Player::cmdSelect},
        {"focus", &Player::cmdFocus},
        {"tab", &Player::cmdTab},
        {"backtab", &Player::cmdTab},
        {"move", &Player::cmdMove},
        {"tick", &Player::cmdTick},
        {"activate", &Player::cmdActivate},
        {"deactivate", &Player::cmdDeactivate},
        {"close", &Player::cmdClose},
        {"show", &Player::cmdShow},
        {"controls", &Player::cmdControls},
        {"steps", &Player::cmdSteps},
        {"help", &Player::cmdHelp},
        {"engine", &Player::cmdEngine},
        {"link", &Player::cmdLink},
        {"picture", &Player::cmdPicture},
        {"ended", &Player::cmdRoadFault},
        {"lock", &Player::cmdRoadFault},
        {"unlock", &Player::cmdRoadFault},
        {"symlink", &Player::cmdRoadFault},
        {"fifo", &Player::cmdRoadFault},
    };
    auto it = commands.find(cmd);
    if (it == commands.end()) error("unknown command " + cmd);
    const bool literal = cmd == "type" || cmd == "answer";
    cmd_ = cmd;
    (this->*it->second)(literal ? rest : trim(rest));
}

void Player::cmdOpen(const std::string& rest) {
    open(trim(rest));
}

void Player::cmdSay(const std::string& rest) {
    out_(rest);
}

void Player::cmdAnswer(const std::string& rest) {
    dialogs_.answers.push_back(rest == "cancel" ? "" : rest);
    return;
}

void Player::cmdToday(const std::string& rest) {
    int y, m, d;
    if (std::sscanf(rest.c_str(), "%d-%d-%d", &y, &m, &d) != 3) error("today YYYY-MM-DD");
    // Sakamoto's rule: 0 = Sunday.
    static const int t[] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
    int yy = m < 3 ? y - 1 : y;
    int wd = (yy + yy / 4 - yy / 100 + yy / 400 + t[m - 1] + d) % 7;
    today_ = platform::Date{y, m, d, wd + 1};
    if (services_) services_->setToday(today_);
    return;
}

void Player::cmdMissing(const std::string& rest) {
    missing_.push_back(rest);
    if (services_) services_->setMissingProgram(rest);
    return;
}

void Player::cmdDrive(const std::string& rest) {
    auto [letter, path] = head(rest);
    if (letter.empty()) error("drive LETTER PATH");
    ::mkdir(path.c_str(), 0755);
    char buf[4096];
    std::string abs = path;
    if (!path.empty() && path[0] != '/' && ::getcwd(buf, sizeof buf))
        abs = std::string(buf) + "/" + path;
    drives_[letter[0]] = abs;
    if (services_) services_->paths().setDriveRoot(letter[0], abs);
    return;
}

void Player::cmdFolder(const std::string& rest) {
    folder_ = rest;
    if (services_) services_->setProgramFolder(rest);
    return;
}

// Runs one of the suite's built engines (BISECT, AREACORE) in the scenario's folder and
// waits for it, as the engine a front end started would run: so an example's answer is the
// real engine's, never one written by the scenario.
void Player::cmdEngine(const std::string& rest) {
    if (rest.empty() || rest.find_first_of("/\\.") != std::string::npos) error("engine NAME");
    const std::string path = std::string(FORMSCRIPT_SUPPORT_DIR) + "/" + rest;
    pid_t pid = ::fork();
    if (pid < 0) error("cannot start " + rest);
    if (pid == 0) {
        char* argv[] = {const_cast<char*>(path.c_str()), nullptr};
        ::execv(path.c_str(), argv);
        ::_exit(127);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        out_("engine " + rest + " failed (status " + std::to_string(status) + ")");
    else
        out_("engine " + rest + " done");
}

// The exchange road's unlucky cases (see RoadFaults).
void Player::cmdRoadFault(const std::string& rest) {
    faults_.exec(cmd_, rest, services_.get());
}

} // namespace formscript
