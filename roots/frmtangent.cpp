#include "roots/frmtangent.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "common/numrules.h"
#include "exprfront/picture.h"
#include "exprfront/typed.h"

namespace roots {

// The newer programs' typed input, shared with the integration programs.
using exprfront::dialect;
using exprfront::frmNOTATION;
using exprfront::kInputTitle;
using exprfront::readFunction;
using exprfront::readNumber;

namespace {

// " of multiplicity 3 near x = 2, f indistinguishable from 0 on [1.99997, 2.00003]": the place
// and the blur's ends to the decimal of its half-width, the ends rounded outwards.
std::string blurText(const Root& r) {
    const double half = (r.blurHi - r.blurLo) / 2;
    double near = r.x, lo = r.blurLo, hi = r.blurHi;
    if (half > 0 && std::isfinite(half)) {
        const double q = std::pow(10.0, std::floor(std::log10(half)));
        near = std::round(r.x / q) * q;
        lo = std::floor(r.blurLo / q) * q;
        hi = std::ceil(r.blurHi / q) * q;
        if (near == 0) near = 0; // no "-0"
    }
    const std::string order =
        r.multiplicity > 1 ? " of multiplicity " + std::to_string(r.multiplicity) : "";
    return order + " near x = " + num::doubleText(near) + ", f indistinguishable from 0 on [" +
           num::doubleText(lo) + ", " + num::doubleText(hi) + "]";
}

constexpr common::ColorRef kRootColor = 0x000000C0;    // dark red
constexpr common::ColorRef kTangentColor = 0x00008000; // green

} // namespace

frmTANGENT::frmTANGENT(forms::App& app) : Form(app, "frmTANGENT") {
    setCaption("Newton's Method");
    setBorderStyle(forms::BorderStyle::FixedSingle);
    setClientSize(9615, 7095);
    setStartPosition(forms::StartPosition::CenterScreen);

    Labelfx.setText(" Enter f(x) ");
    Labelfx.setFont({"Times New Roman", 12, false, false});
    Labelfx.setGeometry(120, 240, 975, 285);
    Textfx.setGeometry(1200, 240, 8295, 285);
    Textfx.setAccessibleName("f(x)");
    Textfx.setToolTip("To know the rules of writing the function press HELP button");
    cmdFIND.setText("Find Roots");
    cmdFIND.setGeometry(8400, 720, 1095, 375);
    cmdHELP.setText("Help");
    cmdHELP.setGeometry(8400, 1200, 1095, 375);
    LabelRESULT.setGeometry(120, 720, 8175, 855);
    LabelRESULT.setWordWrap(true);
    TableROOTS.setGeometry(120, 1680, 9375, 1935);
    TableROOTS.setColumns({"Root", "f(root)", "Iterations", "Multiplicity"});
    TableROOTS.setToolTip("Select a root to see its working below");
    TableROOTS.setAccessibleName("roots");
    LabelWORK.setText("Working");
    LabelWORK.setFont({"Times New Roman", 12, false, false});
    LabelWORK.setGeometry(120, 3720, 2415, 285);
    TableWORK.setGeometry(120, 4080, 9375, 2895);
    TableWORK.setColumns({"k", "x", "f(x)", "f'(x)", "step", "method"});
    TableWORK.setAccessibleName("working of the selected root");
    cmdWORKING.setText("Working");
    cmdWORKING.setGeometry(8400, 3660, 1095, 375);
    cmdWORKING.setToolTip("The steps, a picture of the method and Save as PDF (F2)");
    cmdWORKING.setEnabled(false);

    // Enter in the box finds the roots; the summary can be selected and copied.
    setDefaultButtons({&cmdFIND});
    LabelRESULT.setSelectable(true);
    setCopyText([this] { return LabelRESULT.text(); });

    answer_.input(Textfx)
        .shownIn(LabelRESULT)
        .shownIn(TableROOTS)
        .shownIn(TableWORK)
        .actedOnBy(cmdWORKING)
        .onDrop([this] {
            search_ = {};
            problem_.reset();
            forms::dropWorking(this->app());
        });
    setKeyAction(forms::Key::Working, [this] { cmdWORKING_Click(); });
    cmdWORKING.events.Click = [this] { cmdWORKING_Click(); };

    cmdFIND.events.Click = [this] { cmdFIND_Click(); };
    cmdHELP.events.Click = [this] { this->app().form<frmNOTATION>().show(); };
    TableROOTS.events.Click = [this] { TableROOTS_Click(); };
}

void frmTANGENT::cmdFIND_Click() {
    answer_.drop();
    if (expr::normalize(Textfx.text()) != lastFunction_) constants_.clear();
    lastFunction_ = expr::normalize(Textfx.text());
    std::optional<expr::Program> f =
        readFunction(app(), Textfx.text(), "f(x)", dialect("x"), constants_);
    if (!f) return;
    std::optional<double> a = readNumber(
        app(),
        app().InputBox("Enter the Left End of the interval to search. Write only integer or "
                       "fraction number.",
                       "Left End"),
        "The left end", true);
    if (!a) return;
    std::optional<double> b = readNumber(
        app(),
        app().InputBox("Enter the Right End of the interval to search. Write only integer or "
                       "fraction number.",
                       "Right End"),
        "The right end", true);
    if (!b) return;
    if (!(*a < *b)) {
        app().MsgBox("The left end should be less than the right end.", 48, kInputTitle);
        return;
    }

    search_ = findRoots(*f, *a, *b);
    const std::string interval = "[" + num::doubleText(*a) + ", " + num::doubleText(*b) + "]";
    std::string constants;
    for (const auto& [name, value] : constants_)
        constants += (constants.empty() ? "" : ", ") + name + " = " + num::doubleText(value);
    problem_ = Problem{*f, *a, *b, Textfx.text(), constants};
    cmdWORKING.setEnabled(true);
    std::string summary;
    const std::size_t n = search_.roots.size();
    if (n == 0)
        // Where the search could not see all of the interval, none found is not none there.
        summary = (search_.unresolved ? "No root of f(x) found in " : "No root of f(x) in ") +
                  interval + ".";
    else if (n == 1 && search_.roots[0].blurred)
        summary = "1 root" + blurText(search_.roots[0]) + ".";
    else
        summary =
            std::to_string(n) + (n == 1 ? " root" : " roots") + " of f(x) in " + interval + ".";
    if (n > 1)
        for (const Root& r : search_.roots)
            if (r.blurred) summary += " The root" + blurText(r) + ".";
    if (search_.unresolved) summary += " " + search_.unresolved->text + ".";
    for (const Remark& r : search_.remarks)
        summary += " " + r.text + ".";
    LabelRESULT.setText(summary);

    TableROOTS.clearRows();
    for (const Root& r : search_.roots)
        TableROOTS.addRow({num::doubleText(r.x), num::doubleText(r.fx),
                           std::to_string(r.iterations),
                           r.multiplicity ? std::to_string(r.multiplicity) : "flat"});
    if (n > 0) {
        TableROOTS.setListIndex(0);
        showWorking(0);
    } else {
        TableWORK.clearRows();
    }
}

void frmTANGENT::TableROOTS_Click() {
    showWorking(TableROOTS.listIndex());
    if (problem_) forms::refreshWorking(*this, workingPage());
}

void frmTANGENT::cmdWORKING_Click() {
    if (!problem_) {
        forms::showWorking(*this, {});
        return;
    }
    forms::showWorking(*this, workingPage());
}

forms::WorkingPage frmTANGENT::workingPage() const {
    forms::WorkingPage page;
    if (!problem_) return page;
    const Problem& p = *problem_;
    page.problem.push_back({"f(x)", p.typed});
    if (!p.constants.empty()) page.problem.push_back({"Constants", p.constants});
    page.problem.push_back(
        {"Interval", "[" + num::doubleText(p.a) + ", " + num::doubleText(p.b) + "]"});
    page.answer = LabelRESULT.text();
    const int selected = TableROOTS.listIndex();
    const Root* root = selected >= 0 && selected < static_cast<int>(search_.roots.size())
                           ? &search_.roots[static_cast<std::size_t>(selected)]
                           : nullptr;
    // The steps are the working table's, which follows the selected root.
    page.steps.columns = TableWORK.columns();
    for (std::size_t i = 0; i < TableWORK.rowCount(); ++i)
        page.steps.rows.push_back(TableWORK.row(i));
    if (root) {
        page.problem.push_back({"Selected root", num::doubleText(root->x)});
        page.steps.note = "The steps to the root x = " + num::doubleText(root->x) + ".";
    } else {
        // No root: the page still says what the search met.
        page.steps.columns = {"x", "f(x)"};
        page.steps.rows.push_back({num::doubleText(p.a), num::doubleText(p.f.evaluate(p.a).value)});
        page.steps.rows.push_back({num::doubleText(p.b), num::doubleText(p.f.evaluate(p.b).value)});
        page.steps.note = "No root was found; f at the ends of the interval.";
    }

    forms::WorkingPage::Picture pic;
    pic.title = "f(x) = " + p.typed;
    pic.xTitle = "x";
    pic.yTitle = "f(x)";
    // f and its y range as the front ends' pictures draw them: the spread of most samples, 0
    // included, so a pole's huge values do not flatten the rest.
    forms::PlotSeries curve = exprfront::curveOf(p.f, p.a, p.b);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    forms::PlotSeries roots{"roots", forms::PlotSeries::Style::Points, kRootColor, {}, {}};
    for (const Root& r : search_.roots) {
        roots.xs.push_back(r.x);
        roots.ys.push_back(0);
    }
    // Each Newton step: the tangent at (x, f(x)) down to the axis, where the next x lies.
    forms::PlotSeries tangents{"tangents", forms::PlotSeries::Style::Line, kTangentColor, {}, {}};
    forms::PlotSeries iterates{"iterates", forms::PlotSeries::Style::Points, kTangentColor, {}, {}};
    if (root)
        for (const NewtonStep& s : root->work) {
            iterates.xs.push_back(s.x);
            iterates.ys.push_back(s.fx);
            if (s.kind != NewtonStep::Kind::Newton) continue;
            const double next = s.x + s.step;
            // The line the step followed, with slope m f / step; from the iterate to the axis.
            tangents.xs.insert(tangents.xs.end(), {s.x, next, nan});
            tangents.ys.insert(tangents.ys.end(),
                               {s.fx, s.fx + (next - s.x) * s.dfx / std::max(s.m, 1), nan});
        }
    pic.home = exprfront::spreadView(p.a, p.b, curve.ys);
    pic.series = {std::move(curve), std::move(roots), std::move(tangents), std::move(iterates)};
    page.picture = std::move(pic);
    return page;
}

void frmTANGENT::showWorking(int root) {
    TableWORK.clearRows();
    if (root < 0 || root >= static_cast<int>(search_.roots.size())) return;
    const Root& r = search_.roots[static_cast<std::size_t>(root)];
    int k = 0;
    for (const NewtonStep& s : r.work) {
        std::string method = s.kind == NewtonStep::Kind::Bisection
                                 ? (s.dfx == 0 ? "bisection (f'(x) = 0)" : "bisection")
                             : s.m > 1 ? "Newton, m = " + std::to_string(s.m)
                                       : "Newton";
        TableWORK.addRow({std::to_string(k++), num::doubleText(s.x), num::doubleText(s.fx),
                          num::doubleText(s.dfx), num::doubleText(s.step), method});
    }
}

void startTANGENT(forms::App& app) {
    app.form<frmTANGENT>().show();
}

} // namespace roots
