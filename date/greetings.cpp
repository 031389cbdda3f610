#include "date/greetings.h"

#include "common/numrules.h"
#include "date/formdate.h"
#include "platform/services.h"

namespace date {

namespace {

constexpr common::ColorRef kFestivalColor = 0x00C00000;

const GreetingDesign kXMAS{
    "frmXMAS", "X-MAS", 4620, 1020, "X-MAS DAY", 120, 36, "25th December", common::sys::Highlight};
const GreetingDesign kRepub{"FormRepub", "Form1",         4650,
                            1290,        "Republic Day",  240,
                            36,          "26-th January", common::sys::WindowText};
// The birthday lines name the person and fit their windows on one line at the festival size.
const GreetingDesign kJan23{"FormJan23",
                            "Form1",
                            6375,
                            1305,
                            "Netaji's Birthday",
                            240,
                            36,
                            "23rd January",
                            common::sys::WindowText};
const GreetingDesign kMay{
    "FormMay", "Form1", 3330, 1170, "May Day", 120, 36, "1st May", common::sys::WindowText};
const GreetingDesign kInde{"FormInde",
                           "Form1",
                           6615,
                           1170,
                           "Independence Day",
                           120,
                           36,
                           "15th August",
                           common::sys::WindowText};
const GreetingDesign kJanma{"FormJanma", "Form1",       4725,
                            1080,        "Janmasthami", 120,
                            36,          "27th August", common::sys::WindowText};
const GreetingDesign kOct02{"FormOct02",
                            "Form1",
                            6975,
                            1155,
                            "Gandhiji's Birthday",
                            120,
                            36,
                            "2nd October",
                            common::sys::WindowText};
const GreetingDesign kGuruday{"FormGuruday",           "Form1", 6390,  1065,
                              "Guru Nanak's Birthday", 240,     27.75, "15th November",
                              common::sys::WindowText};

void endOnClick(forms::App& app, forms::Label& label) {
    label.events.Click = [&app] { app.End(); };
}

} // namespace

void placeOverDateWindow(forms::Form& greeting) {
    // Worked out in double precision and stored as a Single, as the date window's own centring.
    FormDate& d = greeting.app().form<FormDate>();
    const float left = static_cast<float>(d.left() + d.width() / 2 - greeting.width() / 2);
    greeting.move(left, 1000);
}

GreetingWindow::GreetingWindow(forms::App& app, const GreetingDesign& g) : Form(app, g.name) {
    setCaption(g.caption);
    setCancelCloses(true);
    setBorderStyle(forms::BorderStyle::FixedSingle);
    setClientSize(g.clientWidth, g.clientHeight);
    setBackColor(common::kLightBlue);
    Label1.move(120, g.festivalTop);
    Label1.setFont({"Comic Sans MS", g.festivalPoints, true, false});
    Label1.setForeColor(kFestivalColor);
    Label1.setTransparent(true);
    Label1.setText(g.festival);
    Label1.setAutoSize(true);
    Label2.move(120, 0);
    Label2.setFont({"MS Sans Serif", 18, true, false});
    Label2.setForeColor(g.dateColor);
    Label2.setTransparent(true);
    Label2.setText(g.dateLine);
    Label2.setAutoSize(true);
    endOnClick(app, Label1);
    endOnClick(app, Label2);
}

void GreetingWindow::Form_Load() {
    placeOverDateWindow(*this);
}

void GreetingWindow::Form_Click() {
    app().End();
}

frmXMAS::frmXMAS(forms::App& app) : GreetingWindow(app, kXMAS) {}
FormRepub::FormRepub(forms::App& app) : GreetingWindow(app, kRepub) {}
FormJan23::FormJan23(forms::App& app) : GreetingWindow(app, kJan23) {}
FormMay::FormMay(forms::App& app) : GreetingWindow(app, kMay) {}
FormInde::FormInde(forms::App& app) : GreetingWindow(app, kInde) {}
FormJanma::FormJanma(forms::App& app) : GreetingWindow(app, kJanma) {}
FormOct02::FormOct02(forms::App& app) : GreetingWindow(app, kOct02) {}
FormGuruday::FormGuruday(forms::App& app) : GreetingWindow(app, kGuruday) {}

frmHNY::frmHNY(forms::App& app) : Form(app, "frmHNY") {
    setCaption("HNY");
    setCancelCloses(true);
    setBorderStyle(forms::BorderStyle::FixedSingle);
    setClientSize(8010, 1110);
    setBackColor(common::kLightBlue);
    struct Part {
        forms::Label& label;
        const char* text;
        double left, top;
        forms::Font font;
        common::ColorRef color;
    };
    const forms::Font capital{"Times New Roman", 48, true, false};
    const forms::Font rest{"Arial Black", 27.75, false, false};
    const Part parts[] = {
        {Label1, "H", 480, 0, capital, 0x00FF0000},
        {Label2, "appy ", 1200, 260, rest, 0x00FF8080},
        {Label3, "N", 3000, 0, capital, 0x00FF0000},
        {Label5, "ew", 3600, 0, rest, 0x00FF8080},
        {Label4, "Y", 4800, 0, capital, 0x00FF0000},
        {Label6, "ear", 5280, 260, rest, 0x00FF8080},
        {LabelYEAR, "", 6360, 480, {"MS Sans Serif", 24, true, true}, 0x000000FF},
    };
    for (const Part& p : parts) {
        p.label.move(p.left, p.top);
        p.label.setFont(p.font);
        p.label.setForeColor(p.color);
        p.label.setTransparent(true);
        p.label.setText(p.text);
        p.label.setAutoSize(true);
        endOnClick(app, p.label);
    }
}

void frmHNY::Form_Load() {
    // Relative to the working directory: the suite's folder when the menu starts the program.
    app().services().playSound("Support\\HNY.wav");
    placeOverDateWindow(*this);
}

void frmHNY::Form_Activate() {
    LabelYEAR.setText(std::to_string(num::integerRounding(app().services().today().year)));
}

void frmHNY::Form_Click() {
    app().End();
}

} // namespace date
