// The manual on screen: Show HELP File draws the start page, F1 in BISECTION draws its own page,
// and a link leads on. Run offscreen and once more under a private Xvfb display.
#include <QApplication>
#include <QImage>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <filesystem>
#include <gtest/gtest.h>

#include "forms/browser.h"
#include "forms/qt/testing.h"
#include "menu/form1.h"
#include "roots/frmbisection.h"

using forms::qt::ScreenTest;

namespace {

// Dark pixels inside the browser: the page's text as drawn, not just an empty white box.
int inkIn(ScreenTest& t, const forms::Form& help) {
    QWidget* view = t.widget(*help.find("Browser1"));
    const QImage img = t.grab(help).copy(view->geometry());
    int ink = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qGray(img.pixel(x, y)) < 110) ++ink;
    return ink;
}

QString pageText(ScreenTest& t, const forms::Form& help) {
    auto* view = dynamic_cast<QTextBrowser*>(t.widget(*help.find("Browser1")));
    return view ? view->toPlainText() : QString();
}

void installManual(const ScreenTest& t) {
    std::filesystem::create_directories(t.folder() + "/Support");
    std::filesystem::copy(MANUAL_DIR, t.folder() + "/Support/help",
                          std::filesystem::copy_options::recursive);
}

// A mouse click on the first link of the page shown whose target is href, where it is drawn.
bool clickLink(ScreenTest& t, const forms::Form& help, const QString& href) {
    auto* view = dynamic_cast<QTextBrowser*>(t.widget(*help.find("Browser1")));
    if (!view) return false;
    for (QTextBlock b = view->document()->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            if (!f.charFormat().isAnchor() || f.charFormat().anchorHref() != href) continue;
            QTextCursor c(view->document());
            c.setPosition(f.position() + 1);
            view->ensureCursorVisible();
            view->setTextCursor(c);
            view->ensureCursorVisible();
            const QRect r = view->cursorRect(c);
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, r.center());
            return true;
        }
    return false;
}

} // namespace

TEST(ManualScreen, ClickingALinkOpensItsPage) {
    ScreenTest t;
    installManual(t);
    t.open("MATHDESK", &menu::startMATHDESK);
    t.settle(300);
    t.click(t.control("Form1", "LabelHELP"));
    t.settle(200);
    forms::Form* help = t.app().findForm("frmHELP");
    ASSERT_NE(help, nullptr);
    ASSERT_TRUE(clickLink(t, *help, "PIVOTSOL.html"));
    t.settle(200);
    auto& browser = static_cast<forms::Browser&>(*help->find("Browser1"));
    EXPECT_EQ(browser.page(), "PIVOTSOL.html");
    EXPECT_FALSE(pageText(t, *help).contains("MATHDESK: the manual"));
    EXPECT_GT(inkIn(t, *help), 500);
}

TEST(ManualScreen, ShowHelpFileDrawsTheStartPageAndLinksLeadOn) {
    ScreenTest t;
    installManual(t);
    t.open("MATHDESK", &menu::startMATHDESK);
    t.settle(300); // the menu unrolls
    t.click(t.control("Form1", "LabelHELP"));
    t.settle(200);
    forms::Form* help = t.app().findForm("frmHELP");
    ASSERT_NE(help, nullptr);
    ASSERT_TRUE(help->visible());
    EXPECT_TRUE(pageText(t, *help).contains("MATHDESK: the manual"));
    EXPECT_GT(inkIn(t, *help), 500);

    auto& browser = static_cast<forms::Browser&>(*help->find("Browser1"));
    t.app().dispatch([&browser] { browser.open("BISECTION.html"); });
    t.settle(100);
    EXPECT_TRUE(pageText(t, *help).contains("Bisection Method (BISECTION)"));
    EXPECT_GT(inkIn(t, *help), 500);
    t.click(t.control("frmHELP", "cmdBACK"));
    t.settle(100);
    EXPECT_TRUE(pageText(t, *help).contains("MATHDESK: the manual"));

    // Closed and asked for again, the help window comes back with its page drawn.
    t.click(t.control("frmHELP", "cmdCLOSE"));
    t.settle(100);
    EXPECT_FALSE(t.widget(*help)->isVisible());
    t.click(t.control("Form1", "LabelHELP"));
    t.settle(200);
    ASSERT_TRUE(t.widget(*help)->isVisible());
    EXPECT_TRUE(pageText(t, *help).contains("MATHDESK: the manual"));
    EXPECT_GT(inkIn(t, *help), 500);
}

TEST(ManualScreen, F1OpensTheProgramsOwnPage) {
    ScreenTest t;
    installManual(t);
    t.open("BISECTION", &exprfront::startBISECTION);
    t.settle(100);
    QWidget* win = t.widget(*t.app().findForm("frmBISECTION"));
    QTest::keyClick(win, Qt::Key_F1);
    t.settle(200);
    forms::Form* help = t.app().findForm("frmHELP");
    ASSERT_NE(help, nullptr);
    ASSERT_TRUE(help->visible());
    EXPECT_TRUE(pageText(t, *help).contains("Bisection Method (BISECTION)"));
    EXPECT_TRUE(pageText(t, *help).contains("Worked example"));
    EXPECT_GT(inkIn(t, *help), 500);
}

// At the help window's own size no page needs a sideways scroll bar, and each program's
// picture is drawn: the page's pictures are sized to the window's width.
TEST(ManualScreen, PagesFitTheHelpWindowsWidth) {
    ScreenTest t;
    installManual(t);
    t.open("MATHDESK", &menu::startMATHDESK);
    t.settle(300);
    t.click(t.control("Form1", "LabelHELP"));
    t.settle(200);
    forms::Form* help = t.app().findForm("frmHELP");
    ASSERT_NE(help, nullptr);
    auto& browser = static_cast<forms::Browser&>(*help->find("Browser1"));
    auto* view = dynamic_cast<QTextBrowser*>(t.widget(browser));
    ASSERT_NE(view, nullptr);
    std::vector<std::string> pages;
    for (const auto& e : std::filesystem::directory_iterator(MANUAL_DIR))
        if (e.path().extension() == ".html") pages.push_back(e.path().filename().string());
    ASSERT_GT(pages.size(), 20u);
    for (const auto& page : pages) {
        t.app().dispatch([&browser, &page] { browser.open(page); });
        t.settle(50);
        EXPECT_EQ(view->horizontalScrollBar()->maximum(), 0) << page << " scrolls sideways";
    }
    // A picture that is not found is drawn as a small placeholder: the page's is drawn whole.
    t.app().dispatch([&browser] { browser.open("LAGRANGE.html"); });
    t.settle(50);
    const QString html = view->document()->toHtml();
    EXPECT_TRUE(html.contains("pictures/LAGRANGE.png"));
    const QVariant img = view->document()->resource(
        QTextDocument::ImageResource, QUrl::fromLocalFile(QString::fromStdString(
                                          t.folder() + "/Support/help/pictures/LAGRANGE.png")));
    EXPECT_TRUE(img.isValid()) << "the picture was not loaded";
}
