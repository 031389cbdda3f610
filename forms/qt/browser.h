#pragma once
// The browser control's view: a read-only rich-text page of the manual (QTextBrowser).
#include <QWidget>

namespace forms {
class Control;
}

namespace forms::qt {
class QtBackend;
QWidget* makeBrowserWidget(QtBackend& b, Control& c, QWidget* parent);
} // namespace forms::qt
