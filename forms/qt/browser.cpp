#include "forms/qt/browser.h"

#include <QDir>
#include <QFileInfo>
#include <QTextBrowser>
#include <QUrl>

#include "forms/browser.h"
#include "forms/qt/backend.h"

namespace forms::qt {

namespace {

// Links go through the model, so history and the manual's folder rule hold on screen and
// headless alike; the widget only renders the page the model names.
class BrowserWidget : public QTextBrowser, public ModelWidget {
  public:
    BrowserWidget(QtBackend& b, Browser& c, QWidget* parent)
        : QTextBrowser(parent), backend_(b), browser_(c) {
        setOpenLinks(false);
        setOpenExternalLinks(false);
        setAccessibleName(QStringLiteral("Help page"));
        QObject::connect(this, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
            // The widget hands the link resolved against the page's file; the model wants it
            // as the page wrote it, a page of the manual's folder.
            std::string link = url.toString().toStdString();
            if (url.isLocalFile()) {
                const QFileInfo target(url.toLocalFile());
                if (target.absoluteDir() == QDir(QString::fromStdString(browser_.folder()))) {
                    link = target.fileName().toStdString();
                    if (url.hasFragment()) link += "#" + url.fragment().toStdString();
                }
            }
            Browser* br = &browser_;
            backend_.app().dispatch([br, link] { br->open(link); });
        });
        modelChanged(Prop::Page);
    }
    void modelChanged(Prop what) override {
        if (what != Prop::Page) return;
        const std::string page = browser_.page();
        if (page.empty()) {
            clear();
            return;
        }
        QUrl url = QUrl::fromLocalFile(QString::fromStdString(browser_.pagePath()));
        if (auto hash = page.find('#'); hash != std::string::npos)
            url.setFragment(QString::fromStdString(page.substr(hash + 1)));
        setSource(url);
    }

  private:
    QtBackend& backend_;
    Browser& browser_;
};

} // namespace

QWidget* makeBrowserWidget(QtBackend& b, Control& c, QWidget* parent) {
    return new BrowserWidget(b, static_cast<Browser&>(c), parent);
}

} // namespace forms::qt
