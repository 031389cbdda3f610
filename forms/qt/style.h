#pragma once
// How the forms model's fonts, colours and drawings look on screen.
#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPalette>

#include "forms/control.h"

namespace forms::qt {

// The installed look-alike of a font name, at the model's point size.
QFont toQFont(const Font& f);
// A colour reference; system colours come from the palette.
QColor toQColor(ColorRef c, const QPalette& palette);
// Paints shapes given in twips (scale 1/15) or in pixels (scale 1).
void paintShapes(QPainter& p, const std::vector<Shape>& shapes, double scale,
                 const QPalette& palette);

} // namespace forms::qt
