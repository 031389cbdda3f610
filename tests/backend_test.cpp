// The Qt backend shows the forms model faithfully: controls at twips / 15 pixels with their
// colours, fonts and visibility, and user focus and clicks reach the handlers with the index.
#include <QApplication>
#include <QClipboard>
#include <QFontDatabase>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QToolTip>
#include <QWindow>
#include <gtest/gtest.h>
#include <memory>

#include "forms/qt/backend.h"
#include "forms/qt/style.h"
#include "forms/qt/testing.h"
#include "tools/formscript/testwindow.h"

using forms::qt::ScreenTest;

namespace {

bool contains(const std::vector<std::string>& v, const std::string& s) {
    for (auto& x : v)
        if (x == s) return true;
    return false;
}

class BackendTest : public ::testing::Test {
  protected:
    void SetUp() override { t.open("TESTWIN", &testwin::startTESTWIN); }
    forms::Form& form() { return *t.app().findForm("frmTEST"); }
    forms::Control& ctl(const std::string& n) { return t.control("frmTEST", n); }
    ScreenTest t;
};

TEST_F(BackendTest, ControlsLandAtTwipsOverFifteen) {
    struct Row {
        const char* name;
        QRect expected;
    } rows[] = {
        {"TextN", QRect(80, 8, 65, 19)},
        {"cmdBUILD", QRect(160, 8, 73, 25)},
        {"cmdSUM", QRect(160, 40, 73, 25)},
    };
    for (const auto& r : rows) {
        QWidget* w = t.widget(ctl(r.name));
        ASSERT_NE(w, nullptr) << r.name;
        EXPECT_EQ(w->geometry(), r.expected) << r.name;
    }
    QWidget* win = t.widget(form());
    EXPECT_EQ(win->size(), QSize(320, 200)); // client 4800 x 3000 twips
    EXPECT_EQ(win->windowTitle(), "Test Window");
}

TEST_F(BackendTest, HiddenElementZeroAndLoadedElementsFollowTheModel) {
    EXPECT_FALSE(t.widget(ctl("Text1(0)"))->isVisible());
    t.typeInto(ctl("TextN"), "2");
    t.click(ctl("cmdBUILD"));
    ASSERT_NE(form().find("Text1(2)"), nullptr);
    QWidget* second = t.widget(ctl("Text1(2)"));
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->isVisible());
    EXPECT_EQ(second->geometry().topLeft(), QPoint(8, 64)); // (120, 960) twips
    EXPECT_FALSE(t.widget(ctl("TextN"))->isEnabled());
}

TEST_F(BackendTest, FocusReachesTheHandlerWithTheIndexAndPaintsTheBox) {
    t.typeInto(ctl("TextN"), "2");
    t.click(ctl("cmdBUILD"));
    t.click(ctl("Text1(2)"));
    EXPECT_EQ(form().focused(), &ctl("Text1(2)"));
    EXPECT_EQ(ctl("Text1(2)").backColor(), 0x00FFFFC0u);
    EXPECT_EQ(ctl("Text1(1)").backColor(), common::sys::Window);
    // The pixels of the focused box show the light colour (red C0, green FF, blue FF).
    t.settle(50);
    QImage img = t.widget(ctl("Text1(2)"))->grab().toImage();
    QColor inside = img.pixelColor(img.width() / 2, img.height() / 2);
    EXPECT_EQ(inside, QColor(0xC0, 0xFF, 0xFF));
    // Tab follows the model's order: from the last element it wraps to the first control.
    t.pressTab(form());
    EXPECT_NE(form().focused(), &ctl("Text1(2)"));
    EXPECT_EQ(ctl("Text1(2)").backColor(), common::sys::Window);
}

TEST_F(BackendTest, FontsMapToInstalledLookAlikes) {
    forms::Control& label = ctl("Label1");
    label.setFont({"Arial", 9.75, true, false});
    QFont f = t.widget(label)->font();
    EXPECT_EQ(f.family(), "Liberation Sans");
    EXPECT_DOUBLE_EQ(f.pointSizeF(), 9.75);
    EXPECT_TRUE(f.bold());
    label.setFont({"Times New Roman", 12, false, true});
    EXPECT_EQ(t.widget(label)->font().family(), "Liberation Serif");
    EXPECT_TRUE(t.widget(label)->font().italic());
    // The label sized itself to its caption with the real font's metrics.
    EXPECT_GT(label.width(), 0);
    EXPECT_EQ(t.widget(label)->width(), static_cast<int>(label.width() / 15));
}

