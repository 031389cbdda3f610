#include "forms/qt/table.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionFrame>
#include <QStyleOptionHeader>
#include <QTableWidget>

#include "forms/form.h"
#include "forms/qt/style.h"
#include "forms/table.h"

namespace forms::qt {

namespace {

// The item view itself, made when the table first has rows or the focus.
class Grid : public QTableWidget {
  public:
    Grid(QtBackend& b, Table& t, QWidget* parent) : QTableWidget(parent), b_(b), t_(t) {
        setObjectName(QString::fromStdString(t.fullName()));
        // The control's name for a screen reader, as the backend gave it to the outer widget.
        setAccessibleName(parent->accessibleName());
        setEditTriggers(QAbstractItemView::NoEditTriggers);
        setSelectionBehavior(QAbstractItemView::SelectRows);
        setSelectionMode(QAbstractItemView::ExtendedSelection);
        setWordWrap(false);
        verticalHeader()->setVisible(false);
        verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
        // Each column is as wide as its texts: a stretched last column would take the room
        // the numbers of the others need.
        horizontalHeader()->setStretchLastSection(false);
        horizontalHeader()->setHighlightSections(false);
        horizontalHeader()->setFont(font());
        connect(this, &QTableWidget::itemSelectionChanged, this, [this] { selectionMoved(); });
        reload();
    }

  protected:
    // The header speaks in the control's font too, not in a font of its own that would have to
    // be found and loaded at start-up.
    void changeEvent(QEvent* e) override {
        QTableWidget::changeEvent(e);
        if (e->type() == QEvent::FontChange) {
            horizontalHeader()->setFont(font());
            verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
            // Widths measured in the old font would cut the numbers in the new one.
            resizeColumnsToContents();
        }
    }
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

  public:
    // A change of the selected row alone (the user's click coming back from the model) keeps the
    // cells and the scroll position; only new cells rebuild the table.
    void reload() {
        reloading_ = true;
        if (t_.columns() == shownColumns_ && t_.items() == shownRows_) {
            selectModelRow();
            reloading_ = false;
            return;
        }
        shownColumns_ = t_.columns();
        shownRows_ = t_.items();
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
        selectModelRow();
        reloading_ = false;
    }

  private:
    void selectModelRow() {
        const int row = t_.listIndex();
        if (row < 0 || row >= rowCount()) {
            clearSelection();
            return;
        }
        if (currentRow() != row || selectionModel()->selectedRows().size() != 1) selectRow(row);
        scrollToItem(item(row, 0));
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
    std::vector<std::string> shownColumns_, shownRows_;
};

// What the window shows for a table: until the table has rows (or the user reaches it), only
// its frame and column headers, drawn in the style's own look; the item view, whose making and
// first layout cost more than the rest of a window's controls together, waits until then.
class TableWidget : public QWidget, public ModelWidget {
  public:
    TableWidget(QtBackend& b, Table& t, QWidget* parent) : QWidget(parent), b_(b), t_(t) {
        setObjectName(QString::fromStdString(t.fullName()));
        setFocusPolicy(Qt::StrongFocus);
        setAutoFillBackground(false);
    }

    // A window fills a table row by row in one handler: the view follows once, after it.
    void modelChanged(Prop) override {
        if (!grid_ && t_.rowCount() == 0) {
            update();
            return;
        }
        if (pending_) return;
        pending_ = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                pending_ = false;
                if (grid_)
                    grid_->reload();
                else
                    makeGrid();
            },
            Qt::QueuedConnection);
    }

  protected:
    void focusInEvent(QFocusEvent* e) override {
        QWidget::focusInEvent(e);
        makeGrid();
        grid_->setFocus(e->reason());
    }
    void mousePressEvent(QMouseEvent* e) override {
        QWidget::mousePressEvent(e);
        makeGrid();
        grid_->setFocus(Qt::MouseFocusReason);
    }
    void resizeEvent(QResizeEvent* e) override {
        QWidget::resizeEvent(e);
        if (grid_) grid_->setGeometry(rect());
    }
    void paintEvent(QPaintEvent*) override {
        if (grid_) return;
        QPainter p(this);
        p.fillRect(rect(), palette().color(QPalette::Base));
        QStyleOptionFrame frame;
        frame.initFrom(this);
        frame.rect = rect();
        frame.lineWidth = 1;
        frame.frameShape = QFrame::StyledPanel;
        frame.state |= QStyle::State_Sunken;
        style()->drawControl(QStyle::CE_ShapedFrame, &frame, &p, this);
        const auto& columns = t_.columns();
        int x = 1;
        for (std::size_t i = 0; i < columns.size(); ++i) {
            QStyleOptionHeader h;
            h.initFrom(this);
            h.text = QString::fromStdString(columns[i]);
            h.textAlignment = Qt::AlignCenter;
            h.position = columns.size() == 1       ? QStyleOptionHeader::OnlyOneSection
                         : i == 0                  ? QStyleOptionHeader::Beginning
                         : i + 1 == columns.size() ? QStyleOptionHeader::End
                                                   : QStyleOptionHeader::Middle;
            QSize size = style()->sizeFromContents(QStyle::CT_HeaderSection, &h, QSize(), this);
            int w =
                i + 1 == columns.size() ? std::max(size.width(), width() - 1 - x) : size.width();
            h.rect = QRect(x, 1, w, size.height());
            style()->drawControl(QStyle::CE_Header, &h, &p, this);
            x += w;
        }
    }

  public:
    // The item view, made now and showing the model as it is.
    Grid* view() {
        if (!grid_) {
            makeGrid();
        } else if (pending_) {
            pending_ = false;
            grid_->reload();
        }
        return grid_;
    }

  private:
    void makeGrid() {
        if (grid_) return;
        grid_ = new Grid(b_, t_, this);
        grid_->setGeometry(rect());
        grid_->show();
        setFocusProxy(grid_);
        update();
    }

    QtBackend& b_;
    Table& t_;
    Grid* grid_ = nullptr;
    bool pending_ = false;
};

} // namespace

QTableWidget* tableView(const Control& control) {
    auto* w = dynamic_cast<TableWidget*>(widgetOf(control));
    return w ? w->view() : nullptr;
}

QWidget* makeTableWidget(QtBackend& backend, Control& control, QWidget* parent) {
    auto* table = dynamic_cast<Table*>(&control);
    return table ? new TableWidget(backend, *table, parent) : nullptr;
}

} // namespace forms::qt
