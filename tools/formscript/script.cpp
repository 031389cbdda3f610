#include "tools/formscript/script.h"

#include <algorithm>
#include <cstdio>
#include <deque>
#include <dirent.h>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "common/exchange.h"
#include "common/numrules.h"
#include "forms/app.h"
#include "forms/browser.h"
#include "forms/plot.h"
#include "forms/table.h"
#include "platform/fake.h"
#include "platform/safefile.h"
#include "tools/formscript/programs.h"

namespace formscript {

namespace {

std::string& sourceFolder() {
    static std::string folder;
    return folder;
}

using platform::FakeServices;
std::string q(const std::string& s) {
    return FakeServices::quote(s);
}

std::string num(double v) {
    return num::doubleText(v);
}

std::string hex(common::ColorRef c) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "&H%08X&", c);
    return buf;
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

class Out {
  public:
    std::vector<std::string>* lines = nullptr;
    void operator()(const std::string& l) {
        if (lines) lines->push_back(l);
    }
};

class ScriptDialogs : public forms::Dialogs {
  public:
    explicit ScriptDialogs(Out& out) : out_(out) {}
    std::deque<std::string> answers;
    Screen* screen = nullptr;
    bool boxShown = false; // since the program was opened

    void messageBox(const std::string& text, int style, const std::string& title) override {
        out_("msgbox " + std::to_string(style) + " " + q(title) + " " + q(text));
        boxShown = true;
        if (screen) screen->messageBox(text, style, title);
    }
    std::string inputBox(const std::string& prompt, const std::string& title) override {
        if (answers.empty()) {
            out_("inputbox " + q(title) + " " + q(prompt) + " -> (no answer queued: cancelled)");
            return "";
        }
        std::string a = answers.front();
        answers.pop_front();
        out_("inputbox " + q(title) + " " + q(prompt) + " -> " + q(a));
        return a;
    }
    void failureBox(const std::string&, const common::RuntimeFailure& f) override {
        out_("failure " + std::to_string(f.number()) + " " + q(f.description()));
    }
    // File dialogs take their path from the same queue as the input boxes.
    std::string chooseFile(const forms::FileRequest& r) override {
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

  private:
    Out& out_;
};

class ScriptBackend : public forms::Backend {
  public:
    ScriptBackend(Out& out) : out_(out) {}
    forms::App* app = nullptr;
    void formLoaded(forms::Form&) override {}
    void formShown(forms::Form& f) override {
        out_("window " + f.name() + " shown " + q(f.caption()));
        app->activated(f);
    }
    void formHidden(forms::Form& f) override {
        if (!app->ended()) out_("window " + f.name() + " hidden");
    }
    void quit() override { out_("end"); }
    double screenWidth() override { return 1024 * 15; }
    double screenHeight() override { return 768 * 15; }