// The first window is built with the suite's default face as the application font (a text box
// lays out its first line with it) and keeps its controls' own faces after: a face that is not
// squeezed stays unsqueezed inside a squeezed one. Dialogs, menus and tool tips, made later,
// have the desktop's face.
TEST_F(BackendTest, ControlsKeepTheirFacesAndDialogsTheDesktops) {
    EXPECT_EQ(t.widget(ctl("TextN"))->font().stretch(), 90);
    forms::Control& label = ctl("Label1");
    label.setFont({"Times New Roman", 12, false, false});
    EXPECT_EQ(t.widget(label)->font().stretch(), QFont::Unstretched);
    t.widget(form())->setFont(t.widget(ctl("TextN"))->font());
    EXPECT_EQ(t.widget(label)->font().stretch(), QFont::Unstretched);

    const QFont desktop = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    auto expectDesktop = [&](const QFont& f, const char* what) {
        EXPECT_EQ(f.family().toStdString(), desktop.family().toStdString()) << what;
        EXPECT_EQ(f.pointSizeF(), desktop.pointSizeF()) << what;
        EXPECT_EQ(f.stretch(), desktop.stretch()) << what;
    };
    // As they are when shown.
    QMessageBox message;
    message.ensurePolished();
    QMenu menu;
    menu.ensurePolished();
    expectDesktop(message.font(), "message box");
    expectDesktop(menu.font(), "menu");
    expectDesktop(QToolTip::font(), "tool tip");
    expectDesktop(QApplication::font(), "application");

    // A message shown while a window is built (as a program starts) has the desktop's face too.
    forms::qt::buildWithSuiteFont([&] {
        EXPECT_EQ(QApplication::font().stretch(), 90);
        QMessageBox early;
        early.ensurePolished();
        expectDesktop(early.font(), "message box during the build");
    });
}

TEST_F(BackendTest, APointerImageIsDrawnOnceForEveryControlShowingIt) {
    forms::Shape corner; // a filled square at the image's top left, in pixels
    corner.points = {0, 0, 8, 8};
    corner.fill = 0x0000FF;
    forms::Shape far = corner;
    far.points = {16, 16, 8, 8};
    ctl("TextN").setPointerImage({corner}, 1, 2);
    ctl("cmdBUILD").setPointerImage({corner}, 1, 2);
    ctl("cmdSUM").setPointerImage({far}, 1, 2);
    const QCursor a = t.widget(ctl("TextN"))->cursor();
    const QCursor b = t.widget(ctl("cmdBUILD"))->cursor();
    const QCursor c = t.widget(ctl("cmdSUM"))->cursor();
    EXPECT_EQ(a.shape(), Qt::BitmapCursor);
    EXPECT_EQ(a.hotSpot(), QPoint(1, 2));
    EXPECT_EQ(a.pixmap().cacheKey(), b.pixmap().cacheKey());
    EXPECT_NE(a.pixmap().cacheKey(), c.pixmap().cacheKey());
    const QImage shown = a.pixmap().toImage(), other = c.pixmap().toImage();
    EXPECT_GT(qAlpha(shown.pixel(3, 3)), 0);
    EXPECT_EQ(qAlpha(shown.pixel(20, 20)), 0);
    EXPECT_EQ(qAlpha(other.pixel(3, 3)), 0);
    EXPECT_GT(qAlpha(other.pixel(20, 20)), 0);
}

TEST_F(BackendTest, AFailureOnScreenEndsOnlyTheAction) {
    t.typeInto(ctl("TextN"), "1");
    t.click(ctl("cmdBUILD"));
    t.typeInto(ctl("Text1(1)"), "1E+39");
    t.click(ctl("cmdSUM"));
    EXPECT_TRUE(contains(t.transcript, "failure 6 \"Overflow\"")) << t.transcript.size();
    EXPECT_FALSE(t.app().ended());
    EXPECT_EQ(ctl("Text1(1)").text(), "1E+39");
    EXPECT_EQ(static_cast<QLineEdit*>(t.widget(ctl("Text1(1)")))->text(), "1E+39");
    // The window still answers.
    t.typeInto(ctl("Text1(1)"), "");
    static_cast<QLineEdit*>(t.widget(ctl("Text1(1)")))->clear();
    t.typeInto(ctl("Text1(1)"), "4");
    t.click(ctl("cmdSUM"));
    EXPECT_TRUE(contains(t.transcript, "msgbox 0 \"Result\" \"Sum = 4\""));
}

TEST_F(BackendTest, ColoursOfTheFormAndSystemColoursComeThrough) {
    form().setBackColor(0x00C0C0FF); // red FF, green C0, blue C0
    t.settle(20);
    QImage img = t.grab(form());
    EXPECT_EQ(img.pixelColor(300, 190), QColor(0xFF, 0xC0, 0xC0));
    ctl("Label1").setBackColor(common::sys::Highlight);
    EXPECT_EQ(t.widget(ctl("Label1"))->palette().color(QPalette::Window),
              QApplication::palette().color(QPalette::Highlight));
}

TEST_F(BackendTest, EnterOnAFocusedButtonPressesIt) {
    t.typeInto(ctl("TextN"), "2");
    QWidget* build = t.widget(ctl("cmdBUILD"));
    build->setFocus();
    t.settle(10);
    QTest::keyClick(build, Qt::Key_Return);
    t.settle(10);
    EXPECT_NE(form().find("Text1(2)"), nullptr);
    EXPECT_FALSE(ctl("TextN").enabled());
}

