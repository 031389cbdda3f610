#pragma once
// Message boxes and input boxes on screen, and the text metrics of the installed fonts.
#include <memory>
#include <string>

#include "forms/app.h"

class QMessageBox;
class QWidget;

namespace forms::qt {

// The message box as messageBox() shows it (icon from the style's 16 to 64), not yet shown: for
// pictures of a window's answer.
std::unique_ptr<QMessageBox> makeMessageBox(const std::string& text, int style,
                                            const std::string& title, QWidget* parent = nullptr);

class QtDialogs : public Dialogs {
  public:
    void messageBox(const std::string& text, int style, const std::string& title) override;
    std::string inputBox(const std::string& prompt, const std::string& title) override;
    void failureBox(const std::string& program, const common::RuntimeFailure& f) override;
    std::string chooseFile(const FileRequest& request) override;
    bool renderPdf(const PdfDocument& doc, std::string& bytes) override;
};

// The document as the bytes of a PDF file (Qt's PDF writer, A4): the text laid out as text, so
// a reader finds and copies it, the picture drawn by the plot's view under the table.
bool pdfBytes(const PdfDocument& doc, std::string& bytes);

// The folder a file dialog starts in: the user's XDG folder of that kind, made if missing (never
// the program's own folder, which is the install folder).
std::string startFolder(FileRequest::Folder folder);

class QtMeasure : public TextMeasure {
  public:
    double textWidth(const Font& font, const std::string& text) override;
    double lineHeight(const Font& font) override;
};

} // namespace forms::qt
