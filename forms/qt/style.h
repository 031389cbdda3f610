#pragma once
// How the forms model's fonts, colours and drawings look on screen.
#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPalette>
#include <functional>

#include "forms/control.h"

namespace forms::qt {

// The installed look-alike of a font name, at the model's point size. Every property the model
// gives is set, stretch included, so nothing is inherited from the application font.
QFont toQFont(const Font& f);
// Runs `build`, which makes a program's first window, with the model's default face as the
// application font, and gives the desktop's back after it.
void buildWithSuiteFont(const std::function<void()>& build);
// A colour reference; system colours come from the palette.
QColor toQColor(ColorRef c, const QPalette& palette);
// Paints shapes given in twips (scale 1/15) or in pixels (scale 1).
void paintShapes(QPainter& p, const std::vector<Shape>& shapes, double scale,
                 const QPalette& palette);

} // namespace forms::qt
