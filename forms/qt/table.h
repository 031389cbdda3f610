#pragma once
// The on-screen view of a forms::Table: a read-only QTableWidget whose row selection goes to the
// model (a Click, as a combo box's choice does) and whose Ctrl+C copies tab-separated rows.
#include <QTableWidget>
#include <QWidget>

#include "forms/qt/backend.h"

namespace forms::qt {

QWidget* makeTableWidget(QtBackend& backend, Control& control, QWidget* parent);

// The item view of a table control on screen, made and brought up to date with the model now
// (an empty table shows a drawing of its headers until it has rows); nullptr for other controls.
QTableWidget* tableView(const Control& control);

} // namespace forms::qt
