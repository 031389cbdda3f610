#pragma once
// The window design shared by the expression front ends: the expression box, Next (check,
// constants, the front end's own prompts, the exchange file, the engine start), Show Result (the
// engine's answer, both files deleted) and Help; and the help window with its seven rules.
// What differs between the front ends is only data (FrontEndDesign). The check itself is in
// exprfront/checker.h.
#include <string>
#include <vector>

#include "expr/notation.h"
#include "forms/app.h"

namespace exprfront {

struct Prompt {
    std::string text;
    std::string title;
};

struct FrontEndDesign {
    std::string caption;
    expr::RemovalOrder order;
    std::vector<Prompt> prompts; // asked after the constants, one line each
    std::string exchangeFile;
    std::string resultFile;
    std::string engine;
    void (*showHelp)(forms::App&);
};

class FrontEnd : public forms::Form {
  public:
    FrontEnd(forms::App& app, std::string name, const FrontEndDesign& design);

    forms::Label Labelfx{*this, "Labelfx"};
    forms::TextBox Textfx{*this, "Textfx"};
    forms::Button cmdNEXT{*this, "cmdNEXT"};
    forms::Button cmdHELP{*this, "cmdHELP"};
    forms::Button cmdRES{*this, "cmdRES"};

    void cmdNEXT_Click();
    void cmdRES_Click();
    void cmdHELP_Click();
    // Closing the expression window ends the program, even with the help window still open.
    void Form_Unload() override;

  private:
    void enterEntryState();
    void enterAwaitingState();
    void deleteExchangeFile();

    const FrontEndDesign& design_;
};

class HelpWindow : public forms::Form {
  public:
    HelpWindow(forms::App& app, std::string name, const std::string& caption);

    // Top to bottom: Label2 heads the rules, Label1 and Label3..Label7 follow.
    forms::Label Label2{*this, "Label2"};
    forms::Label Label1{*this, "Label1"};
    forms::Label Label3{*this, "Label3"};
    forms::Label Label4{*this, "Label4"};
    forms::Label Label5{*this, "Label5"};
    forms::Label Label6{*this, "Label6"};
    forms::Label Label7{*this, "Label7"};
    // F1 here: the manual's page on writing a function.
    void Form_Help() override;
};

} // namespace exprfront
