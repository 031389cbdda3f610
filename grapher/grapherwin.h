#pragma once
// The plotter: the user types f(x) in the suite's notation and an x range, gives the values of
// its constants, and the curve is drawn with gaps where f is undefined.
#include <map>
#include <string>

#include "forms/answer.h"
#include "forms/app.h"
#include "forms/plot.h"

namespace grapher {

class frmGRAPHER : public forms::Form {
  public:
    explicit frmGRAPHER(forms::App& app);

    forms::Label Labelfx{*this, "Labelfx"};
    forms::TextBox Textfx{*this, "Textfx"};
    forms::Label LabelFROM{*this, "LabelFROM"};
    forms::TextBox TextFROM{*this, "TextFROM"};
    forms::Label LabelTO{*this, "LabelTO"};
    forms::TextBox TextTO{*this, "TextTO"};
    forms::Button cmdPLOT{*this, "cmdPLOT"};
    forms::Plot PlotF{*this, "PlotF"};
    forms::Label LabelMSG{*this, "LabelMSG"};
    forms::Button cmdRESET{*this, "cmdRESET"};
    forms::Button cmdPNG{*this, "cmdPNG"};
    forms::Button cmdSVG{*this, "cmdSVG"};

    void cmdPLOT_Click();
    void cmdEXPORT_Click(forms::ImageFormat format);

  private:
    // The constants' values given so far, by the letter as typed (kept between plots).
    std::map<std::string, double> known_;
    // The curve and its notes belong to f(x) and the range shown.
    forms::Answer answer_{*this};
};

inline constexpr common::ColorRef kCurveColor = 0x00C00000; // dark blue

void startGRAPHER(forms::App& app);

} // namespace grapher