TEST_F(BackendTest, APastedLineBreakEndsWhatABoxKeeps) {
    QApplication::clipboard()->setText("12\r\nrest of the paste");
    auto* edit = static_cast<QLineEdit*>(t.widget(ctl("TextN")));
    edit->setFocus();
    QTest::keySequence(edit, QKeySequence::Paste);
    t.settle(10);
    EXPECT_EQ(ctl("TextN").text(), "12");
    EXPECT_EQ(edit->text(), "12");
}

// Work that waits for the first frame (the plot module, the sound client) runs once the first
// window is on screen, never before; asked for later, it still runs from the event loop; work
// whose object is gone by then is dropped.
struct AfterFrame {
    int runs = 0;
    bool exposed = false; // the window was on screen when the work ran
    int dropped = 0;
    QPointer<QWidget> window;
};
AfterFrame afterFrame;

void startWithWaitingWork(forms::App& app) {
    testwin::startTESTWIN(app);
    auto& backend = dynamic_cast<forms::qt::QtBackend&>(*app.backend());
    afterFrame.window = backend.widgetOf(*app.findForm("frmTEST"));
    backend.afterFirstFrame(nullptr, [] {
        ++afterFrame.runs;
        QWindow* w = afterFrame.window ? afterFrame.window->windowHandle() : nullptr;
        afterFrame.exposed = w && w->isExposed();
    });
    auto* doomed = new QObject;
    backend.afterFirstFrame(doomed, [] { ++afterFrame.dropped; });
    delete doomed;
}

TEST(FirstFrame, WorkThatWaitsForItRunsOnceTheWindowIsOnScreen) {
    afterFrame = {};
    ScreenTest t;
    forms::App& app = t.open("TESTWIN", &startWithWaitingWork);
    EXPECT_EQ(afterFrame.runs, 1);
    EXPECT_TRUE(afterFrame.exposed);
    EXPECT_EQ(afterFrame.dropped, 0);

    auto& backend = dynamic_cast<forms::qt::QtBackend&>(*app.backend());
    int later = 0;
    backend.afterFirstFrame(nullptr, [&later] { ++later; });
    EXPECT_EQ(later, 0);
    t.settle(10);
    EXPECT_EQ(later, 1);
    EXPECT_EQ(afterFrame.runs, 1);
}

// A one-line label whose caption runs past its box shows the whole caption from its first paint
// on; a label out of view at the first frame is measured only after it, so the frame loads no
// face it does not show.
struct Captions {
    std::unique_ptr<forms::Label> inView, outOfView;
    int outOfViewWidthBeforeFrame = -1;
    int inViewWidthAtFirstPaint = -1;
};
Captions captions;

class FirstPaintWidth : public QObject {
  public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Paint && captions.inViewWidthAtFirstPaint < 0)
            captions.inViewWidthAtFirstPaint = static_cast<QWidget*>(o)->width();
        return false;
    }
};

void startWithLongCaptions(forms::App& app) {
    testwin::startTESTWIN(app);
    forms::Form& f = *app.findForm("frmTEST");
    auto label = [&f](const char* name, double top) {
        auto l = std::make_unique<forms::Label>(f, name);
        l->setFont({"Times New Roman", 14, true, false});
        l->setText("A caption far wider than its box");
        l->setGeometry(120, top, 300, 330);
        return l;
    };
    captions.inView = label("LabelNEAR", 2400);
    captions.outOfView = label("LabelFAR", 6000); // below the 3000-twip client area
    QWidget* near = forms::qt::widgetOf(*captions.inView);
    near->installEventFilter(new FirstPaintWidth(near));
    captions.outOfViewWidthBeforeFrame = forms::qt::widgetOf(*captions.outOfView)->width();
}

TEST(FirstFrame, ALabelShowsItsWholeCaptionFromItsFirstPaint) {
    captions = {};
    {
        ScreenTest t;
        // The labels go before their window does.
        struct Drop {
            ~Drop() { captions = {}; }
        } drop;
        t.open("TESTWIN", &startWithLongCaptions);
        QWidget* near = t.widget(*captions.inView);
        QWidget* far = t.widget(*captions.outOfView);
        const int caption =
            near->fontMetrics().horizontalAdvance("A caption far wider than its box");
        ASSERT_GT(caption, 20); // the box: 300 twips
        EXPECT_EQ(captions.outOfViewWidthBeforeFrame, 20);
        EXPECT_GE(captions.inViewWidthAtFirstPaint, caption);
        EXPECT_GE(near->width(), caption);
        EXPECT_GE(far->width(), caption) << "measured once the first frame is out";
        // Measured at once after the frame.
        captions.inView->setText("A caption wider still than the first one was");
        EXPECT_GE(near->width(), near->fontMetrics().horizontalAdvance(
                                     "A caption wider still than the first one was"));
    }
}

} // namespace
