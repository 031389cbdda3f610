#include "date/formdate.h"

#include "common/numrules.h"
#include "date/greetings.h"
#include "platform/services.h"

namespace date {

namespace {
constexpr common::ColorRef kBlack = 0x00000000;
// The look-alike of the design's light extended face; any clean sans reads the same.
const char* const kNumberFont = "DejaVu Sans";
} // namespace

FormDate::FormDate(forms::App& app) : Form(app, "FormDate") {
    setCaption("Form1");
    setBorderStyle(forms::BorderStyle::None);
    setClientSize(6150, 2655);
    setBackColor(common::kLightBlue);
    setStartPosition(forms::StartPosition::CenterScreen);

    struct Design {
        forms::Label& label;
        const char* caption;
        double left, top, width, height;
        forms::Font font;
        common::ColorRef fore;
        common::ColorRef back; // kTransparent: no background
    };
    constexpr common::ColorRef kTransparent = 0xFFFFFFFF;
    const forms::Font caption{"MS Sans Serif", 9.75, true, true};
    const forms::Font number{kNumberFont, 21.75, true, false};
    const common::ColorRef text = common::sys::WindowText;
    const Design labels[] = {
        {Label1,
         "Today is : ",
         240,
         360,
         2460,
         570,
         {"Arial Black", 20.25, true, true},
         text,
         common::kLightBlue},
        {Label2, "Day", 3000, 120, 540, 240, caption, text, common::kLightBlue},
        {Label3, "Month", 3600, 120, 735, 240, caption, text, common::kLightBlue},
        {Label4, "Year", 4560, 120, 615, 240, caption, text, common::kLightBlue},
        {Labeld, "", 2880, 360, 150, 525, number, 0x00800000, 0x00FFFFC0},
        {Labelm, "", 3600, 360, 150, 525, number, 0x00800000, 0x00FFFFC0},
        {Labely, "", 4320, 360, 150, 525, number, 0x00800000, 0x00FFFFC0},
        {Labelwds,
         "",
         840,
         960,
         255,
         1020,
         {"Arial Black", 36, true, false},
         0x008080FF,
         0x00FF8080},
        {Label5,
         "Presented by",
         3600,
         2040,
         1245,
         285,
         {"Times New Roman", 12, false, true},
         text,
         common::kLightBlue},
        {Labelclick,
         "MATHDESK",
         3600,
         2280,
         2070,
         285,
         {"Comic Sans MS", 9.75, true, true},
         0x000000FF,
         kTransparent},
        {Label6, "Click to exit", 120, 2280, 1305, 240, caption, 0x00FF0000, 0x00C0E0FF},
    };
    for (const Design& d : labels) {
        d.label.setGeometry(d.left, d.top, d.width, d.height);
        d.label.setFont(d.font);
        d.label.setForeColor(d.fore);
        if (d.back == kTransparent)
            d.label.setTransparent(true);
        else
            d.label.setBackColor(d.back);
        d.label.setText(d.caption);
        d.label.setAutoSize(true);
        d.label.events.Click = [this] { this->app().End(); };
    }

    // The black frame: the right and bottom lines are heavier.
    struct Edge {
        forms::Line& line;
        double x1, y1, x2, y2, pixels;
    };
    const Edge edges[] = {
        {Line2, 0, 0, 6130, 0, 1},
        {Line4, 0, 0, 0, 2640, 1},
        {Line3, 6130, 0, 6130, 2640, 5},
        {Line1, 0, 2640, 6130, 2640, 5},
    };
    for (const Edge& e : edges) {
        e.line.setLine(e.x1, e.y1, e.x2, e.y2);
        e.line.setBorderWidth(e.pixels);
        e.line.setBorderColor(kBlack);
    }
}

void FormDate::Form_Load() {
    // Not found on this host, so the platform's default sound plays; the window opens anyway.
    app().services().playSound("c:\\windows\\Media\\tada.wav");
}

// Every activation reads the date afresh: coming back after midnight shows the new day.
void FormDate::Form_Activate() {
    platform::Services& s = app().services();
    monthValue = DatePart(s.today().month);
    Labelm.setText(monthValue.text());
    dayValue = DatePart(s.today().day);
    Labeld.setText(dayValue.text());
    year = num::integerRounding(s.today().year);
    Labely.setText(std::to_string(year));
    weekdayNumber = static_cast<std::int16_t>(s.today().weekday);
    weekdayName = date::weekdayName(weekdayNumber);
    Labelwds.setText(weekdayName);
    Labelwds.setLeft(static_cast<float>((width() - Labelwds.width()) / 2));
    if (auto g = greetingFor(monthValue, dayValue)) showGreeting(*g);
    s.beep();
}

namespace {
// A greeting the user has closed (Esc, its frame) was unloaded after it had been shown; it stays
// closed, and silent, until the program ends: showing it would load it and play its sound again.
template <class Window> void showUnlessClosed(forms::App& a) {
    Window& g = a.form<Window>();
    if (g.shownOnce() && !g.loaded()) return;
    g.show();
}
} // namespace

void FormDate::showGreeting(Greeting g) {
    forms::App& a = app();
    switch (g) {
    case Greeting::NewYear:
        return showUnlessClosed<frmHNY>(a);
    case Greeting::Christmas:
        return showUnlessClosed<frmXMAS>(a);
    case Greeting::Republic:
        return showUnlessClosed<FormRepub>(a);
    case Greeting::Jan23:
        return showUnlessClosed<FormJan23>(a);
    case Greeting::MayDay:
        return showUnlessClosed<FormMay>(a);
    case Greeting::Independence:
        return showUnlessClosed<FormInde>(a);
    case Greeting::Janma:
        return showUnlessClosed<FormJanma>(a);
    case Greeting::Oct02:
        return showUnlessClosed<FormOct02>(a);
    case Greeting::Guruday:
        return showUnlessClosed<FormGuruday>(a);
    }
}

void FormDate::Form_Click() {
    app().End();
}

void startDAYBOARD(forms::App& app) {
    app.form<FormDate>().show();
}

} // namespace date
