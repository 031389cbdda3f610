// windowshot: the manual's pictures of the windows. Plays every page's worked example (the
// scenarios kept in "<!-- example" comments of help/*.md) on the real Qt backend, offscreen,
// and saves each `picture` step as OUTDIR/PROGRAM.png: the windows named, each under a bar with
// its caption, side by side, and the last message box after them when the step asks for it.
//   windowshot HELPDIR OUTDIR
// Fails when an example does not play, or when a program of the suite with a page of its own
// (the menu's is the start page) has no picture there, or its page does not show it.
#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QMessageBox>
#include <QPainter>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <unistd.h>

#include "forms/helpwindow.h"
#include "forms/qt/backend.h"
#include "forms/qt/dialogs.h"
#include "forms/qt/plot/chartview.h"
#include "forms/qt/plot/plotwidget.h"
#include "forms/qt/style.h"
#include "tools/formscript/programs.h"
#include "tools/formscript/script.h"

namespace fs = std::filesystem;

namespace {

void settleFor(int ms) {
    QElapsedTimer t;
    t.start();
    do {
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    } while (t.elapsed() < ms);
}

// The Qt backend, passing every notice on to the player's own backend as well.
class ShotBackend : public forms::qt::QtBackend {
  public:
    explicit ShotBackend(forms::Backend& script) : QtBackend(1), script_(script) {}
    void formLoaded(forms::Form& f) override {
        QtBackend::formLoaded(f);
        script_.formLoaded(f);
    }
    void formShown(forms::Form& f) override {
        QtBackend::formShown(f);
        script_.formShown(f);
    }
    void formHidden(forms::Form& f) override {
        QtBackend::formHidden(f);
        script_.formHidden(f);
    }
    void quit() override {
        script_.quit();
        for (QWidget* w : QApplication::topLevelWidgets())
            w->hide();
    }

  private:
    forms::Backend& script_;
};

struct Box {
    std::string text, title;
    int style = 0;
};

// A window's picture under a caption bar, as a frame would draw it; the suite's windows draw
// their own client area.
QImage framed(const QImage& client, const QString& caption) {
    constexpr int bar = 22, border = 1;
    QImage out(client.width() + 2 * border, client.height() + bar + 2 * border,
               QImage::Format_RGB32);
    out.fill(QColor(0x40, 0x48, 0x58));
    QPainter p(&out);
    p.fillRect(border, border, client.width(), bar, QColor(0x2b, 0x4f, 0x86));
    QFont f = QApplication::font();
    f.setBold(true);
    f.setPointSizeF(9);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRect(border + 8, border, client.width() - 16, bar),
               Qt::AlignVCenter | Qt::AlignLeft, caption);
    p.drawImage(border, border + bar, client);
    return out;
}

class ShotScreen : public formscript::Screen {
  public:
    explicit ShotScreen(fs::path out) : out_(std::move(out)) {}

    std::unique_ptr<forms::Backend> backendFor(forms::Backend& script) override {
        auto b = std::make_unique<ShotBackend>(script);
        backend_ = b.get();
        return b;
    }
    forms::TextMeasure& measure() override { return measure_; }
    void opened(forms::App& app, forms::Backend& backend,
                const std::function<void()>& start) override {
        static_cast<ShotBackend&>(backend).setApp(&app);
        box_.reset();
        forms::qt::buildWithSuiteFont(start);
        settleFor(20);
    }
    void messageBox(const std::string& text, int style, const std::string& title) override {
        box_ = Box{text, title, style};
    }
    void settle() override {
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
    }
    void picture(const std::string& program, const std::vector<forms::Form*>& forms,
                 bool withBox) override {
        // The plot's chart view is made from the event loop after its first frame.
        settleFor(150);
        std::vector<QImage> parts;
        for (auto* f : forms) {
            QWidget* w = backend_ ? backend_->widgetOf(*f) : nullptr;
            if (!w) throw std::runtime_error("no widget for " + f->name());
            parts.push_back(framed(w->grab().toImage(), QString::fromStdString(f->caption())));
        }
        if (withBox && box_) {
            auto box = forms::qt::makeMessageBox(box_->text, box_->style, box_->title);
            box->show();
            settleFor(50);
            parts.push_back(framed(box->grab().toImage(), QString::fromStdString(box_->title)));
            box->hide();
        }
        // Side by side where that fits the help window's width (so the page need not shrink
        // the picture), one under another otherwise.
        constexpr int pad = 12, gap = 16, fits = 600;
        int rowWidth = pad - gap, rowHeight = 0, colWidth = 0, colHeight = pad - gap;
        for (const auto& p : parts) {
            rowWidth += gap + p.width();
            rowHeight = std::max(rowHeight, p.height());
            colWidth = std::max(colWidth, p.width());
            colHeight += gap + p.height();
        }
        const bool row = rowWidth + pad <= fits || parts.size() == 1;
        QImage all(row ? rowWidth + pad : colWidth + 2 * pad,
                   row ? rowHeight + 2 * pad : colHeight + pad, QImage::Format_RGB32);
        all.fill(QColor(0xdc, 0xe0, 0xe8));
        QPainter painter(&all);
        int at = pad;
        for (const auto& p : parts) {
            painter.drawImage(row ? at : pad, row ? pad : at, p);
            at += (row ? p.width() : p.height()) + gap;
        }
        painter.end();
        if (!taken_.insert(program).second)
            throw std::runtime_error("a second picture of " + program);
        const fs::path file = out_ / (program + ".png");
        if (!all.save(QString::fromStdString(file.string()), "PNG"))
            throw std::runtime_error("cannot write " + file.string());
    }

