#pragma once
// RKSTEP's window: y' = f(x, y) typed in the notation, the start, the end x and a step or a step
// count; the answer, the table of (x, y) and the plot of y(x); the error from a run at h/2.
#include "expr/program.h"
#include "forms/answer.h"
#include "forms/app.h"
#include "forms/plot.h"
#include "forms/table.h"
#include "forms/working.h"
#include "ode/rk4.h"

#include <optional>
#include <utility>
#include <vector>

namespace ode {

class frmRKSTEP : public forms::Form {
  public:
    explicit frmRKSTEP(forms::App& app);

    forms::Label Labelfx{*this, "Labelfx"};
    forms::TextBox Textfx{*this, "Textfx"};
    forms::Label LabelX0{*this, "LabelX0"};
    forms::TextBox TextX0{*this, "TextX0"};
    forms::Label LabelY0{*this, "LabelY0"};
    forms::TextBox TextY0{*this, "TextY0"};
    forms::Label LabelXEND{*this, "LabelXEND"};
    forms::TextBox TextXEND{*this, "TextXEND"};
    forms::Label LabelH{*this, "LabelH"};
    forms::TextBox TextH{*this, "TextH"};
    forms::Label LabelN{*this, "LabelN"};
    forms::TextBox TextN{*this, "TextN"};
    // After the boxes, so Tab walks from f through the numbers to Solve.
    forms::Button cmdSOLVE{*this, "cmdSOLVE"};
    forms::Button cmdERR{*this, "cmdERR"};
    forms::Button cmdHELP{*this, "cmdHELP"};
    forms::Label LabelRESULT{*this, "LabelRESULT"};
    forms::Plot PlotY{*this, "PlotY"};
    forms::Table TableXY{*this, "TableXY"};
    forms::Label LabelROWS{*this, "LabelROWS"};
    forms::Button cmdRESET{*this, "cmdRESET"};
    forms::Button cmdPNG{*this, "cmdPNG"};
    forms::Button cmdSVG{*this, "cmdSVG"};
    forms::Button cmdWORKING{*this, "cmdWORKING"};

    void cmdSOLVE_Click();
    void cmdERR_Click();
    void cmdHELP_Click();
    void cmdEXPORT_Click(forms::ImageFormat format);
    void cmdWORKING_Click();

    // The Working window's page for the run on show: the problem as typed, the answer, the
    // stages of every kept step, the solution and, after Error (h/2), the run at h/2. No steps
    // before a run.
    forms::WorkingPage workingPage() const;

  private:
    // The problem last solved to its end, for the run at h/2.
    struct Solved {
        expr::Program f;
        double x0, y0, xEnd;
        long long n;
        double y;
        std::string answer;
    };
    std::optional<Solved> solved_;
    // The run on show (finished or stopped), as the Working window tells it.
    struct Work {
        std::vector<std::pair<std::string, std::string>> problem;
        std::string title;
        Run run;
        std::vector<Row> half; // the run at h/2, once Error (h/2) has run
    };
    std::optional<Work> work_;
    // The answer, the table, the plot and Error (h/2) belong to the problem in the boxes.
    forms::Answer answer_{*this};
};

inline constexpr common::ColorRef kCurveColor = 0x00C00000; // dark blue

void startRKSTEP(forms::App& app);

} // namespace ode
