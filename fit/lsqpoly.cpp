#include "fit/lsqpoly.h"

#include <vector>

#include "common/exchange.h"
#include "common/numrules.h"
#include "fit/handover.h"
#include "forms/grid.h"
#include "platform/services.h"

namespace fit {

namespace {
constexpr double kDesignWidth = 5085;
}

frmLSQPOLY::frmLSQPOLY(forms::App& app) : Form(app, "frmLSQPOLY") {
    setCaption("Curve Fitting");
    setWidth(kDesignWidth);
    setHeight(1500);
    setStartPosition(forms::StartPosition::CenterScreen);

    Label1[0].setGeometry(120, 120, 2595, 195);
    Label1[0].setText("How many data points do you have :");
    Text1[0].setGeometry(2880, 120, 420, 285);
    cmdINPUT.setGeometry(3600, 120, 1095, 375);
    cmdINPUT.setText("Take Input");
    cmdDRAW.setGeometry(3600, 600, 1095, 375);
    cmdDRAW.setText("Draw Curve");
    cmdDRAW.setVisible(false);
    Label2.setGeometry(0, 840, 255, 255);
    Label2.setText("X :");
    Label2.setFontBold(true);
    Label2.setVisible(false);
    Label3.setGeometry(0, 1200, 255, 255);
    Label3.setText("Y :");
    Label3.setFontBold(true);
    Label3.setVisible(false);
    Label4.setGeometry(120, 1680, 3075, 195);
    Label4.setText(" Enter the order of polynomial to be drawn : ");
    Label4.setVisible(false);

    cmdINPUT.events.Click = [this] { cmdINPUT_Click(); };
    cmdDRAW.events.Click = [this] { cmdDRAW_Click(); };

    // Enter in a box presses Take Input, then Draw Curve. The grid pastes and saves as the x
    // row, the y row and the order of the polynomial.
    setDefaultButtons({&cmdINPUT, &cmdDRAW});
    Text1[0].setAccessibleName("number of data points");
    forms::GridSpec grid;
    grid.built = [this] { return !cmdINPUT.enabled(); };
    // Built for m points, the set ends with the order box at 2m + 1.
    auto points = [this] { return (Text1.ubound() - 1) / 2; };
    grid.rows = [this] { return cmdINPUT.enabled() ? 0 : 3; };
    grid.columns = [points](int r) { return r < 2 ? points() : 1; };
    grid.cell = forms::cellsOf(Text1, [points](int r, int c) { return r * points() + c + 1; });
    grid.orderBox = &Text1[0];
    grid.buildButton = &cmdINPUT;
    grid.orderFor = forms::pointRowsOrder;
    grid.fileName = "points.csv";
    declareGrid(std::move(grid));
}

void frmLSQPOLY::cmdINPUT_Click() {
    forms::TextBox& count = Text1[0];
    if (!num::isNumeric(count.text())) {
        app().MsgBox("The field is empty or required integer.", 48, "Type Mismatch Error");
        return;
    }
    const double n = pointCount(count.text());
    if (n > 21) {
        app().MsgBox("Number of data points can't be more than 21.", 0, "Range Error");
        return;
    }

    // Window size and place; sizes are Singles, as the layout formulas were written for them.
    const float h0 = static_cast<float>(count.height());
    const float w0 = static_cast<float>(count.width());
    setHeight(num::toSingle((h0 + h0) * 4.0f + 500.0f));
    setWidth(num::toSingle(n * static_cast<double>(w0 + 150.0f) + 300));
    if (width() < kDesignWidth) setWidth(kDesignWidth);
    const double w = width();
    setLeft(num::toSingle(left() - (w - kDesignWidth) / 2));

    // The rows of boxes: x row under the count, y row under the x row, the order box last.
    const int m = num::integerRounding(n);
    for (int i = 1; i <= m; ++i) {
        auto& t = Text1.Load(i);
        t.setAccessibleName("x value " + std::to_string(i));
        t.setLeft(static_cast<float>(num::mul16(i, 550)) + w0 - 700.0f);
        t.setTop(static_cast<float>(count.top() + 600));
        t.setText("");
        t.setVisible(true);
    }
    const int yLast = num::integerRounding(2 * n);
    for (int i = num::integerRounding(n + 1); i <= yLast; ++i) {
        auto& t = Text1.Load(i);
        t.setAccessibleName("y value " + std::to_string(i - m));
        t.setLeft(num::toSingle((i - n) * 550 + static_cast<double>(w0) - 700));
        t.setTop(static_cast<float>(Text1[m].top() + 500));
        t.setText("");
        t.setVisible(true);
    }
    auto& order = Text1.Load(num::integerRounding(2 * n + 1));
    order.setAccessibleName("order of polynomial");
    order.setLeft(static_cast<float>(Label4.width() + Label4.left() + 100));
    order.setTop(static_cast<float>(Label4.top()));
    order.setText("");
    order.setVisible(true);

    const std::string tip = "Order in between 2 to 6 shows better result";
    order.setToolTip(tip);
    Label4.setToolTip(tip);
    Label4.setVisible(true);
    Label2.setVisible(true);
    Label3.setVisible(true);
    Label1[0].setEnabled(false);
    count.setEnabled(false);
    cmdINPUT.setEnabled(false);
    cmdDRAW.move(cmdINPUT.left(), cmdINPUT.top());
    cmdDRAW.setVisible(true);
}

void frmLSQPOLY::cmdDRAW_Click() {
    std::vector<std::string> boxes;
    for (int i = 0; i <= Text1.ubound(); ++i)
        boxes.push_back(Text1[i].text());
    HandOver h = prepareHandOver(boxes);
    if (!h.message.empty()) {
        app().MsgBox(h.message, h.style, h.title);
        return;
    }
    const auto& road = common::exchange::kCurveFit;
    app().services().writeLines(std::string(road.exchange), h.lines);
    app().services().startProgram(std::string(road.engine), 2);
}

void startLSQPOLY(forms::App& app) {
    app.form<frmLSQPOLY>().show();
}

} // namespace fit
