#include "forms/qt/dialogs.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QRegularExpression>
#include <QShortcut>
#include <QStandardPaths>
#include <cmath>

#include "forms/qt/style.h"

namespace forms::qt {

namespace {

QMessageBox::Icon iconFor(int style) {
    switch (style & 0x70) {
    case 16:
        return QMessageBox::Critical;
    case 32:
        return QMessageBox::Question;
    case 48:
        return QMessageBox::Warning;
    case 64:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

void setUpBox(QMessageBox& box, const QString& text, const QString& title) {
    box.setTextFormat(Qt::PlainText);
    // The text can be selected and copied, so a result can be taken elsewhere.
    box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    box.setAccessibleName(title);
    box.setAccessibleDescription(text);
}

void showBox(const QString& text, QMessageBox::Icon icon, const QString& title) {
    QMessageBox box(icon, title, text, QMessageBox::Ok, QApplication::activeWindow());
    setUpBox(box, text, title);
    // Ctrl+C copies the whole message, so an answer can be pasted elsewhere in one step.
    QShortcut copy(QKeySequence::Copy, &box);
    QObject::connect(&copy, &QShortcut::activated,
                     [&text] { QGuiApplication::clipboard()->setText(text); });
    box.exec();
}

} // namespace

std::unique_ptr<QMessageBox> makeMessageBox(const std::string& text, int style,
                                            const std::string& title, QWidget* parent) {
    const QString t = QString::fromStdString(text), c = QString::fromStdString(title);
    auto box = std::make_unique<QMessageBox>(iconFor(style), c, t, QMessageBox::Ok, parent);
    setUpBox(*box, t, c);
    return box;
}

void QtDialogs::messageBox(const std::string& text, int style, const std::string& title) {
    showBox(QString::fromStdString(text), iconFor(style), QString::fromStdString(title));
}

std::string QtDialogs::inputBox(const std::string& prompt, const std::string& title) {
    QInputDialog dlg(QApplication::activeWindow());
    dlg.setWindowTitle(QString::fromStdString(title));
    dlg.setLabelText(QString::fromStdString(prompt));
    dlg.setInputMode(QInputDialog::TextInput);
    dlg.setAccessibleName(QString::fromStdString(title));
    if (dlg.exec() != QDialog::Accepted) return std::string();
    return dlg.textValue().toStdString();
}

void QtDialogs::failureBox(const std::string& program, const common::RuntimeFailure& f) {
    QString text = QString("Run-time error '%1':\n\n%2")
                       .arg(f.number())
                       .arg(QString::fromStdString(f.description()));
    showBox(text, QMessageBox::Critical, QString::fromStdString(program));
}

std::string startFolder(FileRequest::Folder folder) {
    const auto kind = folder == FileRequest::Folder::Pictures ? QStandardPaths::PicturesLocation
                                                              : QStandardPaths::DocumentsLocation;
    QString dir = QStandardPaths::writableLocation(kind);
    if (dir.isEmpty()) dir = QDir::homePath();
    QDir().mkpath(dir);
    return dir.toStdString();
}

std::string QtDialogs::chooseFile(const FileRequest& request) {
    QFileDialog dlg(QApplication::activeWindow(), QString::fromStdString(request.title));
    // Qt's own dialog: the same on every desktop, and reachable by the tests' X tools.
    dlg.setOption(QFileDialog::DontUseNativeDialog);
    const bool save = request.mode == FileRequest::Mode::Save;
    dlg.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dlg.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dlg.setDirectory(QString::fromStdString(startFolder(request.folder)));
    if (!request.filter.empty()) {
        const QString filter = QString::fromStdString(request.filter);
        dlg.setNameFilter(filter);
        // A name typed without its ending gets the filter's.
        const auto m = QRegularExpression(R"(\*\.(\w+))").match(filter);
        if (m.hasMatch()) dlg.setDefaultSuffix(m.captured(1));
    }
    if (!request.suggestedName.empty())
        dlg.selectFile(QString::fromStdString(request.suggestedName));
    dlg.setAccessibleName(QString::fromStdString(request.title));
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return std::string();
    return dlg.selectedFiles().front().toStdString();
}

bool QtDialogs::renderPdf(const PdfDocument& doc, std::string& bytes) {
    return pdfBytes(doc, bytes);
}

double QtMeasure::textWidth(const Font& font, const std::string& text) {
    QFontMetricsF fm(toQFont(font));
    return std::ceil(fm.horizontalAdvance(QString::fromStdString(text))) * 15.0;
}

double QtMeasure::lineHeight(const Font& font) {
    QFontMetricsF fm(toQFont(font));
    return std::ceil(fm.height()) * 15.0;
}

} // namespace forms::qt
