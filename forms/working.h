#pragma once
// The Working window, frmWORKING: how a program reached its answer. The steps in TableWORK (one
// row each, thinned by common::thinned when they are many), a picture of the method in PlotWORK
// where it has one, and Save as PDF, a page with the program, the problem as typed, the answer,
// the steps and the picture. One window per program, made when first opened (the program's first
// frame does not pay for it), beside the program's window; an answer dropped drops it too.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/iterlog.h"
#include "common/steptable.h"
#include "forms/form.h"
#include "forms/plot.h"
#include "forms/table.h"

namespace forms {

// What a program hands the window after an answer.
struct WorkingPage {
    // The problem as typed: ("f(x)", "x^2-2"), ("Interval", "[0, 3]").
    std::vector<std::pair<std::string, std::string>> problem;
    std::string answer; // exactly as the program's window shows it
    common::StepTable steps;
    struct Picture {
        std::string title, xTitle, yTitle;
        std::vector<PlotSeries> series;
        std::optional<PlotView> home; // where Reset returns; the data's bounds when none
        bool legend = true;
    };
    std::optional<Picture> picture;
};

// The picture of an iteration: each sweep's change (changes[k-1] for sweep k) on a log scale,
// log10 of it against the sweep, beside the tolerance's line; a change of 0 is left out.
WorkingPage::Picture changePicture(const std::vector<double>& changes, double tolerance,
                                   const std::string& sweep);

// An iteration's page (ITERSOL's sweeps, FIXPOINT's iterations): its steps as the window's own
// table shows them (`columns`, common::workingRows) and the change of each step on a log scale
// beside the tolerance.
void setIterationSteps(WorkingPage& page, std::vector<std::string> columns,
                       const std::vector<common::IterStep>& work, double tolerance,
                       const std::string& step);

class frmWORKING : public Form {
  public:
    explicit frmWORKING(App& app);

    Label LabelNOTE{*this, "LabelNOTE"};
    Table TableWORK{*this, "TableWORK"};
    Plot PlotWORK{*this, "PlotWORK"};
    Button cmdPDF{*this, "cmdPDF"};
    Button cmdPNG{*this, "cmdPNG"};
    Button cmdSVG{*this, "cmdSVG"};
    Button cmdRESET{*this, "cmdRESET"};

    // Fills the window for `owner`'s answer (caption "Working — " and the owner's caption).
    void setPage(const Form& owner, WorkingPage page);
    // Empties it: the answer it showed is gone.
    void clearPage();
    const WorkingPage& page() const { return page_; }

    void cmdPDF_Click();
    void saveCsv();

  private:
    void layout(bool picture);

    WorkingPage page_;
    std::string ownerCaption_;
    double width_ = 6360; // of the table and the plot, in twips
};

// F2 or the Working button of `owner`: the window for `page`, beside `owner` and in front; a
// page with no steps (no answer yet) says so instead.
void showWorking(Form& owner, WorkingPage page);
// When the Working window is open, shows `page` there (another root selected).
void refreshWorking(Form& owner, WorkingPage page);
// The answer was dropped: the Working window, if there is one, is emptied and closed.
void dropWorking(App& app);
// The Working window when it has been made, else nullptr.
frmWORKING* workingWindow(App& app);

} // namespace forms
