#pragma once
// The festival greeting windows of the date program: a festival line and a date line centred
// over the date window, and the New Year window that spells its greeting and shows the year.
#include "common/colors.h"
#include "forms/app.h"

namespace date {

// The design of one two-label greeting window.
struct GreetingDesign {
    const char* name;
    const char* caption;
    double clientWidth, clientHeight; // twips
    const char* festival;             // Label1
    double festivalTop;               // twips
    double festivalPoints;
    const char* dateLine; // Label2
    common::ColorRef dateColor;
};

// Placement shared by every greeting: centred horizontally on FormDate, 1000 twips from the top
// of the screen.
void placeOverDateWindow(forms::Form& greeting);

class GreetingWindow : public forms::Form {
  public:
    GreetingWindow(forms::App& app, const GreetingDesign& design);
    // The date line at the top is made first so the large festival line, which reaches up into
    // it with the fonts installed here, is drawn over it and stays whole.
    forms::Label Label2{*this, "Label2"};
    forms::Label Label1{*this, "Label1"};
    void Form_Load() override;
    void Form_Click() override;
};

struct frmXMAS : GreetingWindow {
    explicit frmXMAS(forms::App& app);
};
struct FormRepub : GreetingWindow {
    explicit FormRepub(forms::App& app);
};
struct FormJan23 : GreetingWindow {
    explicit FormJan23(forms::App& app);
};
struct FormMay : GreetingWindow {
    explicit FormMay(forms::App& app);
};
struct FormInde : GreetingWindow {
    explicit FormInde(forms::App& app);
};
struct FormJanma : GreetingWindow {
    explicit FormJanma(forms::App& app);
};
struct FormOct02 : GreetingWindow {
    explicit FormOct02(forms::App& app);
};
struct FormGuruday : GreetingWindow {
    explicit FormGuruday(forms::App& app);
};

class frmHNY : public forms::Form {
  public:
    explicit frmHNY(forms::App& app);
    forms::Label Label1{*this, "Label1"};
    forms::Label Label2{*this, "Label2"};
    forms::Label Label3{*this, "Label3"};
    forms::Label Label5{*this, "Label5"};
    forms::Label Label4{*this, "Label4"};
    forms::Label Label6{*this, "Label6"};
    forms::Label LabelYEAR{*this, "LabelYEAR"};
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Click() override;
};

} // namespace date
