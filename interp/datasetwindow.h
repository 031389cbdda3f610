#pragma once
// The data-set window that every interpolation program shows: the order box and Take Input, the
// x-set and y-set rows and the x box, the field checks of Find, the result line and Exit. Written
// once; each program gives it its window name, caption and method. Does no interpolation itself.
#include <string>

#include "forms/answer.h"
#include "forms/app.h"
#include "forms/controlset.h"
#include "forms/working.h"
#include "interp/method.h"
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace interp {

class frmDataSet : public forms::Form {
  public:
    frmDataSet(forms::App& app, std::string name, const std::string& caption, Method method);

    // Declared in the tab order of the design.
    forms::ControlSet<forms::Label> Label1{*this, "Label1"};
    forms::ControlSet<forms::TextBox> Text1{*this, "Text1"};
    forms::Button cmdINPUT{*this, "cmdINPUT"};
    forms::Label Label2{*this, "Label2"};
    forms::Label Label3{*this, "Label3"};
    forms::Button cmdFIND{*this, "cmdFIND"};
    forms::Label Label4{*this, "Label4"};
    forms::Button cmdEXIT{*this, "cmdEXIT"};
    forms::Label Label5{*this, "Label5"};

    void Form_Load() override;
    void cmdINPUT_Click();
    void cmdFIND_Click();
    void cmdEXIT_Click();

    // The number of points accepted by Take Input; 0 before.
    int points() const { return n_; }

    // The working behind the value on show (the method's table), for the Working window: kept
    // with that value, so it goes where the value goes (TAILDIFF's with a changed box).
    const common::StepTable& steps() const override { return steps_; }
    // The Working window's page for that value: the points and x as typed, the value, the
    // table, and the picture of the points, the polynomial and the asked x. No steps before a
    // value.
    forms::WorkingPage workingPage() const;
    // F2: the Working window for the value on show.
    void showWorkingWindow();

  protected:
    // TAILDIFF, a newer program, takes its result off the screen once a box it came from
    // changes, and at the start of every Find; STEPDIFF, DIVIDED and LAGRANGE keep the last
    // result on show, as their shared window was defined to.
    void answerFollowsData();
    // The value has been put on show and the window sized around it.
    virtual void resultShown() {}
    forms::Answer* answer() { return answer_.get(); }

  private:
    // A value read from a box, as the method's table stores it.
    double storeValue(double value) const;
    void showResult(const std::string& text);

    Method method_;
    int n_ = 0;
    common::StepTable steps_;
    // What the value on show came from, as the Working window tells it.
    struct Shown {
        std::vector<std::pair<std::string, std::string>> typed;
        DataSet data;
        double x = 0;
        int first = 0, last = -1;
    };
    std::optional<Shown> shown_;
    std::unique_ptr<forms::Answer> answer_;
};

class frmSTEPDIFF : public frmDataSet {
  public:
    explicit frmSTEPDIFF(forms::App& app);
};
class frmDIVIDED : public frmDataSet {
  public:
    explicit frmDIVIDED(forms::App& app);
};
class frmLAGRANGE : public frmDataSet {
  public:
    explicit frmLAGRANGE(forms::App& app);
};
class frmTAILDIFF : public frmDataSet {
  public:
    explicit frmTAILDIFF(forms::App& app);

    // The newer program's own way to the Working window, beside Exit once there is a value.
    forms::Button cmdWORKING{*this, "cmdWORKING"};

  private:
    void resultShown() override;
};

void startSTEPDIFF(forms::App& app);
void startDIVIDED(forms::App& app);
void startLAGRANGE(forms::App& app);
void startTAILDIFF(forms::App& app);

} // namespace interp
