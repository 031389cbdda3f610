#pragma once
// The Startup installer: places the date program in the all-users Startup folder of the drive
// the user names, then starts the suite's setup program; or, when no Startup folder is found,
// offers the minimum installation that only starts the setup program.
#include <string>

#include "forms/app.h"

namespace install {

// The drive as the installer holds it: the first character of the text (one UTF-8 character),
// or a blank when the text is empty.
std::string driveOf(const std::string& text);

class frmINFORM : public forms::Form {
  public:
    explicit frmINFORM(forms::App& app);
    forms::Label Label1{*this, "Label1"};
    void Form_Load() override;
    void Form_Click() override;
};

class frmSRTUP : public forms::Form {
  public:
    explicit frmSRTUP(forms::App& app);
    forms::Label Label1{*this, "Label1"};
    forms::TextBox Text1{*this, "Text1"};
    forms::Button cmdOK{*this, "cmdOK"};
    forms::Button Command1{*this, "Command1"};
    forms::Button Command2{*this, "Command2"};

    void cmdOK_Click();
    void Command1_Click();
    void Command2_Click();

  private:
    // The name the directory lookup gives for a folder of drive d; empty for a drive that is
    // not a letter, so such a text never reaches outside a drive root.
    std::string lookup(const std::string& d, const std::string& rest);
    [[noreturn]] void startSetup();
    void placeInform(forms::Form& inform);
};

void startPLACER(forms::App& app);

} // namespace install
