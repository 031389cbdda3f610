#include "forms/qt/testing.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTest>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>
#include <vector>

#include "forms/qt/backend.h"
#include "forms/qt/dialogs.h"
#include "forms/qt/style.h"
#include "platform/fake.h"

namespace forms::qt {

class ScreenTest::Dialogs : public forms::Dialogs {
  public:
    explicit Dialogs(ScreenTest& t) : t_(t) {}
    void messageBox(const std::string& text, int style, const std::string& title) override {
        t_.transcript.push_back("msgbox " + std::to_string(style) + " " +
                                platform::FakeServices::quote(title) + " " +
                                platform::FakeServices::quote(text));
    }
    std::string inputBox(const std::string& prompt, const std::string& title) override {
        std::string a;
        if (!t_.answers.empty()) {
            a = t_.answers.front();
            t_.answers.erase(t_.answers.begin());
        }
        t_.transcript.push_back("inputbox " + platform::FakeServices::quote(title) + " " +
                                platform::FakeServices::quote(prompt) + " -> " +
                                platform::FakeServices::quote(a));
        return a;
    }
    std::string chooseFile(const FileRequest& r) override {
        std::string a;
        if (!t_.files.empty()) {
            a = t_.files.front();
            t_.files.erase(t_.files.begin());
        }
        t_.transcript.push_back(
            std::string("filedialog ") + (r.mode == FileRequest::Mode::Save ? "save " : "open ") +
            platform::FakeServices::quote(r.title) + " -> " + platform::FakeServices::quote(a));
        return a;
    }
    bool renderPdf(const PdfDocument& doc, std::string& bytes) override {
        t_.transcript.push_back("pdf " + platform::FakeServices::quote(doc.title));
        return pdfBytes(doc, bytes);
    }
    void failureBox(const std::string&, const common::RuntimeFailure& f) override {
        t_.transcript.push_back("failure " + std::to_string(f.number()) + " " +
                                platform::FakeServices::quote(f.description()));
    }

  private:
    ScreenTest& t_;
};

namespace {
int qtArgc = 1;
char qtName[] = "screen-test";
char* qtArgv[] = {qtName, nullptr};
} // namespace

ScreenTest::ScreenTest() {
    if (!QApplication::instance()) {
        if (!std::getenv("QT_QPA_PLATFORM") && !std::getenv("DISPLAY"))
            ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
        new QApplication(qtArgc, qtArgv); // lives for the whole test program
        QApplication::setQuitOnLastWindowClosed(false);
    }
    // Files the windows write land in a folder of the test's own.
    previous_ = std::filesystem::current_path().string();
    std::string tmpl = (std::filesystem::temp_directory_path() / "screen-test-XXXXXX").string();
    std::vector<char> buf(tmpl.begin(), tmpl.end());
    buf.push_back('\0');
    if (::mkdtemp(buf.data())) {
        folder_ = buf.data();
        std::filesystem::current_path(folder_);
    }
}

ScreenTest::~ScreenTest() {
    app_.reset();
    settle(0);
    std::filesystem::current_path(previous_);
    if (!folder_.empty()) std::filesystem::remove_all(folder_);
}

App& ScreenTest::open(const char* program, StartFn start) {
    app_.reset();
    services_ = std::make_unique<platform::FakeServices>(
        [this](const std::string& l) { transcript.push_back(l); });
    services_->setToday(today);
    dialogs_ = std::make_unique<Dialogs>(*this);
    measure_ = std::make_unique<QtMeasure>();
    backend_ = std::make_unique<QtBackend>(1);
    app_ = std::make_unique<App>(program, *services_, *dialogs_, *measure_, backend_.get());
    backend_->setApp(app_.get());
    buildWithSuiteFont([&] { app_->dispatch([&] { start(*app_); }); });
    settle();
    return *app_;
}

QWidget* ScreenTest::widget(const Form& f) const {
    return backend_->widgetOf(f);
}
QWidget* ScreenTest::widget(const Control& c) const {
    return widgetOf(c);
}

Control& ScreenTest::control(const std::string& form, const std::string& name) const {
    Form* f = app_->findForm(form);
    Control* c = f ? f->find(name) : nullptr;
    if (!c) throw std::runtime_error("no control " + form + "." + name);
    return *c;
}

QImage ScreenTest::grab(const Form& f) const {
    QWidget* w = widget(f);
    return w ? w->grab().toImage() : QImage();
}

void ScreenTest::settle(int ms) const {
    QElapsedTimer t;
    t.start();
    do {
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    } while (t.elapsed() < ms);
}

void ScreenTest::click(const Control& c) const {
    QWidget* w = widget(c);
    if (!w) return;
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
    settle(10);
}

void ScreenTest::typeInto(const Control& c, const std::string& text) const {
    QWidget* w = widget(c);
    if (!w) return;
    w->setFocus();
    QTest::keyClicks(w, QString::fromStdString(text));
    settle(10);
}

void ScreenTest::pressTab(const Form& f) const {
    QWidget* w = QApplication::focusWidget();
    if (!w) w = widget(f);
    QTest::keyClick(w, Qt::Key_Tab);
    settle(10);
}

std::string runTool(const QString& program, const QStringList& args, const QString& folder) {
    QProcess p;
    if (!folder.isEmpty()) p.setWorkingDirectory(folder);
    p.start(program, args);
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return {};
    return p.readAllStandardOutput().toStdString();
}

} // namespace forms::qt
