#include "menu/art.h"

#include <cmath>
#include <numbers>

namespace menu::art {

namespace {

using forms::Shape;

constexpr common::ColorRef kWhite = 0x00FFFFFF;
constexpr common::ColorRef kBlack = 0x00000000;
constexpr common::ColorRef kNavy = 0x00800000;
constexpr common::ColorRef kBlue = 0x00E08030;
constexpr common::ColorRef kRed = 0x002020D0;
constexpr common::ColorRef kGold = 0x0030C0FF;

Shape filled(Shape::Type t, std::vector<double> pts, common::ColorRef fill,
             common::ColorRef pen = kBlack, double penWidth = 0) {
    Shape s;
    s.type = t;
    s.points = std::move(pts);
    s.fill = fill;
    s.pen = pen;
    s.penWidth = penWidth;
    return s;
}

Shape line(double x1, double y1, double x2, double y2, common::ColorRef pen, double width) {
    Shape s;
    s.type = Shape::Type::Line;
    s.points = {x1, y1, x2, y2};
    s.filled = false;
    s.pen = pen;
    s.penWidth = width;
    return s;
}

} // namespace

std::vector<Shape> entryPointer() {
    return {
        filled(Shape::Type::Polygon,
               {1.5, 1.5, 1.5, 22.5, 6.5, 17.5, 10.5, 26.5, 14.5, 24.5, 10.5, 15.5, 17.5, 15.5},
               kWhite, kBlack, 1),
        filled(Shape::Type::Ellipse, {18, 18, 11, 11}, kBlue, kWhite, 1.5),
    };
}

std::vector<Shape> quitPointer() {
    return {
        filled(Shape::Type::Ellipse, {3, 3, 25, 25}, kRed, kWhite, 1.5),
        line(10, 10, 21, 21, kWhite, 3),
        line(21, 10, 10, 21, kWhite, 3),
    };
}

std::vector<Shape> sineBadge(double size) {
    const double pad = size * 0.06, r = size / 2;
    std::vector<Shape> s{
        filled(Shape::Type::Ellipse, {pad, pad, size - 2 * pad, size - 2 * pad}, kNavy, kGold, 2),
        line(size * 0.18, r, size * 0.82, r, kWhite, 1),
        line(size * 0.25, size * 0.2, size * 0.25, size * 0.8, kWhite, 1),
    };
    // One period of a sine wave across the badge, as short strokes.
    constexpr int kStrokes = 24;
    const double x0 = size * 0.25, span = size * 0.55, amp = size * 0.2;
    auto y = [&](double t) { return r - amp * std::sin(2 * std::numbers::pi * t); };
    for (int i = 0; i < kStrokes; ++i) {
        const double a = static_cast<double>(i) / kStrokes,
                     b = static_cast<double>(i + 1) / kStrokes;
        s.push_back(line(x0 + span * a, y(a), x0 + span * b, y(b), kGold, 2));
    }
    return s;
}

std::vector<Shape> matrixMark(double size) {
    const double edge = size * 0.12, bead = size * 0.14;
    std::vector<Shape> s;
    // Brackets: an upright and two feet on each side.
    for (double x : {edge, size - edge}) {
        const double foot = x < size / 2 ? size * 0.08 : -size * 0.08;
        s.push_back(line(x, edge, x, size - edge, kNavy, 2));
        s.push_back(line(x, edge, x + foot, edge, kNavy, 2));
        s.push_back(line(x, size - edge, x + foot, size - edge, kNavy, 2));
    }
    const double step = (size - 2 * edge) / 3;
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            const double cx = edge + step * (col + 0.5), cy = edge + step * (row + 0.5);
            // The diagonal stands out, as in an identity matrix.
            s.push_back(filled(Shape::Type::Ellipse, {cx - bead / 2, cy - bead / 2, bead, bead},
                               row == col ? kRed : kBlue));
        }
    return s;
}

} // namespace menu::art
