#pragma once
// The suite's help window: the manual's pages in a browser with Back, Forward and Contents.
// Every program shows the same window, from the menu's Show HELP File and from F1. Reads the
// manual only through the browser's view; headless it keeps the page names.
#include <string>

#include "forms/app.h"
#include "forms/browser.h"

namespace forms {

// The manual's start page, relative to the suite's folder (every program runs there).
inline constexpr const char* kManualIndex = "Support\\help\\index.html";
inline constexpr const char* kNoHelpText = "Sorry, this file is absent in your system.";
inline constexpr const char* kNoHelpTitle = "File Not Found";

class frmHELP : public Form {
  public:
    explicit frmHELP(App& app);
    // Shows `page` ("PIVOTSOL.html", "notation.html#numbers") of the manual in `folder`.
    void showPage(const std::string& folder, const std::string& page);
    void Form_Help() override; // F1 in the help window: the page on using the manual

    Button cmdBACK{*this, "cmdBACK"};
    Button cmdFORWARD{*this, "cmdFORWARD"};
    Button cmdHOME{*this, "cmdHOME"};
    Button cmdCLOSE{*this, "cmdCLOSE"};
    Browser Browser1{*this, "Browser1"};

  private:
    void pageChanged();
};

// The manual's page of a program: its own name, but the menu's is the start page and the
// installer's programs share the page on installing.
std::string manualPageOf(const std::string& program);

// Opens a page of the manual in the help window when the manual is installed; otherwise shows
// the missing-help message. Returns whether the manual was there.
bool showManual(App& app, const std::string& page);

} // namespace forms
