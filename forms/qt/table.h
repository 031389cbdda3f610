#pragma once
// The on-screen view of a forms::Table: a read-only QTableWidget whose row selection goes to the
// model (a Click, as a combo box's choice does) and whose Ctrl+C copies tab-separated rows.
#include <QWidget>

#include "forms/qt/backend.h"

namespace forms::qt {

QWidget* makeTableWidget(QtBackend& backend, Control& control, QWidget* parent);

} // namespace forms::qt
