#pragma once
// The views of controls (controlview.cpp). Internal to the backend.
#include "forms/qt/backend.h"

namespace forms::qt {

// Makes the widget (or the timer) of a control under parent, attaches the view that keeps it in
// step with the model, and gives it every property the control has.
void attachControl(QtBackend& b, Control& c, QWidget* parent);

} // namespace forms::qt
