// Save as PDF: the working page laid out by a QTextDocument and printed through Qt's PDF writer,
// so every word is text in the file (a reader searches and copies it), and the picture drawn by
// the plot's own view.
#include <QBuffer>
#include <QFont>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>
#include <QUrl>

#include "forms/pdfdocument.h"
#include "forms/plot.h"
#include "forms/qt/dialogs.h"

namespace forms::qt {

namespace {

QString esc(const std::string& s) {
    return QString::fromStdString(s).toHtmlEscaped().replace('\n', "<br>");
}

QString html(const PdfDocument& doc, bool picture) {
    QString h = "<html><body>";
    h += "<h2>" + esc(doc.title) + "</h2>";
    h += "<table cellspacing=\"0\" cellpadding=\"2\">";
    for (const auto& [label, text] : doc.facts)
        h += "<tr><td><b>" + esc(label) + ":</b></td><td>" + esc(text) + "</td></tr>";
    h += "</table>";
    if (!doc.table.note.empty()) h += "<p>" + esc(doc.table.note) + "</p>";
    if (!doc.table.rows.empty()) {
        // Full width, and a number never broken across lines.
        h += "<p></p><table border=\"1\" cellspacing=\"0\" cellpadding=\"2\" width=\"100%\" "
             "style=\"font-size:8pt\"><thead><tr>";
        for (const std::string& c : doc.table.columns)
            h += "<th>" + esc(c) + "</th>";
        h += "</tr></thead>";
        for (const auto& row : doc.table.rows) {
            h += "<tr>";
            for (const std::string& cell : row)
                h += "<td nowrap>" + esc(cell) + "</td>";
            h += "</tr>";
        }
        h += "</table>";
    }
    if (picture) h += "<p></p><p><img src=\"working:picture\" width=\"560\"></p>";
    h += "</body></html>";
    return h;
}

} // namespace

bool pdfBytes(const PdfDocument& doc, std::string& bytes) {
    QTextDocument text;
    QFont font("Liberation Sans");
    font.setPointSizeF(9);
    text.setDefaultFont(font);
    bool picture = false;
    if (doc.picture) {
        std::string png;
        QImage image;
        if (doc.picture->renderImage(ImageFormat::Png, png) &&
            image.loadFromData(reinterpret_cast<const uchar*>(png.data()),
                               static_cast<int>(png.size()), "PNG")) {
            text.addResource(QTextDocument::ImageResource, QUrl("working:picture"), image);
            picture = true;
        }
    }
    text.setHtml(html(doc, picture));

    QBuffer buffer;
    if (!buffer.open(QIODevice::WriteOnly)) return false;
    {
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
        writer.setTitle(QString::fromStdString(doc.title));
        writer.setCreator("MATHDESK");
        text.print(&writer);
    }
    buffer.close();
    if (buffer.data().isEmpty()) return false;
    bytes.assign(buffer.data().constData(), static_cast<std::size_t>(buffer.data().size()));
    return true;
}

} // namespace forms::qt
