#include "forms/qt/table.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>
#include <QTableWidget>

#include "forms/form.h"
#include "forms/qt/style.h"
#include "forms/table.h"

namespace forms::qt {

namespace {

class TableWidget : public QTableWidget, public ModelWidget {
  public:
    TableWidget(QtBackend& b, Table& t, QWidget* parent) : QTableWidget(parent), b_(b), t_(t) {
        setObjectName(QString::fromStdString(t.fullName()));
        setAccessibleName(QString::fromStdString(t.fullName()));
        setEditTriggers(QAbstractItemView::NoEditTriggers);
        setSelectionBehavior(QAbstractItemView::SelectRows);
        setSelectionMode(QAbstractItemView::ExtendedSelection);
        setWordWrap(false);
        verticalHeader()->setVisible(false);
        verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
        horizontalHeader()->setStretchLastSection(true);
        horizontalHeader()->setHighlightSections(false);
        connect(this, &QTableWidget::itemSelectionChanged, this, [this] { selectionMoved(); });
        reload();
    }

    void modelChanged(Prop) override { reload(); }

  protected:
    // A focused table copies its own rows: it claims Ctrl+C before the window's shortcut does.
    bool event(QEvent* e) override {
        if (e->type() == QEvent::ShortcutOverride &&
            static_cast<QKeyEvent*>(e)->matches(QKeySequence::Copy)) {
            e->accept();
            return true;
        }
        return QTableWidget::event(e);
    }
    void keyPressEvent(QKeyEvent* e) override {
        if (e->matches(QKeySequence::Copy)) {
            copySelection();
            return;
        }
        QTableWidget::keyPressEvent(e);
    }
    void focusInEvent(QFocusEvent* e) override {
        QTableWidget::focusInEvent(e);
        if (!b_.syncing) {
            Control* c = &t_;
            b_.app().dispatch([c] { c->form().focusTo(c); });
        }
    }

  private:
    // The selected rows, or the whole table with its headers when nothing is selected.
    void copySelection() {
        QList<int> rows;
        for (const QModelIndex& i : selectionModel()->selectedRows())
            rows.push_back(i.row());
        std::sort(rows.begin(), rows.end());
        std::string text;
        if (rows.isEmpty()) {
            text = t_.copyText(true);
        } else {
            for (int r : rows)
                text += t_.copyText(false, r, r);
        }
        QApplication::clipboard()->setText(QString::fromStdString(text));
    }

    void reload() {
        reloading_ = true;
        const auto& headers = t_.columns();
        std::size_t columns = headers.size();
        for (std::size_t r = 0; r < t_.rowCount(); ++r)
            columns = std::max(columns, t_.row(r).size());
        clear();
        setColumnCount(static_cast<int>(columns));
        QStringList labels;
        for (const auto& h : headers)
            labels << QString::fromStdString(h);
        setHorizontalHeaderLabels(labels);
        setRowCount(static_cast<int>(t_.rowCount()));
        for (std::size_t r = 0; r < t_.rowCount(); ++r) {
            auto cells = t_.row(r);
            for (std::size_t c = 0; c < cells.size(); ++c) {
                auto* item = new QTableWidgetItem(QString::fromStdString(cells[c]));
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
                setItem(static_cast<int>(r), static_cast<int>(c), item);
            }
        }
        resizeColumnsToContents();
        if (t_.listIndex() >= 0 && t_.listIndex() < rowCount()) {
            selectRow(t_.listIndex());
            scrollToItem(item(t_.listIndex(), 0));
        }
        reloading_ = false;
    }

    // A row the user picked becomes the model's selected row, and the table's Click runs.
    void selectionMoved() {
        if (reloading_ || b_.syncing) return;
        QModelIndexList picked = selectionModel()->selectedRows();
        if (picked.size() != 1) return;
        int row = picked.front().row();
        if (row == t_.listIndex()) return;
        Table* t = &t_;
        b_.app().dispatch([t, row] {
            t->setListIndex(row);
            if (t->events.Click) t->events.Click();
        });
    }

    QtBackend& b_;
    Table& t_;
    bool reloading_ = false;
};

} // namespace

QWidget* makeTableWidget(QtBackend& backend, Control& control, QWidget* parent) {
    auto* table = dynamic_cast<Table*>(&control);
    return table ? new TableWidget(backend, *table, parent) : nullptr;
}

} // namespace forms::qt
