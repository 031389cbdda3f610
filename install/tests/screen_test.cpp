// The installer's windows on screen: the prompt and the information text shown whole in the fonts
// installed here, inside their labels and windows.
#include <QFontMetricsF>
#include <QWidget>
#include <gtest/gtest.h>

#include "forms/qt/testing.h"
#include "install/placer.h"

using forms::qt::ScreenTest;

namespace {

TEST(PlacerScreen, PromptAndInformationTextShownWhole) {
    ScreenTest t;
    t.open("PLACER", &install::startPLACER);
    QWidget* prompt = t.widget(t.control("frmSRTUP", "Label1"));
    ASSERT_NE(prompt, nullptr);
    const QString promptText = QString::fromStdString(t.control("frmSRTUP", "Label1").text());
    EXPECT_LE(QFontMetricsF(prompt->font()).horizontalAdvance(promptText), prompt->width());
    EXPECT_LT(prompt->geometry().right(), t.widget(t.control("frmSRTUP", "Text1"))->x());

    // No Startup folder on the fake's drive C: the information window opens.
    t.click(t.control("frmSRTUP", "cmdOK"));
    forms::Form* inform = t.app().findForm("frmINFORM");
    ASSERT_NE(inform, nullptr);
    ASSERT_TRUE(inform->visible());
    QWidget* info = t.widget(t.control("frmINFORM", "Label1"));
    const QString infoText = QString::fromStdString(t.control("frmINFORM", "Label1").text());
    const QRectF need =
        QFontMetricsF(info->font())
            .boundingRect(QRectF(0, 0, info->width(), 1e6), Qt::TextWordWrap, infoText);
    EXPECT_LE(need.height(), info->height());
    EXPECT_LE(info->geometry().bottom(), t.widget(*inform)->height());
}

} // namespace
