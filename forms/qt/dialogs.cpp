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

void showBox(const QString& text, QMessageBox::Icon icon, const QString& title) {
    QMessageBox box(icon, title, text, QMessageBox::Ok, QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    // The text can be selected and copied, so a result can be taken elsewhere.
    box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    box.setAccessibleName(title);
    box.setAccessibleDescription(text);
    // Ctrl+C copies the whole message, so an answer can be pasted elsewhere in one step.
    QShortcut copy(QKeySequence::Copy, &box);
    QObject::connect(&copy, &QShortcut::activated,
                     [&text] { QGuiApplication::clipboard()->setText(text); });
    box.exec();
}

} // namespace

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

std::string QtDialogs::chooseFile(const FileRequest& r) {
    // The user's own folder for the kind of file (XDG), the home folder where it is missing.
    const auto where = r.folder == FileRequest::Folder::Pictures
                           ? QStandardPaths::PicturesLocation
                           : QStandardPaths::DocumentsLocation;
    QString folder = QStandardPaths::writableLocation(where);
    if (folder.isEmpty() || !QDir(folder).exists()) folder = QDir::homePath();
    const QString start = r.suggestedName.empty()
                              ? folder
                              : QDir(folder).filePath(QString::fromStdString(r.suggestedName));
    QFileDialog dlg(QApplication::activeWindow(), QString::fromStdString(r.title), start,
                    QString::fromStdString(r.filter));
    const bool save = r.mode == FileRequest::Mode::Save;
    dlg.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dlg.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // A name typed without its extension gets the filter's.
    const QString filter = QString::fromStdString(r.filter);
    const qsizetype dot = filter.indexOf("*.");
    if (dot >= 0)
        dlg.setDefaultSuffix(filter.mid(dot + 2).section(QRegularExpression("[ );]"), 0, 0));
    if (!r.suggestedName.empty() && save) dlg.selectFile(start);
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return std::string();
    return dlg.selectedFiles().front().toStdString();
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
