#pragma once
// The curve-fitting engine's window: reads the curve-fit exchange file from the current directory,
// fits, and shows the points with the fitted polynomial, its coefficients, the fit statistics and
// the residuals; or says plainly why it cannot.
#include <utility>

#include "fit/lsqfile.h"
#include "fit/polyfit.h"
#include "forms/app.h"
#include "forms/plot.h"
#include "forms/working.h"

namespace curve {

class frmCURVE : public forms::Form {
  public:
    explicit frmCURVE(forms::App& app);

    forms::Plot PlotFIT{*this, "PlotFIT"};
    forms::Plot PlotRES{*this, "PlotRES"};
    forms::Label LabelCOEF{*this, "LabelCOEF"};
    forms::TextBox TextCOEF{*this, "TextCOEF"};
    forms::Label LabelSCALED{*this, "LabelSCALED"};
    forms::Label LabelSTATS{*this, "LabelSTATS"};
    forms::Label LabelMSG{*this, "LabelMSG"};
    forms::Button cmdRESET{*this, "cmdRESET"};
    forms::Button cmdPNG{*this, "cmdPNG"};
    forms::Button cmdSVG{*this, "cmdSVG"};

    void Form_Load() override;
    void cmdEXPORT_Click(forms::ImageFormat format);

    const PolyFit& fit() const { return fit_; }
    // The points with their fitted values and residuals, for the Working window; empty when
    // nothing was fitted. Made when first asked for, from the points the plot holds: a million
    // points would otherwise cost their texts at every start.
    const common::StepTable& steps() const override;
    // F2's page: the points and the order read, the coefficients and statistics as shown, the
    // residual table, and the residuals against x. No steps when nothing was fitted.
    forms::WorkingPage workingPage() const;

  private:
    void say(const std::string& message);
    PolyFit fit_;
    mutable common::StepTable steps_;
    mutable bool stepsMade_ = false;
    int order_ = 0; // the order read
};

// Colours of the drawing, as &H00BBGGRR.
inline constexpr common::ColorRef kPointColor = 0x00000000;
inline constexpr common::ColorRef kCurveColor = 0x000000FF; // red
inline constexpr common::ColorRef kResidualColor = 0x00FF0000;

// The displayed coefficient line, highest power first, separated by blanks: each coefficient to
// its significant digits (at most 15; 0 where it lies below its uncertainty).
std::string coefficientLine(const std::vector<double>& powersHighestFirst,
                            const std::vector<int>& digits);

// The statistics line under the coefficients.
std::string statisticsLine(const PolyFit& fit);
// The residual sum of squares as shown, also where it passes the Double range.
std::string rssText(const PolyFit& fit);

// The variable of the centred form, t = (x - c)/s, as shown: "(x \u2212 1010)/10", "(x + 3)/2",
// "x" for c = 0 and s = 1.
std::string centredVariable(double center, double scale);

// The x interval the fitted curve is drawn over, for data from lo to hi: a little beyond both
// ends, always finite and wider than a point.
std::pair<double, double> curveSpan(double lo, double hi);

void startCURVE(forms::App& app);

} // namespace curve
