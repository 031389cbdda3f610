#include "forms/qt/style.h"

#include <QApplication>
#include <QPainterPath>
#include <QPolygonF>

namespace forms::qt {

QFont toQFont(const Font& f) {
    QString family = QString::fromStdString(f.name);
    int weight = f.bold ? QFont::Bold : QFont::Normal;
    QFont::Stretch stretch = QFont::Unstretched;
    const QString lower = family.toLower();
    if (lower == "arial" || lower == "helvetica") {
        family = "Liberation Sans";
    } else if (lower == "ms sans serif") {
        // The dialog face the layouts were drawn with runs about a tenth narrower than its
        // scalable look-alike; without the squeeze captions run into the boxes beside them.
        family = "Liberation Sans";
        stretch = static_cast<QFont::Stretch>(90);
    } else if (lower == "times new roman") {
        family = "Liberation Serif";
    } else if (lower == "comic sans ms") {
        family = "Comic Neue";
    } else if (lower == "arial black") {
        family = "DejaVu Sans";
        weight = QFont::Black;
    } else if (lower == "impact") {
        family = "DejaVu Sans";
        weight = QFont::Black;
        stretch = QFont::Condensed;
    } else if (lower.startsWith("swis721")) {
        // A light extended grotesque: the closest installed face is a light sans.
        family = "DejaVu Sans";
        weight = f.bold ? QFont::Normal : QFont::Light;
        stretch = QFont::Expanded;
    }
    QFont q(family);
    q.setPointSizeF(f.size > 0 ? f.size : 8.25);
    q.setWeight(static_cast<QFont::Weight>(weight));
    q.setItalic(f.italic);
    q.setUnderline(f.underline);
    q.setStretch(stretch);
    q.setStyleStrategy(QFont::PreferAntialias);
    return q;
}

void buildWithSuiteFont(const std::function<void()>& build) {
    // A text box lays out its first, empty line with the application font before it takes its
    // own. With the face most controls use as the application font, that layout loads no face
    // the window does not load anyway (the desktop's cost every window a face no control
    // shows). What is made later (dialogs, menus, tool tips, plots, other windows) has the
    // desktop's face as before; the controls' fonts are complete, so the change back alters
    // none of them. A dialog or menu made during the build (a message as a program starts)
    // keeps the desktop's face by its class.
    struct Restore {
        QFont desktop = QApplication::font();
        ~Restore() { QApplication::setFont(desktop); }
    } restore;
    // (Setting the application font drops the fonts by class, so they come after it.)
    QApplication::setFont(toQFont(Font{}));
    for (const char* kind : {"QDialog", "QMenu"})
        QApplication::setFont(restore.desktop, kind);
    build();
}

QColor toQColor(ColorRef c, const QPalette& pal) {
    if (!common::isSystemColor(c))
        return QColor(common::redOf(c), common::greenOf(c), common::blueOf(c));
    switch (common::systemColorIndex(c)) {
    case 0:
        return QColor(0xC8, 0xC8, 0xC8); // scroll bars
    case 1:
        return QColor(0x3A, 0x6E, 0xA5); // desktop
    case 2:
        return pal.color(QPalette::Active, QPalette::Highlight); // active caption
    case 3:
        return QColor(0x80, 0x80, 0x80); // inactive caption
    case 4:
        return pal.color(QPalette::Window); // menu bar
    case 5:
        return pal.color(QPalette::Base); // window background
    case 6:
        return pal.color(QPalette::Shadow); // window frame
    case 7:
        return pal.color(QPalette::WindowText); // menu text
    case 8:
        return pal.color(QPalette::Text); // window text
    case 9:
        return pal.color(QPalette::HighlightedText); // caption text
    case 10:
        return pal.color(QPalette::Midlight); // active border
    case 11:
        return pal.color(QPalette::Midlight); // inactive border
    case 12:
        return pal.color(QPalette::Mid); // application workspace
    case 13:
        return pal.color(QPalette::Highlight);
    case 14:
        return pal.color(QPalette::HighlightedText);
    case 15:
        return pal.color(QPalette::Button);
    case 16:
        return pal.color(QPalette::Dark);
    case 17:
        return pal.color(QPalette::Disabled, QPalette::Text);
    case 18:
        return pal.color(QPalette::ButtonText);
    case 19:
        return pal.color(QPalette::Inactive, QPalette::HighlightedText);
    case 20:
        return pal.color(QPalette::Light);
    case 21:
        return pal.color(QPalette::Shadow);
    case 22:
        return pal.color(QPalette::Light);
    case 23:
        return pal.color(QPalette::ToolTipText);
    case 24:
        return pal.color(QPalette::ToolTipBase);
    default:
        return pal.color(QPalette::Window);
    }
}

void paintShapes(QPainter& p, const std::vector<Shape>& shapes, double scale, const QPalette& pal) {
    p.setRenderHint(QPainter::Antialiasing, true);
    for (const Shape& s : shapes) {
        QPen pen = s.penWidth > 0 ? QPen(toQColor(s.pen, pal), s.penWidth) : QPen(Qt::NoPen);
        p.setPen(pen);
        p.setBrush(s.filled ? QBrush(toQColor(s.fill, pal)) : QBrush(Qt::NoBrush));
        auto pt = [&](std::size_t i) {
            return i + 1 < s.points.size() ? QPointF(s.points[i] * scale, s.points[i + 1] * scale)
                                           : QPointF();
        };
        auto rect = [&] {
            return s.points.size() >= 4 ? QRectF(s.points[0] * scale, s.points[1] * scale,
                                                 s.points[2] * scale, s.points[3] * scale)
                                        : QRectF();
        };
        switch (s.type) {
        case Shape::Type::Rect:
            p.drawRect(rect());
            break;
        case Shape::Type::Ellipse:
            p.drawEllipse(rect());
            break;
        case Shape::Type::Line:
            if (s.penWidth <= 0) p.setPen(QPen(toQColor(s.pen, pal), 1));
            p.drawLine(pt(0), pt(2));
            break;
        case Shape::Type::Polygon: {
            QPolygonF poly;
            for (std::size_t i = 0; i + 1 < s.points.size(); i += 2)
                poly << pt(i);
            p.drawPolygon(poly);
            break;
        }
        case Shape::Type::Text:
            p.setPen(QPen(toQColor(s.pen, pal)));
            p.setFont(toQFont(s.font));
            p.drawText(pt(0), QString::fromStdString(s.text));
            break;
        }
    }
}

} // namespace forms::qt
