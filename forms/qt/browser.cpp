#include "forms/qt/browser.h"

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
            const std::string link = url.toString().toStdString();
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