    const std::set<std::string>& taken() const { return taken_; }

  private:
    fs::path out_;
    ShotBackend* backend_ = nullptr;
    forms::qt::QtMeasure measure_;
    std::optional<Box> box_;
    std::set<std::string> taken_;
};

std::string readAll(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::vector<std::string> examples(const std::string& text) {
    std::vector<std::string> out;
    static const std::regex re("<!-- example\n([\\s\\S]*?)\n-->");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), re); it != std::sregex_iterator();
         ++it)
        out.push_back((*it)[1]);
    return out;
}

// Plays one example in a fresh folder, as formscript does; the faults it printed.
std::vector<std::string> playExample(const std::string& scenario, ShotScreen& screen,
                                     const fs::path& sourceFolder) {
    std::vector<std::string> lines;
    std::istringstream in(scenario);
    for (std::string l; std::getline(in, l);)
        lines.push_back(l);
    std::string tmpl = (fs::temp_directory_path() / "windowshot-XXXXXX").string();
    std::vector<char> buf(tmpl.begin(), tmpl.end());
    buf.push_back('\0');
    if (!::mkdtemp(buf.data())) return {"cannot make a temporary folder"};
    const fs::path work = buf.data(), previous = fs::current_path();
    fs::current_path(work);
    formscript::setSourceFolder(sourceFolder.string());
    std::vector<std::string> faults;
    for (const auto& step : formscript::play(lines, &screen))
        for (const auto& o : step.output)
            if (o.rfind("script error", 0) == 0) faults.push_back(step.command + ": " + o);
    fs::current_path(previous);
    fs::remove_all(work);
    return faults;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: windowshot HELPDIR OUTDIR\n";
        return 2;
    }
    const fs::path help = fs::absolute(argv[1]), out = fs::absolute(argv[2]);
    // Offscreen always, so the pictures do not depend on the display the build runs on.
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // The offscreen platform's notes (no raise(), no runtime folder) say nothing about a picture.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& msg) {
        if (type == QtCriticalMsg || type == QtFatalMsg)
            std::cerr << "windowshot: " << msg.toStdString() << "\n";
    });
    int qtArgc = 1;
    char name[] = "windowshot";
    char* qtArgv[] = {name, nullptr};
    QApplication qapp(qtArgc, qtArgv);
    QApplication::setQuitOnLastWindowClosed(false);
    forms::qt::registerPlotWidget(&forms::qt::makeChartView);
    fs::create_directories(out);

    ShotScreen screen(out);
    std::vector<std::string> faults;
    std::map<std::string, std::string> pages; // page stem -> its Markdown
    for (const auto& e : fs::directory_iterator(help))
        if (e.path().extension() == ".md") pages[e.path().stem().string()] = readAll(e.path());
    for (const auto& [stem, text] : pages)
        for (const auto& ex : examples(text))
            for (const auto& f : playExample(ex, screen, help))
                faults.push_back(stem + ".md: " + f);

    // Every program with a page of its own shows its window there.
    for (const auto& p : formscript::programs()) {
        if (p.name == "TESTWIN") continue;
        std::string page = forms::manualPageOf(p.name);
        page = page.substr(0, page.rfind('.'));
        if (page != p.name && p.name != "MATHDESK") continue; // a page shared by several
        if (!screen.taken().count(p.name))
            faults.push_back(page + ".md: no example takes a picture of " + p.name);
        else if (pages[page].find("(pictures/" + p.name + ".png)") == std::string::npos)
            faults.push_back(page + ".md: does not show pictures/" + p.name + ".png");
    }
    for (const auto& f : faults)
        std::cerr << "windowshot: " << f << "\n";
    return faults.empty() ? 0 : 1;
}
