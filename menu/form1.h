#pragma once
// The suite's main window: the method menu with its entries, the unroll animation that opens it
// and the hover highlight of the entry under the pointer. Computes nothing itself: every method
// is a program of its own that an entry starts.
#include <cstdint>
#include <string>
#include <vector>

#include "forms/app.h"

namespace menu {

// What a click on an entry does.
// StartIfPresent: start the program when its file is there, else the absent-operation message.
enum class Action { Start, StartIfPresent, Help, About, Quit };

// One row of the menu's table of entries.
struct Entry {
    forms::Label* label;
    std::string caption;
    std::string toolTip;
    Action action;
    std::string command; // Action::Start: the command text, relative to the suite's folder
    double left, top, width, height; // twips, inside the panel
    common::ColorRef back;           // normal back colour
    double fontSize;                 // points, Arial
};

class Form1 : public forms::Form {
  public:
    explicit Form1(forms::App& app);

    // Creation order is drawing order: the panel first, the entries above the titles.
    forms::Picture Picture1{*this, "Picture1"};
    forms::Label Label1{*this, "Label1"};
    forms::Label Label3{*this, "Label3"};
    forms::Label Label2{*this, "Label2"};
    forms::Label Label5{*this, "Label5"};
    forms::Label Label4{*this, "Label4"};
    forms::Label Label7{*this, "Label7"};
    forms::Label LabelSOLLINEQ{*this, "LabelSOLLINEQ"};
    forms::Label Label13{*this, "Label13"};
    forms::Label Label6{*this, "Label6"};
    forms::Label Label10{*this, "Label10"};
    forms::Label Label17{*this, "Label17"};
    forms::Label Label16{*this, "Label16"};
    forms::Label Label15a{*this, "Label15", 0};
    forms::Label Label15b{*this, "Label15", 1};
    forms::Label Label19{*this, "Label19"};
    forms::Label Label18{*this, "Label18"};
    forms::Label Label12{*this, "Label12"};
    forms::Label Label14{*this, "Label14"};
    forms::Label Label9{*this, "Label9"};
    forms::Label Label8a{*this, "Label8", 0};
    forms::Label Label8b{*this, "Label8", 1};
    forms::Label Label20{*this, "Label20"};
    forms::Label LabelSHOWDATE{*this, "LabelSHOWDATE"};
    forms::Label LabelBISEC{*this, "LabelBISEC"};
    forms::Label LabelNEWTON{*this, "LabelNEWTON"};
    forms::Label LabelADD{*this, "LabelADD"};
    forms::Label LabelPIVOTSOL{*this, "LabelPIVOTSOL"};
    forms::Label LabelDETER{*this, "LabelDETER"};
    forms::Label LabelGAUSSSEIDEL{*this, "LabelGAUSSSEIDEL"};
    forms::Label LabelLSQPOLY{*this, "LabelLSQPOLY"};
    forms::Label LabelINVERSION{*this, "LabelINVERSION"};
    forms::Label LabelMULTI{*this, "LabelMULTI"};
    forms::Label LabelLAGINT{*this, "LabelLAGINT"};
    forms::Label LabelBACKINT{*this, "LabelBACKINT"};
    forms::Label LabelHELP{*this, "LabelHELP"};
    forms::Label LabelFORINT{*this, "LabelFORINT"};
    forms::Label LabelDIVIDED{*this, "LabelDIVIDED"};
    forms::Label LabelAREATHIRD{*this, "LabelAREATHIRD"};
    forms::Label LabelTRAPE{*this, "LabelTRAPE"};
    forms::Label LabelSIM38{*this, "LabelSIM38"};
    forms::Label LabelPLOT{*this, "LabelPLOT"};
    forms::Label LabelRK4{*this, "LabelRK4"};
    forms::Label LabelSOLNON{*this, "LabelSOLNON"};
    forms::Label LabelQUIT{*this, "LabelQUIT"};
    forms::Picture Picture2{*this, "Picture2"};
    forms::Picture Picture3{*this, "Picture3"};
    forms::Timer Timer1{*this, "Timer1"};

    void Form_Load() override;
    void Form_Click() override;
    void Timer1_Timer();
    void Picture1_MouseMove();
    void Entry_MouseMove(forms::Label& entry);
    void LabelQUIT_MouseMove();
    void Entry_Click(const Entry& entry);

    const std::vector<Entry>& entries() const { return entries_; }

    // The unroll animation's step counter.
    std::int16_t step = 0;

  private:
    std::vector<Entry> entries_;
};

// The About box's credit and the credit label's caption.
extern const char* const kAboutText;
extern const char* const kCreditCaption;

void startMATHDESK(forms::App& app);

} // namespace menu
