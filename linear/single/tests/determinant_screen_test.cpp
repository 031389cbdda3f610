// Determinant on screen: after Take Input disables itself, the focus is where the model says it is.
#include <QWidget>
#include <gtest/gtest.h>

#include "forms/qt/testing.h"
#include "linear/single/frmdeterminant.h"

using forms::qt::ScreenTest;

TEST(DeterminantScreen, TakeInputHandsTheFocusOnAsTheModelSays) {
    ScreenTest t;
    t.open("Determinant", &linsys::startDeterminant);
    forms::Form& form = *t.app().findForm("Determinant");
    forms::Control& order = t.control("Determinant", "ComboORDER");
    t.app().dispatch([&order] {
        order.setListIndex(2);
        if (order.events.Click) order.events.Click();
    });
    t.click(t.control("Determinant", "cmdINPUT"));
    t.settle(50);
    ASSERT_NE(form.focused(), nullptr);
    EXPECT_TRUE(form.focused()->enabled());
    EXPECT_EQ(form.focused()->fullName(), "cmdFIND");
    EXPECT_EQ(t.widget(form)->focusWidget(), t.widget(*form.focused()));
}
