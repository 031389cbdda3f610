#include "roots/frmtangent.h"

#include <cmath>

#include "common/numrules.h"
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

} // namespace

frmTANGENT::frmTANGENT(forms::App& app) : Form(app, "frmTANGENT") {
    setCaption("Newton's Method");
    setBorderStyle(forms::BorderStyle::FixedSingle);
    setClientSize(6615, 7095);
    setStartPosition(forms::StartPosition::CenterScreen);

    Labelfx.setText(" Enter f(x) ");
    Labelfx.setFont({"Times New Roman", 12, false, false});
    Labelfx.setGeometry(120, 240, 975, 285);
    Textfx.setGeometry(1200, 240, 5295, 285);
    Textfx.setAccessibleName("f(x)");
    Textfx.setToolTip("To know the rules of writing the function press HELP button");
    cmdFIND.setText("Find Roots");
    cmdFIND.setGeometry(5400, 720, 1095, 375);
    cmdHELP.setText("Help");
    cmdHELP.setGeometry(5400, 1200, 1095, 375);
    LabelRESULT.setGeometry(120, 720, 5175, 855);
    LabelRESULT.setWordWrap(true);
    TableROOTS.setGeometry(120, 1680, 6375, 1935);
    TableROOTS.setColumns({"Root", "f(root)", "Iterations", "Multiplicity"});
    TableROOTS.setToolTip("Select a root to see its working below");
    TableROOTS.setAccessibleName("roots");
    LabelWORK.setText("Working");
    LabelWORK.setFont({"Times New Roman", 12, false, false});
    LabelWORK.setGeometry(120, 3720, 2415, 285);
    TableWORK.setGeometry(120, 4080, 6375, 2895);
    TableWORK.setColumns({"k", "x", "f(x)", "f'(x)", "step", "method"});
    TableWORK.setAccessibleName("working of the selected root");

    // Enter in the box finds the roots; the summary can be selected and copied.
    setDefaultButtons({&cmdFIND});
    LabelRESULT.setSelectable(true);
    setCopyText([this] { return LabelRESULT.text(); });

    answer_.input(Textfx)
        .shownIn(LabelRESULT)
        .shownIn(TableROOTS)
        .shownIn(TableWORK)
        .onDrop([this] { search_ = {}; });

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