  private:
    Out& out_;
};

const char* kindName(forms::Kind k) {
    switch (k) {
    case forms::Kind::Label:
        return "label";
    case forms::Kind::TextBox:
        return "textbox";
    case forms::Kind::Button:
        return "button";
    case forms::Kind::ComboBox:
        return "combobox";
    case forms::Kind::Picture:
        return "picture";
    case forms::Kind::Line:
        return "line";
    case forms::Kind::Timer:
        return "timer";
    case forms::Kind::Plot:
        return "plot";
    case forms::Kind::Table:
        return "table";
    case forms::Kind::Browser:
        return "browser";
    }
    return "?";
}

std::string fontText(const forms::Font& f) {
    std::string s = q(f.name) + " " + num(f.size);
    if (f.bold) s += " bold";
    if (f.italic) s += " italic";
    return s;
}

std::string prop(const forms::Control& c, const std::string& p) {
    if (p == "Left") return num(c.left());
    if (p == "Top") return num(c.top());
    if (p == "Width") return num(c.width());
    if (p == "Height") return num(c.height());
    if (p == "Right") return num(c.left() + c.width());
    if (p == "Bottom") return num(c.top() + c.height());
    if (p == "Visible") return c.visible() ? "True" : "False";
    if (p == "Enabled") return c.enabled() ? "True" : "False";
    if (p == "Text" || p == "Caption") return q(c.text());
    if (p == "BackColor") return c.transparent() ? "transparent" : hex(c.backColor());
    if (p == "ForeColor") return hex(c.foreColor());
    if (p == "Font") return fontText(c.font());
    if (p == "FontSize") return num(c.font().size);
    if (p == "FontBold") return c.font().bold ? "True" : "False";
    if (p == "ToolTip") return q(c.toolTip());
    if (p == "TabIndex") return std::to_string(c.tabIndex());
    if (p == "Focus") return c.hasFocus() ? "True" : "False";
    if (p == "Items") {
        std::string s;
        for (auto& i : c.items())
            s += (s.empty() ? "" : ",") + q(i);
        return "[" + s + "]";
    }
    if (p == "ListIndex") return std::to_string(c.listIndex());
    if (p == "Line")
        return "(" + num(c.x1()) + ", " + num(c.y1()) + ")-(" + num(c.x2()) + ", " + num(c.y2()) +
               ") width " + num(c.borderWidth()) + " " + hex(c.borderColor());
    if (p == "Interval") return std::to_string(c.interval());
    if (p == "Pointer") return c.pointerImage().empty() ? "default" : "custom";
    if (p == "AutoSize") return c.autoSize() ? "True" : "False";
    if (auto* table = dynamic_cast<const forms::Table*>(&c)) {
        // Columns: the headers; Rows: the row count, then each row's cells between bars.
        if (p == "Columns") {
            std::string s;
            for (const auto& h : table->columns())
                s += (s.empty() ? "" : ",") + q(h);
            return "[" + s + "]";
        }
        if (p == "Rows") {
            std::string s = std::to_string(table->rowCount());
            for (std::size_t i = 0; i < table->rowCount(); ++i) {
                s += " |";
                for (const auto& cell : table->row(i))
                    s += " " + cell;
            }
            return s;
        }
    }
    if (auto* br = dynamic_cast<const forms::Browser*>(&c)) {
        if (p == "Page") return q(br->page());
        if (p == "History")
            return !br->canGoBack() && !br->canGoForward()
                       ? std::string("none")
                       : std::string(br->canGoBack() ? "back" : "") +
                             (br->canGoBack() && br->canGoForward() ? "," : "") +
                             (br->canGoForward() ? "forward" : "");
    }
    if (auto* plot = dynamic_cast<const forms::Plot*>(&c)) {
        // Series: each as name, style, colour, point count and first and last points; Points:
        // every point of the series named after the colon (Points:data).
        if (p == "Series") {
            std::string s;
            for (const auto& se : plot->series()) {
                s += (s.empty() ? "" : ", ") + q(se.name) +
                     (se.style == forms::PlotSeries::Style::Line ? " line " : " points ") +
                     hex(se.color) + " n=" + std::to_string(se.xs.size());
                if (se.style == forms::PlotSeries::Style::Line)
                    s += " pieces=" + std::to_string(forms::lineSegments(se).size());
                if (!se.xs.empty())
                    s += " (" + num(se.xs.front()) + ", " + num(se.ys.front()) + ")..(" +
                         num(se.xs.back()) + ", " + num(se.ys.back()) + ")";
            }
            return "[" + s + "]";
        }
        if (p.rfind("Points:", 0) == 0) {
            for (const auto& se : plot->series())
                if (se.name == p.substr(7)) {
                    std::string s;
                    for (std::size_t i = 0; i < se.xs.size() && i < se.ys.size(); ++i)
                        s += (s.empty() ? "" : " ") + std::string("(") + num(se.xs[i]) + ", " +
                             num(se.ys[i]) + ")";
                    return "[" + s + "]";
                }
            return "(no series " + p.substr(7) + ")";
        }
        if (p == "View") {
            const auto& v = plot->view();
            return "x " + num(v.xMin) + ".." + num(v.xMax) + " y " + num(v.yMin) + ".." +
                   num(v.yMax) + (plot->autoView() ? " (auto)" : "");
        }
        if (p == "Titles")
            return q(plot->title()) + " " + q(plot->xTitle()) + " " + q(plot->yTitle());
    }
    return "(no property " + p + ")";
}

std::vector<std::string> defaultProps(const forms::Control& c) {
    switch (c.kind()) {
    case forms::Kind::Line:
        return {"Line", "Visible"};
    case forms::Kind::Timer:
        return {"Interval", "Enabled"};
    case forms::Kind::ComboBox:
        return {"Left", "Top", "Width", "Height", "Visible", "Enabled", "Text", "Items"};
    case forms::Kind::Plot:
        return {"Left", "Top", "Width", "Height", "Visible", "Titles", "View", "Series"};
    case forms::Kind::Table:
        return {"Left", "Top", "Width", "Height", "Visible", "Columns", "Rows"};
    case forms::Kind::Browser:
        return {"Visible", "Page", "History"};
    default:
        return {"Left",    "Top",  "Width",     "Height",    "Visible",
                "Enabled", "Text", "BackColor", "ForeColor", "Font"};
    }
}

std::string formProp(const forms::Form& f, const std::string& p) {
    if (p == "Caption") return q(f.caption());
    if (p == "Left") return num(f.left());
    if (p == "Top") return num(f.top());
    if (p == "Width") return num(f.width());
    if (p == "Height") return num(f.height());
    if (p == "ClientWidth") return num(f.clientWidth());
    if (p == "ClientHeight") return num(f.clientHeight());
    if (p == "BackColor") return hex(f.backColor());
    if (p == "Visible") return f.visible() ? "True" : "False";
    if (p == "Border") return std::to_string(static_cast<int>(f.borderStyle()));
    if (p == "Focus") return f.focused() ? f.focused()->fullName() : "(none)";
    return "(no property " + p + ")";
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

// The exchange road's unlucky cases, made in the folder: another window's pending request (it
// holds the lock of the exchange file), a started program that has ended, and a link or a FIFO
// where a file should be. True when `cmd` is one of these commands.
class RoadFaults {
  public:
    ~RoadFaults() {
        for (auto& [path, fd] : locks_)
            platform::files::dropLock(fd, path);
    }

    bool exec(const std::string& cmd, const std::string& rest, FakeServices* services) {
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

  private:
    std::map<std::string, int> locks_;
};

class Player {
  public:
    explicit Player(Screen* screen) : dialogs_(out_), backend_(out_), screen_(screen) {
        dialogs_.screen = screen;
    }

    void run(const std::string& line, std::vector<std::string>& output) {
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

  private:
    [[noreturn]] void error(const std::string& what) { throw std::runtime_error(what); }

    forms::App& app() {
        if (!app_) error("no program is open");
        if (app_->ended()) error("the program has ended");
        return *app_;
    }

    // "Text1(3)", "cmdFIND", or "frmINFORM.Label1": the active window first, then the others.
    forms::Control& control(const std::string& name) {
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
    forms::Form* formNamed(const std::string& name) {
        return app_ && !app_->ended() ? app_->findForm(name) : nullptr;
    }
    forms::Form& currentForm() {
        forms::App& a = app();
        if (a.activeForm()) return *a.activeForm();
        for (auto* f : a.forms())
            if (f->visible()) return *f;
        error("no window is shown");
    }

    void open(const std::string& name) {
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

    using Command = void (Player::*)(const std::string& rest);

    // Every command's text after its name is trimmed, but for type and answer: their text is the
    // rest of the line literally, trailing blanks included.
    void exec(const std::string& raw) {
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

    void cmdOpen(const std::string& rest) { open(trim(rest)); }

    void cmdSay(const std::string& rest) { out_(rest); }

    void cmdAnswer(const std::string& rest) {
        dialogs_.answers.push_back(rest == "cancel" ? "" : rest);
        return;
    }

    void cmdToday(const std::string& rest) {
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

    void cmdMissing(const std::string& rest) {
        missing_.push_back(rest);
        if (services_) services_->setMissingProgram(rest);
        return;
    }

    void cmdDrive(const std::string& rest) {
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

    void cmdFolder(const std::string& rest) {
        folder_ = rest;
        if (services_) services_->setProgramFolder(rest);
        return;
    }

    void cmdMkdir(const std::string& rest) {
        std::string p;
        for (auto& part : words(rest))
            (void)part;
        std::string acc;
        for (std::size_t i = 0; i <= rest.size(); ++i) {
            if (i == rest.size() || rest[i] == '/') {
                if (!acc.empty()) ::mkdir(acc.c_str(), 0755);
            }
            if (i < rest.size()) acc += rest[i];
        }
        return;
    }

    void cmdFile(const std::string& rest) {
        // file NAME TEXT: the text and CR LF; file NAME alone: an empty file; file NAME < PATH: a
        // copy of PATH's bytes, a relative PATH taken from the scenario's own folder.
        auto [name, text] = head(rest);
        const bool copy = text.size() > 2 && text.compare(0, 2, "< ") == 0;
        std::string source;
        if (copy) {
            const std::string written = trim(text.substr(2));
            if (written.empty()) error("file NAME < PATH");
            std::string path = written;
            if (path[0] != '/' && !sourceFolder().empty()) path = sourceFolder() + "/" + path;
            std::ifstream in(path, std::ios::binary);
            if (!in) error("cannot read " + written);
            std::stringstream all;
            all << in.rdbuf();
            source = all.str();
        }
        std::ofstream f(name, std::ios::binary | std::ios::trunc);
        if (!f) error("cannot write " + name);
        if (copy)
            f << source;
        else if (rest.find(' ') != std::string::npos)
            f << text << "\r\n";
        return;
    }

    void cmdRm(const std::string& rest) {
        std::remove(trim(rest).c_str());
        return;
    }

    void cmdChmod(const std::string& rest) {
        auto [mode, path] = head(rest);
        ::chmod(path.c_str(), static_cast<mode_t>(std::stoi(mode, nullptr, 8)));
        return;
    }

    void cmdCat(const std::string& rest) {
        std::ifstream f(trim(rest), std::ios::binary);
        if (!f) return out_("cat " + q(trim(rest)) + ": no such file");
        std::stringstream ss;
        ss << f.rdbuf();
        std::string all = ss.str();
        out_("cat " + q(trim(rest)) + " (" + std::to_string(all.size()) + " bytes)");
        std::size_t pos = 0;
        while (pos < all.size()) {
            std::size_t e = all.find('\n', pos);
            std::string l = all.substr(pos, e == std::string::npos ? std::string::npos : e - pos);
            bool crlf = !l.empty() && l.back() == '\r';
            if (crlf) l.pop_back();
            out_("  | " + l +
                 (crlf ? "" : (e == std::string::npos ? " (no line end)" : " (LF only)")));
            if (e == std::string::npos) break;
            pos = e + 1;
        }
        return;
    }

    void cmdLs(const std::string& rest) {
        std::string dir = trim(rest).empty() ? "." : trim(rest);
        std::vector<std::string> names;
        if (DIR* d = ::opendir(dir.c_str())) {
            while (dirent* e = ::readdir(d)) {
                std::string n = e->d_name;
                if (n != "." && n != "..")
                    names.push_back(n + (isDirectory(dir + "/" + n) ? "/" : ""));
            }
            ::closedir(d);
        }
        std::sort(names.begin(), names.end());
        std::string s;
        for (auto& n : names)
            s += " " + n;
        return out_("ls " + dir + ":" + (s.empty() ? " (empty)" : s));
    }

    void cmdClick(const std::string& rest) {
        forms::App& a = app();
        if (forms::Form* f = formNamed(rest)) {
            a.dispatch([f] { f->Form_Click(); });
            return;
        }
        forms::Control& c = control(rest);
        // Lines take no clicks: the click lands on the window under them, as on screen.
        if (c.kind() == forms::Kind::Line) {
            forms::Form* f = &c.form();
            a.dispatch([f] { f->Form_Click(); });
            return;
        }
        if (!c.visible() || !c.enabled()) return out_("(" + c.fullName() + " cannot be clicked)");
        // A click on a control that takes the focus gives it the focus first.
        if (c.canFocus()) a.dispatch([&c] { c.form().focusTo(&c); });
        if (cmd_ == "click")
            a.dispatch(c.events.Click);
        else {
            a.dispatch(c.events.Click);
            a.dispatch(c.events.DblClick);
        }
        return;
    }

    void cmdType(const std::string& rest) {
        forms::App& a = app();
        auto [name, text] = head(rest);
        forms::Control& c = control(name);
        if (!c.visible() || !c.enabled() || c.locked() || c.dropDownList())
            return out_("(" + c.fullName() + " cannot be typed in)");
        if (c.canFocus()) a.dispatch([&c] { c.form().focusTo(&c); });
        a.dispatch([&c, text = text] { c.userTyped(text); });
        shownOnScreen(c);
        return;
    }

    void cmdKey(const std::string& rest) {
        forms::App& a = app();
        auto [name, ch] = head(rest);
        forms::Control& c = control(name);
        // As on screen, a hidden or disabled control gets no key.
        if (!c.visible() || !c.enabled()) return out_("(" + c.fullName() + " cannot be typed in)");
        if (!c.events.KeyPress || ch.empty()) return;
        int k = static_cast<unsigned char>(ch[0]);
        a.dispatch([&c, &k] { c.events.KeyPress(k); });
        // A locked box or a drop-down list hears the key but takes no text.
        if (k != 0 && !c.locked() && !c.dropDownList())
            a.dispatch([&c, k] { c.userTyped(c.text() + static_cast<char>(k)); });
        shownOnScreen(c);
        return;
    }

    void cmdPaste(const std::string& rest) {
        forms::App& a = app();
        auto [name, text] = head(rest);
        forms::Control& c = control(name);
        if (!c.visible() || !c.enabled() || c.locked() || c.dropDownList())
            return out_("(" + c.fullName() + " cannot be pasted into)");
        std::string block;
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '\\' && i + 1 < text.size()) {
                const char e = text[++i];
                block += e == 't' ? '\t' : e == 'n' ? '\n' : e == 'r' ? '\r' : e;
            } else {
                block += text[i];
            }
        }
        if (c.canFocus()) a.dispatch([&c] { c.form().focusTo(&c); });
        bool used = false;
        a.dispatch([&c, &block, &used] { used = c.form().pasteInto(c, block); });
        // Not a block: the box takes the text as typed at its end.
        if (!used) a.dispatch([&c, &block] { c.userTyped(c.text() + block); });
        shownOnScreen(c);
    }

    // What a user types comes from the widget on a screen; the player types into the model,
    // so the widget is told.
    void shownOnScreen(forms::Control& c) {
        if (screen_ && !app_->ended()) c.changed(forms::Prop::Text);
    }

    void cmdPress(const std::string& rest) {
        forms::App& a = app();
        const std::string k = trim(rest);
        forms::Form& f = currentForm();
        if (k == "Ctrl+C") {
            // With nothing selected (a script selects nothing), the window's copy text.
            const std::string t = f.copyText();
            return out_(t.empty() ? "(Ctrl+C copies nothing here)" : "copied " + q(t));
        }
        forms::Key key;
        if (k == "Enter")
            key = forms::Key::Enter;
        else if (k == "Esc")
            key = forms::Key::Escape;
        else if (k == "Ctrl+S")
            key = forms::Key::Save;
        else if (k == "Ctrl+O")
            key = forms::Key::Open;
        else
            error("press Enter|Esc|Ctrl+C|Ctrl+S|Ctrl+O");
        bool used = false;
        a.dispatch([&f, key, &used] { used = f.keyCommand(key, f.focused()); });
        if (!used) return out_("(" + k + " does nothing here)");
        if (key == forms::Key::Escape) {
            a.closedByUser(f);
        }
    }

    void cmdSelect(const std::string& rest) {
        forms::App& a = app();
        auto [name, index] = head(rest);
        forms::Control& c = control(name);
        int i = std::stoi(index);
        a.dispatch([&c, i] {
            c.setListIndex(i);
            if (c.events.Click) c.events.Click();
        });
        return;
    }

    void cmdFocus(const std::string& rest) {
        forms::App& a = app();
        forms::Control& c = control(trim(rest));
        a.dispatch([&c] { c.form().focusTo(&c); });
        return;
    }

    void cmdTab(const std::string& /*rest*/) {
        forms::App& a = app();
        forms::Form& f = currentForm();
        forms::Control* to = f.nextInTabOrder(f.focused(), cmd_ == "backtab");
        if (to) a.dispatch([&f, to] { f.focusTo(to); });
        out_("focus " + (f.focused() ? f.focused()->fullName() : std::string("(none)")));
        return;
    }

    void cmdMove(const std::string& rest) {
        forms::App& a = app();
        auto w = words(rest);
        if (w.empty()) error("move NAME [x y]");
        double x = w.size() >= 3 ? std::stod(w[1]) : 0, y = w.size() >= 3 ? std::stod(w[2]) : 0;
        if (forms::Form* f = formNamed(w[0])) {
            a.dispatch([f, x, y] { f->Form_MouseMove(x, y); });
            return;
        }
        forms::Control& c = control(w[0]);
        if (c.events.MouseMove) a.dispatch([&c, x, y] { c.events.MouseMove(x, y); });
        return;
    }

    void cmdTick(const std::string& rest) {
        forms::App& a = app();
        auto w = words(rest);
        if (w.empty()) error("tick TIMER [count]");
        forms::Control& c = control(w[0]);
        int n = w.size() > 1 ? std::stoi(w[1]) : 1;
        for (int i = 0; i < n && !a.ended(); ++i) {
            // A stopped timer does not tick.
            if (!c.enabled() || c.interval() <= 0) {
                out_("(" + c.fullName() + " is stopped: ticked " + std::to_string(i) + " of " +
                     std::to_string(n) + ")");
                break;
            }
            a.dispatch(c.events.Timer);
        }
        return;
    }

    void cmdActivate(const std::string& rest) {
        forms::App& a = app();
        forms::Form* f = formNamed(trim(rest));
        if (!f) error("no window " + rest);
        a.deactivated();
        a.dispatch([&a, f] { a.activated(*f); });
        return;
    }

    void cmdDeactivate(const std::string& /*rest*/) {
        forms::App& a = app();
        a.deactivated();
        return;
    }

    void cmdClose(const std::string& rest) {
        forms::App& a = app();
        forms::Form* f = formNamed(trim(rest));
        if (!f) error("no window " + rest);
        a.closedByUser(*f);
        return;
    }

    void cmdShow(const std::string& rest) {
        app(); // needs an open program
        auto w = words(rest);
        if (w.empty()) error("show NAME [properties]");
        std::vector<std::string> props(w.begin() + 1, w.end());
        if (forms::Form* f = formNamed(w[0])) {
            if (props.empty())
                props = {"Caption", "Left", "Top", "Width", "Height", "BackColor", "Visible"};
            std::string s = f->name() + ":";
            for (auto& p : props)
                s += " " + p + "=" + formProp(*f, p);
            return out_(s);
        }
        forms::Control& c = control(w[0]);
        if (props.empty()) props = defaultProps(c);
        std::string s = c.fullName() + " (" + kindName(c.kind()) + "):";
        for (auto& p : props)
            s += " " + p + "=" + prop(c, p);
        return out_(s);
    }

    void cmdControls(const std::string& rest) {
        app(); // needs an open program
        forms::Form* f = rest.empty() ? &currentForm() : formNamed(trim(rest));
        if (!f) error("no window " + rest);
        std::string s;
        for (auto* c : f->controls())
            s += " " + c->fullName();
        return out_(f->name() + " controls:" + s);
    }
    // Runs one of the suite's built engines (BISECT, AREACORE) in the scenario's folder and
    // waits for it, as the engine a front end started would run: so an example's answer is the
    // real engine's, never one written by the scenario.
    void cmdEngine(const std::string& rest) {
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

    // F1 in a window (the active one by default).
    void cmdHelp(const std::string& rest) {
        forms::Form* f = rest.empty() ? &currentForm() : formNamed(rest);
        if (!f) error("no window " + rest);
        app().dispatch([f] { f->Form_Help(); });
    }

    // A click on a link of a page: link BROWSER HREF.
    void cmdLink(const std::string& rest) {
        auto [name, href] = head(rest);
        auto* br = dynamic_cast<forms::Browser*>(&control(name));
        if (!br) error(name + " is not a browser");
        bool followed = false;
        app().dispatch([br, href = href, &followed] { followed = br->open(href); });
        if (!followed) out_("(" + href + " is not a page of the manual: nothing happens)");
    }

    // picture FORM... [msgbox]: where the manual's picture of the program's window is taken.
    // Headless it only checks that the windows are shown (and that a message box was).
    void cmdPicture(const std::string& rest) {
        app();
        std::vector<forms::Form*> shown;
        bool withBox = false;
        for (const auto& w : words(rest)) {
            if (w == "msgbox") {
                if (!dialogs_.boxShown) error("no message box was shown");
                withBox = true;
                continue;
            }
            forms::Form* f = formNamed(w);
            if (!f) error("no window " + w);
            if (!f->visible()) error("the window " + w + " is not shown");
            shown.push_back(f);
        }
        if (shown.empty()) error("picture FORM... [msgbox]");
        if (screen_) screen_->picture(program_, shown, withBox);
    }

    // The exchange road's unlucky cases (see RoadFaults).
    void cmdRoadFault(const std::string& rest) { faults_.exec(cmd_, rest, services_.get()); }

    std::string cmd_; // the command being played, for those that share a handler
    Out out_;
    ScriptDialogs dialogs_;
    ScriptBackend backend_;
    forms::FixedMeasure measure_;
    Screen* screen_ = nullptr;
    std::string program_; // the program open
    std::unique_ptr<FakeServices> services_;
    // Declared before the App, so the App (and its windows) goes first.
    std::unique_ptr<forms::Backend> screenBackend_;
    std::unique_ptr<forms::App> app_;
    platform::Date today_{2026, 12, 24, 5};
    std::vector<std::string> missing_;
    std::map<char, std::string> drives_;
    std::string folder_ = ".";
    RoadFaults faults_;
};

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

std::vector<Step> play(const std::vector<std::string>& lines, Screen* screen) {
    Player player(screen);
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
