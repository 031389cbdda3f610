#include "grapher/grapherwin.h"

#include <cmath>
#include <map>
#include <vector>

#include "common/failure.h"
#include "common/numrules.h"
#include "common/typednum.h"
#include "expr/program.h"
#include "expr/typedtext.h"
#include "grapher/sampling.h"

namespace grapher {

namespace {
// Enough samples that a curve of the language looks smooth across the window's width.
constexpr int kSamples = 2000;
} // namespace

frmGRAPHER::frmGRAPHER(forms::App& app) : Form(app, "frmGRAPHER") {
    setCaption("Grapher");
    setClientSize(9240, 7200);
    setStartPosition(forms::StartPosition::CenterScreen);
    Labelfx.setGeometry(120, 165, 600, 255);
    Labelfx.setText("f(x) =");
    Textfx.setGeometry(720, 120, 4200, 315);
    LabelFROM.setGeometry(5040, 165, 720, 255);
    LabelFROM.setText("x from");
    TextFROM.setGeometry(5760, 120, 900, 315);
    LabelTO.setGeometry(6780, 165, 300, 255);
    LabelTO.setText("to");
    TextTO.setGeometry(7080, 120, 900, 315);
    cmdPLOT.setGeometry(8100, 90, 1020, 375);
    cmdPLOT.setText("Plot");
    PlotF.setGeometry(120, 600, 9000, 5760);
    PlotF.setAxisTitles("x", "f(x)");
    // One curve, named by the title: the legend would only repeat it.
    PlotF.setLegendVisible(false);
    LabelMSG.setGeometry(120, 6480, 5400, 600);
    LabelMSG.setWordWrap(true);
    LabelMSG.setForeColor(0x000000C0);
    cmdRESET.setGeometry(5640, 6600, 1095, 375);
    cmdRESET.setText("Reset View");
    cmdPNG.setGeometry(6840, 6600, 1095, 375);
    cmdPNG.setText("Export PNG");
    cmdSVG.setGeometry(8040, 6600, 1095, 375);
    cmdSVG.setText("Export SVG");

    answer_.input(Textfx).input(TextFROM).input(TextTO).shownIn(PlotF).shownIn(LabelMSG);

    cmdPLOT.events.Click = [this] { cmdPLOT_Click(); };
    // An emptied function box forgets the constants' values: the next plot asks for them.
    Textfx.events.Change = [this] {
        if (Textfx.text().find_first_not_of(' ') == std::string::npos) known_.clear();
    };
    // Enter in a box plots.
    setDefaultButtons({&cmdPLOT});
    Textfx.setAccessibleName("f(x)");
    TextFROM.setAccessibleName("x from");
    TextTO.setAccessibleName("x to");
    cmdRESET.events.Click = [this] { PlotF.resetView(); };
    cmdPNG.events.Click = [this] { cmdEXPORT_Click(forms::ImageFormat::Png); };
    cmdSVG.events.Click = [this] { cmdEXPORT_Click(forms::ImageFormat::Svg); };
}

void frmGRAPHER::cmdPLOT_Click() {
    answer_.drop();
    // The plotter is ours beyond the front ends' checker: ordinary numbers (1.5, x^2/10), pi,
    // and each constant letter one value.
    const expr::Dialect dialect = expr::typedDialect();
    // One character as the user sees it, in any script: a letter is one constant.
    const expr::TypedText read = expr::readTyped(Textfx.text());
    if (read.refusal) {
        app().MsgBox("Error in f(x) at " + read.describe(*read.refusal), 48, "Grapher");
        return;
    }
    const std::string& text = read.text;
    if (text.empty()) {
        app().MsgBox("Type a function of x to plot.", 48, "Grapher");
        return;
    }
    // The form is checked before any constant is asked for: its errors do not depend on them.
    const std::size_t count = expr::constantsNeeded(text, dialect).size();
    {
        std::vector<double> ones(count, 1.0);
        expr::CompileResult trial = expr::compile(text, dialect, ones);
        if (!trial.ok) {
            app().MsgBox("Error in f(x) = " + read.shown() + " at " + read.describe(trial.error),
                         48, "Grapher");
            return;
        }
    }
    auto readRange = [this](const forms::TextBox& box, const char* which, double& v) {
        const num::Typed n = num::readTyped(box.text());
        if (n.kind == num::Typed::Beyond) {
            app().MsgBox(std::string("The ") + which + " end of the x range is too large.", 0,
                         "Range Error");
            return false;
        }
        if (!n.ok()) {
            app().MsgBox(std::string("The ") + which +
                             " end of the x range is empty or not a number.",
                         48, "Type Mismatch Error");
            return false;
        }
        v = n.value;
        return true;
    };
    double a = 0, b = 0;
    if (!readRange(TextFROM, "left", a) || !readRange(TextTO, "right", b)) return;
    if (!(b > a)) {
        app().MsgBox("The right end of the x range must be greater than the left end.", 0,
                     "Range Error");
        return;
    }
    if (!std::isfinite(b - a)) {
        app().MsgBox("The x range is too wide to be drawn.", 0, "Range Error");
        return;
    }

    const std::string chars = expr::constantsNeeded(text, dialect);
    // Values given for an earlier plot are used again: only a letter not seen before is asked.
    std::vector<double> values;
    std::map<std::string, double> given;
    std::string reused;
    for (char ch : chars) {
        const std::string c = read.letter(ch);
        if (auto it = known_.find(c); it != known_.end()) {
            values.push_back(it->second);
            given[c] = it->second;
            reused += (reused.empty() ? "" : ", ") + c + " = " + num::doubleText(it->second);
            continue;
        }
        const std::string answer = app().InputBox(
            "Enter the value of '" + c +
                "'. You should input an integer or fraction number, otherwise you will get an "
                "error.",
            "Give Input");
        const num::Typed n = num::readTyped(answer);
        if (n.kind == num::Typed::Beyond) {
            app().MsgBox("The value of '" + c + "' is too large.", 0, "Range Error");
            return;
        }
        if (!n.ok()) {
            app().MsgBox("The value of '" + c + "' is empty or not an integer or fraction number.",
                         48, "Type Mismatch Error");
            return;
        }
        const double v = n.value;
        values.push_back(v);
        given[c] = v;
    }
    // Kept only once every value was given: a cancelled plot leaves the memory as it was.
    for (const auto& [ch, v] : given)
        known_[ch] = v;
    expr::CompileResult f = expr::compile(text, dialect, values);
    if (!f.ok) {
        app().MsgBox("Error in f(x) = " + read.shown() + " at " + read.describe(f.error), 48,
                     "Grapher");
        return;
    }

    Samples s = sample(f.program, a, b, kSamples);
    PlotF.clearSeries();
    PlotF.setTitle("f(x) = " + read.shown());
    double lo = 0, hi = 0;
    if (!robustRange(s.ys, lo, hi)) {
        LabelMSG.setText("f(x) is undefined everywhere from " + num::doubleText(a) + " to " +
                         num::doubleText(b) + ": " + expr::faultText(s.firstFault) +
                         ". Nothing is drawn.");
        return;
    }
    PlotF.addSeries({"f(x)", forms::PlotSeries::Style::Line, kCurveColor, s.xs, s.ys});
    PlotF.setHomeView({a, b, lo, hi});
    std::string note;
    if (s.undefined > 0)
        note = "f(x) is undefined at " + std::to_string(s.undefined) + " of " +
               std::to_string(kSamples + 1) +
               " sample points (first at x = " + num::doubleText(s.firstFaultX) + ": " +
               expr::faultText(s.firstFault) + "); the curve has gaps there.";
    if (s.poles > 0)
        note += std::string(note.empty() ? "" : " ") + "The curve is broken at " +
                std::to_string(s.poles) + (s.poles == 1 ? " pole." : " poles.");
    if (!reused.empty())
        note = "As before: " + reused + " (empty the f(x) box to give new values)." +
               (note.empty() ? "" : " ") + note;
    LabelMSG.setText(note);
}

void frmGRAPHER::cmdEXPORT_Click(forms::ImageFormat format) {
    forms::exportPlotDialog(app(), PlotF, format, "graph");
}

void startGRAPHER(forms::App& app) {
    app.form<frmGRAPHER>().show();
}

} // namespace grapher
