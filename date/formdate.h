#pragma once
// The date window: today's date under small captions, the weekday in large letters, a festival
// greeting on the days of the greeting table, and a click anywhere ending the program.
#include <cstdint>
#include <string>

#include "date/calendar.h"
#include "forms/app.h"

namespace date {

class FormDate : public forms::Form {
  public:
    explicit FormDate(forms::App& app);

    forms::Label Label1{*this, "Label1"};
    forms::Label Label2{*this, "Label2"};
    forms::Label Label3{*this, "Label3"};
    forms::Label Label4{*this, "Label4"};
    forms::Label Labeld{*this, "Labeld"};
    forms::Label Labelm{*this, "Labelm"};
    forms::Label Labely{*this, "Labely"};
    forms::Label Labelwds{*this, "Labelwds"};
    forms::Label Label5{*this, "Label5"};
    forms::Label Labelclick{*this, "Labelclick"};
    forms::Label Label6{*this, "Label6"};
    forms::Line Line2{*this, "Line2"};
    forms::Line Line4{*this, "Line4"};
    forms::Line Line3{*this, "Line3"};
    forms::Line Line1{*this, "Line1"};

    void Form_Load() override;
    void Form_Activate() override;
    void Form_Click() override;

    // Kept between activations.
    DatePart monthValue{1};
    DatePart dayValue{1};
    std::int16_t year = 0;
    std::int16_t weekdayNumber = 1;
    std::string weekdayName;

  private:
    void showGreeting(Greeting g);
};

void startDAYBOARD(forms::App& app);

} // namespace date
