#include "menu/form1.h"

#include "common/numrules.h"
#include "forms/helpwindow.h"
#include "menu/art.h"
#include "platform/services.h"

namespace menu {

const char* const kAboutText = "MATHDESK: numerical methods for students of numerical analysis, "
                               "by the MATHDESK team. Contact: the project's repository.";
const char* const kCreditCaption = "MATHDESK team";

namespace {

using forms::Font;

constexpr common::ColorRef kPink = 0x00C0C0FF;     // most entries
constexpr common::ColorRef kPaleCyan = 0x00FFFFC0; // the date entry
constexpr common::ColorRef kSection = 0x00C0E0FF;  // section labels and their marks
constexpr common::ColorRef kPanel = 0x00FAF0E6;    // the background panel: a light linen blue
constexpr common::ColorRef kHighlight = common::sys::InactiveBorder;
constexpr double kQuitHoverSize = 16;
constexpr double kQuitRestSize = 14; // the restore uses 14, not the design's 14.25
constexpr float kUnrolled = 4900;    // twips: the animation stops once the height passes it
constexpr double kStartHeight = 105; // twips: the thin strip the window unrolls from

const char* const kAbsent =
    "Sorry, this operation is absent in this version. Please import the latest version.";

} // namespace

Form1::Form1(forms::App& app) : Form(app, "Form1") {
    setCaption("Form1");
    setBorderStyle(forms::BorderStyle::None);
    setClientSize(6720, 5070);
    setBackColor(common::sys::AppWorkspace);
    setStartPosition(forms::StartPosition::CenterScreen);

    Picture1.setGeometry(120, 120, 6480, 4815);
    Picture1.setBackColor(kPanel);
    Picture1.events.MouseMove = [this](double, double) { Picture1_MouseMove(); };

    // Everything else lies on the panel.
    for (forms::Control* c : controls())
        if (c != &Picture1 && c->kind() != forms::Kind::Timer) c->setContainer(&Picture1);

    auto title = [](forms::Label& l, const std::string& text, double x, double y, double w,
                    double h, Font f, common::ColorRef fore) {
        l.setGeometry(x, y, w, h);
        l.setText(text);
        l.setFont(f);
        l.setForeColor(fore);
        l.setTransparent(true);
    };
    title(Label1, "MATH", 0, 0, 5145, 1185, {"Arial Black", 42, true, true}, 0x00800000);
    title(Label3, "Introducing", 2400, 0, 1095, 285, {"Comic Sans MS", 9.75, true, false},
          common::sys::WindowText);
    title(Label2, "DESK", 120, 960, 3000, 795, {"Impact", 32.25, false, true}, 0x00C00000);
    Label5.setGeometry(4920, 3600, 1410, 195);
    Label5.setText("Version 1.0");
    Label5.setBackColor(common::sys::HighlightText);
    title(Label4, kCreditCaption, 4440, 3840, 1860, 345, {"Comic Sans MS", 12, true, true},
          0x00C0C0C0);
    Label4.events.Click = [this] { this->app().MsgBox(kAboutText, 0, "About..."); };

    struct Section {
        forms::Label& label;
        const char* caption;
        double x, y, w, h;
    };
    for (const Section& s : {
             Section{Label7, " Root of Non         Linear Equation", 3240, 1080, 1455, 495},
             Section{LabelSOLLINEQ, " Solution of Linear  Equations", 2040, 1920, 1575, 495},
             Section{Label13, " Interpolation ", 3480, 2880, 1215, 255},
             Section{Label6, " Numerical     Integration", 3600, 3360, 1095, 495},
             Section{Label10, " Solution of   Ordinary       Differential   Equation", 600, 3240,
                     1035, 975},
         }) {
        s.label.setGeometry(s.x, s.y, s.w, s.h);
        s.label.setText(s.caption);
        s.label.setFont({"MS Sans Serif", 9.75, false, false});
        s.label.setBackColor(kSection);
        s.label.setWordWrap(true);
    }

    struct Mark {
        forms::Label& label;
        double x, y, w, h;
    };
    for (const Mark& m : {
             Mark{Label17, 4680, 1080, 135, 75},
             Mark{Label16, 4680, 1500, 135, 75},
             Mark{Label15a, 3600, 1920, 135, 75},
             Mark{Label15b, 3600, 2335, 135, 75},
             Mark{Label19, 4200, 2760, 135, 135},
             Mark{Label18, 4560, 2760, 135, 135},
             Mark{Label12, 3370, 3050, 100, 75},
             Mark{Label14, 4680, 3050, 120, 75},
             Mark{Label9, 3480, 3360, 135, 75},
             Mark{Label8a, 4680, 3360, 135, 75},
             Mark{Label8b, 3480, 3780, 135, 75},
             Mark{Label20, 1635, 4140, 165, 75},
         }) {
        m.label.setGeometry(m.x, m.y, m.w, m.h);
        m.label.setBackColor(kSection);
    }

    using A = Action;
    entries_ = {
        {&LabelSHOWDATE, " Show Date ", "", A::Start, "DAYBOARD.exe", 5280, 720, 1065, 240,
         kPaleCyan, 9.75},
        {&LabelBISEC, "Bisection Method", "Used for finding single root", A::Start,
         "Support\\BISECTION.exe", 4800, 1080, 1515, 240, kPink, 9.75},
        {&LabelNEWTON, "Newton's Method", "Used for finding multiple real roots", A::StartIfPresent,
         "Support\\TANGENT.exe", 4800, 1440, 1485, 240, kPink, 9.75},
        {&LabelADD, " Matrix Addition", "", A::StartIfPresent, "Support\\MATADD.exe", 600, 1800,
         1365, 240, kPink, 9.75},
        {&LabelPIVOTSOL, "Gauss Elimination by Pivoting",
         "It gives DIRECT solution, hence accurate", A::Start, "Support\\PIVOTSOL.exe", 3720, 1800,
         2595, 240, kPink, 9.75},
        {&LabelDETER, " Determinant", "", A::Start, "Support\\Determinant.exe", 840, 2160, 1110,
         240, kPink, 9.75},
        {&LabelGAUSSSEIDEL, "Gauss-Seidel", "It gives ITERATIVE solution, hence approximate",
         A::StartIfPresent, "Support\\ITERSOL.exe", 3720, 2160, 1170, 240, kPink, 9.75},
        {&LabelLSQPOLY, " Curve Fitting", "Fits a curve according to given data points", A::Start,
         "Support\\LSQPOLY.exe", 5160, 2160, 1140, 240, kPink, 9.75},
        {&LabelINVERSION, " Matrix Inversion ", "", A::StartIfPresent, "Support\\MATINV.exe", 120,
         2520, 1470, 240, kPink, 9.75},
        {&LabelMULTI, " Matrix Multiplication", "", A::StartIfPresent, "Support\\MATMUL.exe", 1680,
         2520, 1800, 240, kPink, 9.75},
        {&LabelLAGINT, " Lagrange ", "Used for random data points", A::Start,
         "Support\\LAGRANGE.exe", 3570, 2520, 915, 240, kPink, 9.75},
        {&LabelBACKINT, " Newton's Backward", "Used for equidistant data points", A::Start,
         "Support\\TAILDIFF.exe", 4560, 2520, 1755, 240, kPink, 9.75},
        {&LabelHELP, "Show HELP File", "", A::Help, "", 120, 2880, 1590, 255, common::kLightBlue,
         11.25},
        {&LabelFORINT, " Newton's Forward", "Used for equidistant data points", A::Start,
         "Support\\STEPDIFF.exe", 1800, 2880, 1590, 240, kPink, 9.75},
        {&LabelDIVIDED, "Divided Difference", "It's a highly efficient interpolation technique",
         A::Start, "Support\\DIVIDED.exe", 4800, 2880, 1530, 240, kPink, 9.75},
        {&LabelAREATHIRD, "Simpson's 1/3 Rule", "More efficient than Trapezoidal rule", A::Start,
         "Support\\AREATHIRD.exe", 1800, 3240, 1680, 240, kPink, 9.75},
        {&LabelTRAPE, " Trapezoidal Rule", "", A::StartIfPresent, "Support\\AREATRAP.exe", 4800,
         3240, 1500, 240, kPink, 9.75},
        {&LabelSIM38, "Simpson's 3/8 Rule", "More efficient than Simpson's 1/3 rule",
         A::StartIfPresent, "Support\\AREA38.exe", 1800, 3610, 1680, 240, kPink, 9.75},
        {&LabelPLOT, " Plot It ", "Plots the graph of a function", A::Start, "Support\\GRAPHER.exe",
         3600, 3960, 630, 240, kPink, 9.75},
        {&LabelRK4, " RK4 Method ", "", A::StartIfPresent, "Support\\RKSTEP.exe", 1800, 3965, 1200,
         240, kPink, 9.75},
        {&LabelSOLNON, " Solution of Non Linear Equations(with more than 1 unknown) ",
         "Fixed Point method is used here", A::StartIfPresent, "Support\\FIXPOINT.exe", 120, 4320,
         5340, 240, kPink, 9.75},
        {&LabelQUIT, "Quit", "", A::Quit, "", 5640, 4200, 615, 375, kPink, 14.25},
    };
    for (const Entry& e : entries_) {
        forms::Label& l = *e.label;
        l.setGeometry(e.left, e.top, e.width, e.height);
        l.setText(e.caption);
        l.setFont({"Arial", e.fontSize, false, false});
        l.setToolTip(e.toolTip);
        l.setAutoSize(true);
        l.events.Click = [this, &e] { Entry_Click(e); };
        if (&l == &LabelQUIT) {
            l.setTransparent(true);
            l.setPointerImage(art::quitPointer(), art::kQuitHotX, art::kQuitHotY);
            l.events.MouseMove = [this](double, double) { LabelQUIT_MouseMove(); };
        } else {
            l.setBackColor(e.back);
            l.setPointerImage(art::entryPointer(), art::kEntryHotX, art::kEntryHotY);
            l.events.MouseMove = [this, &l](double, double) { Entry_MouseMove(l); };
        }
    }

    Picture2.setGeometry(5760, 120, 540, 540);
    Picture2.setTransparent(true);
    Picture2.setDrawing(art::sineBadge(540));
    Picture3.setGeometry(120, 1920, 480, 480);
    Picture3.setTransparent(true);
    Picture3.setDrawing(art::matrixMark(480));

    Timer1.setInterval(1);
    Timer1.events.Timer = [this] { Timer1_Timer(); };
}

void Form1::Form_Load() {
    setHeight(kStartHeight);
    // Every command text and the sound are relative to the suite's folder, wherever the menu
    // was started from; the programs it starts inherit that folder too.
    app().services().changeDirectory(app().services().programFolder());
    app().services().playSound("Support\\Welcome.wav");
}

// The bare strip around the panel.
void Form1::Form_Click() {
    app().End();
}

void Form1::Timer1_Timer() {
    const auto h = static_cast<float>(height());
    if (h > kUnrolled) {
        // Unrolled: nothing is left to do, so the timer stops waking the program.
        Timer1.setEnabled(false);
        return;
    }
    const std::int16_t half = num::add16(step, 50);
    const std::int16_t grow = num::mul16(half, 2);
    setHeight(h + static_cast<float>(grow));
    setTop(static_cast<float>(top()) - static_cast<float>(half));
    step = num::add16(step, 2);
}

// Over the panel every entry gets its normal look back, highlighted or not.
void Form1::Picture1_MouseMove() {
    for (const Entry& e : entries_) {
        if (e.label == &LabelQUIT) {
            LabelQUIT.setFontSize(kQuitRestSize);
            LabelQUIT.setFontBold(false);
        } else {
            e.label->setBackColor(e.back);
        }
    }
}

void Form1::Entry_MouseMove(forms::Label& entry) {
    entry.setBackColor(kHighlight);
}

void Form1::LabelQUIT_MouseMove() {
    LabelQUIT.setFontSize(kQuitHoverSize);
    LabelQUIT.setFontBold(true);
}

void Form1::Entry_Click(const Entry& e) {
    switch (e.action) {
    case Action::Start:
        // A missing program is the file-not-found failure: reported, and the menu stays.
        app().services().startProgram(e.command, 1);
        break;
    case Action::StartIfPresent:
        // The later programs: a suite folder without them answers as the first version did.
        if (app().services().programExists(e.command))
            app().services().startProgram(e.command, 1);
        else
            app().MsgBox(kAbsent, 48, "File Not Found");
        break;
    case Action::Help:
        // The manual when it is installed; the first version's message when it is not.
        forms::showManual(app(), "index.html");
        break;
    case Action::About:
        app().MsgBox(kAboutText, 0, "About...");
        break;
    case Action::Quit:
        app().End();
    }
}

void startMATHDESK(forms::App& app) {
    app.form<Form1>().show();
}

} // namespace menu
