// Files and inspection: preparing the folder, reading its files, and showing properties of
// windows and controls.
#include "tools/formscript/player.h"

#include <algorithm>
#include <dirent.h>
#include <fstream>
#include <sstream>
#include <sys/stat.h>

#include "forms/browser.h"
#include "forms/plot.h"
#include "forms/table.h"

namespace formscript {

namespace {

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
                     (se.style == forms::PlotSeries::Style::Line   ? " line "
                      : se.style == forms::PlotSeries::Style::Area ? " area "
                                                                   : " points ") +
                     hex(se.color) + " n=" + std::to_string(se.xs.size());
                if (se.style != forms::PlotSeries::Style::Points)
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

} // namespace

void Player::cmdMkdir(const std::string& rest) {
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

void Player::cmdFile(const std::string& rest) {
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

void Player::cmdRm(const std::string& rest) {
    std::remove(trim(rest).c_str());
    return;
}

void Player::cmdChmod(const std::string& rest) {
    auto [mode, path] = head(rest);
    ::chmod(path.c_str(), static_cast<mode_t>(std::stoi(mode, nullptr, 8)));
    return;
}

void Player::cmdCat(const std::string& rest) {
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
        out_("  | " + l + (crlf ? "" : (e == std::string::npos ? " (no line end)" : " (LF only)")));
        if (e == std::string::npos) break;
        pos = e + 1;
    }
    return;
}

void Player::cmdLs(const std::string& rest) {
    std::string dir = trim(rest).empty() ? "." : trim(rest);
    std::vector<std::string> names;
    if (DIR* d = ::opendir(dir.c_str())) {
        while (dirent* e = ::readdir(d)) {
            std::string n = e->d_name;
            if (n != "." && n != "..") names.push_back(n + (isDirectory(dir + "/" + n) ? "/" : ""));
        }
        ::closedir(d);
    }
    std::sort(names.begin(), names.end());
    std::string s;
    for (auto& n : names)
        s += " " + n;
    return out_("ls " + dir + ":" + (s.empty() ? " (empty)" : s));
}

void Player::cmdShow(const std::string& rest) {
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

// The window's steps table, as its Working window gets it: the note, the columns, every row.
void Player::cmdSteps(const std::string& rest) {
    app(); // needs an open program
    forms::Form* f = rest.empty() ? &currentForm() : formNamed(trim(rest));
    if (!f) error("no window " + rest);
    const common::StepTable& t = f->steps();
    if (t.empty()) return out_(f->name() + " steps: none");
    out_(f->name() + " steps: " + std::to_string(t.rows.size()) +
         (t.rows.size() == 1 ? " row" : " rows"));
    if (!t.note.empty()) out_("  note: " + t.note);
    auto line = [&](const std::vector<std::string>& cells) {
        std::string s = " ";
        for (const std::string& c : cells)
            s += " | " + c;
        out_(s);
    };
    line(t.columns);
    for (const auto& row : t.rows)
        line(row);
}

void Player::cmdControls(const std::string& rest) {
    app(); // needs an open program
    forms::Form* f = rest.empty() ? &currentForm() : formNamed(trim(rest));
    if (!f) error("no window " + rest);
    std::string s;
    for (auto* c : f->controls())
        s += " " + c->fullName();
    return out_(f->name() + " controls:" + s);
}

} // namespace formscript
