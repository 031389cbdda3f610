#include "forms/working.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

#include "forms/app.h"
#include "forms/grid.h"
#include "forms/pdfdocument.h"
#include "forms/userfile.h"
#include "platform/services.h"

namespace forms {

namespace {

constexpr double kMargin = 120;
// Of the table and the plot: narrow enough to stand beside a program's window on 1366 pixels.
constexpr double kWidth = 6360;
constexpr double kNoteHeight = 255;
constexpr double kTableHeight = 3600;
constexpr double kPlotHeight = 3840;
constexpr double kButtonHeight = 375;
constexpr double kButtonWidth = 1335;

std::string dateText(const platform::Date& d) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", d.year, d.month, d.day);
    return buf;
}

// The lines a text takes wrapped at its blanks into `width` twips (a word wider than the line
// takes a line of its own), with a little room for the view's own measure of the words.
int wrappedLines(TextMeasure& m, const Font& font, const std::string& text, double width) {
    const double room = width * 0.95;
    int lines = 1;
    std::string line;
    std::size_t from = 0;
    while (from < text.size()) {
        std::size_t to = text.find(' ', from);
        if (to == std::string::npos) to = text.size();
        const std::string word = text.substr(from, to - from);
        const std::string longer = line.empty() ? word : line + " " + word;
        if (!line.empty() && m.textWidth(font, longer) > room) {
            ++lines;
            line = word;
        } else {
            line = longer;
        }
        from = to + 1;
    }
    return lines;
}

// The width a table's columns need: each its widest text and a cell's padding, and the frame
// with its scroll bar, so the numbers stand whole and no column hides behind the others.
double tableWidth(TextMeasure& m, const Font& font, const common::StepTable& t) {
    constexpr double kCellPadding = 180, kFrame = 420;
    std::vector<double> widths(t.columns.size(), 0);
    for (std::size_t c = 0; c < t.columns.size(); ++c)
        widths[c] = m.textWidth(font, t.columns[c]);
    for (const auto& row : t.rows)
        for (std::size_t c = 0; c < row.size() && c < widths.size(); ++c)
            widths[c] = std::max(widths[c], m.textWidth(font, row[c]));
    double sum = kFrame;
    for (double w : widths)
        sum += w + kCellPadding;
    return sum;
}

std::string fileStem(const std::string& program) {
    std::string s;
    for (char c : program)
        s += (std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_') ? c : '_';
    return s.empty() ? "working" : s;
}

} // namespace

void setIterationSteps(WorkingPage& page, std::vector<std::string> columns,
                       const std::vector<common::IterStep>& work, double tolerance,
                       const std::string& step) {
    page.steps.columns = std::move(columns);
    page.steps.rows = common::workingRows(work);
    std::vector<double> changes;
    for (std::size_t k = 1; k < work.size(); ++k)
        changes.push_back(work[k].change);
    page.picture = changePicture(changes, tolerance, step);
}

WorkingPage::Picture changePicture(const std::vector<double>& changes, double tolerance,
                                   const std::string& sweep) {
    WorkingPage::Picture p;
    p.title = "The change per " + sweep + " (log scale)";
    p.xTitle = sweep;
    p.yTitle = "log10 of the change";
    PlotSeries change{"change", PlotSeries::Style::Line, 0x00C00000, {}, {}};
    PlotSeries marks{"each " + sweep, PlotSeries::Style::Points, 0x00C00000, {}, {}};
    for (std::size_t k = 0; k < changes.size(); ++k) {
        const double c = changes[k];
        if (!(c > 0) || !std::isfinite(c)) continue;
        change.xs.push_back(static_cast<double>(k + 1));
        change.ys.push_back(std::log10(c));
    }
    marks.xs = change.xs;
    marks.ys = change.ys;
    const double last = std::max<double>(1, static_cast<double>(changes.size()));
    PlotSeries tol{"tolerance", PlotSeries::Style::Line, 0x000000C0, {1, last}, {}};
    tol.ys.assign(2, std::log10(tolerance));
    p.series = {std::move(change), std::move(marks), std::move(tol)};
    return p;
}

std::vector<std::string> PdfDocument::textLines() const {
    std::vector<std::string> out{title};
    // A fact of several lines (an answer's remarks) gives a line each, the label on the first.
    for (const auto& [label, text] : facts) {
        std::size_t from = 0;
        std::string line = label + ": ";
        for (std::size_t nl; (nl = text.find('\n', from)) != std::string::npos; from = nl + 1) {
            out.push_back(line + text.substr(from, nl - from));
            line.clear();
        }
        out.push_back(line + text.substr(from));
    }
    if (!table.note.empty()) out.push_back(table.note);
    auto joined = [](const std::vector<std::string>& cells) {
        std::string s;
        for (std::size_t i = 0; i < cells.size(); ++i)
            s += (i ? "\t" : "") + cells[i];
        return s;
    };
    if (!table.columns.empty()) out.push_back(joined(table.columns));
    for (const auto& r : table.rows)
        out.push_back(joined(r));
    return out;
}

frmWORKING::frmWORKING(App& app) : Form(app, "frmWORKING") {
    setCaption("Working");
    setBorderStyle(BorderStyle::FixedSingle);
    // A helper of the program's window: closing that window ends the program.
    setKeepsProgram(false);
    setCancelCloses(true);

    LabelNOTE.setWordWrap(true);
    TableWORK.setAccessibleName("steps");
    TableWORK.setToolTip("Ctrl+C copies the table as tab-separated text; Ctrl+S saves it as CSV");
    PlotWORK.setAccessibleName("picture of the method");
    cmdPDF.setText("Save as PDF");
    cmdPNG.setText("Export PNG");
    cmdSVG.setText("Export SVG");
    cmdRESET.setText("Reset View");
    layout(false);

    // Ctrl+C copies the table with its header (a focused table with rows selected copies those).
    setCopyText([this] { return TableWORK.rowCount() ? TableWORK.copyText(true) : std::string(); });
    setKeyAction(Key::Save, [this] { saveCsv(); });

    cmdPDF.events.Click = [this] { cmdPDF_Click(); };
    cmdPNG.events.Click = [this] {
        exportPlotDialog(this->app(), PlotWORK, ImageFormat::Png,
                         fileStem(this->app().program()) + "-working");
    };
    cmdSVG.events.Click = [this] {
        exportPlotDialog(this->app(), PlotWORK, ImageFormat::Svg,
                         fileStem(this->app().program()) + "-working");
    };
    cmdRESET.events.Click = [this] { PlotWORK.resetView(); };
}

void frmWORKING::layout(bool picture) {
    // The note over the table: one line's room at least, more where its text wraps.
    const double lines = wrappedLines(app().measure(), LabelNOTE.font(), LabelNOTE.text(), width_);
    const double noteHeight =
        std::max(kNoteHeight, lines * app().measure().lineHeight(LabelNOTE.font()));
    LabelNOTE.setGeometry(kMargin, 120, width_, noteHeight);
    double y = 120 + noteHeight + 45;
    TableWORK.setGeometry(kMargin, y, width_, kTableHeight);
    y += kTableHeight + 120;
    PlotWORK.setVisible(picture);
    cmdPNG.setVisible(picture);
    cmdSVG.setVisible(picture);
    cmdRESET.setVisible(picture);
    if (picture) {
        PlotWORK.setGeometry(kMargin, y, width_, kPlotHeight);
        y += kPlotHeight + 120;
    }
    double x = kMargin;
    for (Button* b : {&cmdPDF, &cmdRESET, &cmdPNG, &cmdSVG}) {
        b->setGeometry(x, y, kButtonWidth, kButtonHeight);
        if (b == &cmdPDF || picture) x += kButtonWidth + 120;
    }
    setClientSize(width_ + 2 * kMargin, y + kButtonHeight + 120);
}

void frmWORKING::setPage(const Form& owner, WorkingPage page) {
    ownerCaption_ = owner.caption();
    setCaption("Working — " + ownerCaption_);
    page_ = std::move(page);
    // Many steps by the suite's one rule (common/steptable.h), as the engines' files hold them.
    const common::StepTable shown = common::thinned(page_.steps);
    LabelNOTE.setText(shown.note);
    TableWORK.clearRows();
    TableWORK.setColumns(shown.columns);
    TableWORK.setRows(shown.rows);
    // As wide as the table's columns need, from the usual width up to what the screen holds.
    width_ = std::clamp(tableWidth(app().measure(), TableWORK.font(), shown), kWidth,
                        std::max(kWidth, app().screenWidth() - 2 * kMargin - 600));
    PlotWORK.clearSeries();
    if (page_.picture) {
        const WorkingPage::Picture& p = *page_.picture;
        PlotWORK.setTitle(p.title);
        PlotWORK.setAxisTitles(p.xTitle, p.yTitle);
        PlotWORK.setLegendVisible(p.legend);
        for (const PlotSeries& s : p.series)
            PlotWORK.addSeries(s);
        if (p.home) PlotWORK.setHomeView(*p.home);
        PlotWORK.resetView();
    }
    layout(page_.picture.has_value());
}

void frmWORKING::clearPage() {
    page_ = {};
    LabelNOTE.setText("");
    TableWORK.clearRows();
    PlotWORK.clearSeries();
    PlotWORK.setTitle("");
}

void frmWORKING::saveCsv() {
    if (page_.steps.empty()) return;
    FileRequest r;
    r.mode = FileRequest::Mode::Save;
    r.title = "Save the steps";
    r.suggestedName = fileStem(app().program()) + "-working.csv";
    r.filter = "CSV files (*.csv)";
    const std::string path = app().ChooseFile(r);
    if (path.empty()) return;
    // Every step, not only the rows shown: the file is for a spreadsheet, which has the room.
    Rows rows{page_.steps.columns};
    rows.insert(rows.end(), page_.steps.rows.begin(), page_.steps.rows.end());
    const UserWrite w = writeUserFile(path, toCsv(rows));
    if (!w.ok) {
        app().MsgBox("The steps could not be written to \"" + path + "\": " + w.why + "." +
                         (w.replaced ? " The file already there is unchanged." : ""),
                     48, "Save");
        return;
    }
    app().MsgBox("The steps were saved to \"" + path + "\".", 64, "Save");
}

void frmWORKING::cmdPDF_Click() {
    if (page_.steps.empty()) return;
    FileRequest r;
    r.mode = FileRequest::Mode::Save;
    r.title = "Save as PDF";
    r.suggestedName = fileStem(app().program()) + "-working.pdf";
    r.filter = "PDF files (*.pdf)";
    r.folder = FileRequest::Folder::Documents;
    const std::string path = app().ChooseFile(r);
    if (path.empty()) return;

    PdfDocument doc;
    doc.title = caption();
    doc.facts.push_back({"Program", app().program() + " (" + ownerCaption_ + ")"});
    for (const auto& fact : page_.problem)
        doc.facts.push_back(fact);
    doc.facts.push_back({"Answer", page_.answer});
    doc.facts.push_back({"Date", dateText(app().services().today())});
    doc.table = common::thinned(page_.steps);
    if (page_.picture) doc.picture = &PlotWORK;
    std::string bytes;
    if (!app().RenderPdf(doc, bytes)) {
        app().MsgBox("The PDF could not be made here.", 48, "Save as PDF");
        return;
    }
    const UserWrite w = writeUserFile(path, bytes);
    if (!w.ok) {
        app().MsgBox("The PDF could not be written to \"" + path + "\": " + w.why + "." +
                         (w.replaced ? " The file already there is unchanged." : ""),
                     48, "Save as PDF");
        return;
    }
    app().MsgBox("The working was saved to \"" + path + "\".", 64, "Save as PDF");
}

frmWORKING* workingWindow(App& app) {
    return dynamic_cast<frmWORKING*>(app.findForm("frmWORKING"));
}

void showWorking(Form& owner, WorkingPage page) {
    App& app = owner.app();
    if (page.steps.empty()) {
        app.MsgBox("There is no working to show yet: the Working window shows how an answer was "
                   "reached.",
                   64, "Working");
        return;
    }
    frmWORKING& w = app.form<frmWORKING>();
    w.load();
    w.setPage(owner, std::move(page));
    if (w.visible()) {
        w.show();
        return;
    }
    w.placeBeside(owner);
    w.show();
}

void refreshWorking(Form& owner, WorkingPage page) {
    frmWORKING* w = workingWindow(owner.app());
    if (!w || !w->visible()) return;
    w->setPage(owner, std::move(page));
}

void dropWorking(App& app) {
    frmWORKING* w = workingWindow(app);
    if (!w) return;
    w->clearPage();
    if (w->loaded()) w->unload();
}

} // namespace forms
