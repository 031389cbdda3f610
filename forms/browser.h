#pragma once
// A page viewer of the forms model: shows one page of a folder of HTML pages (a manual) and keeps
// the pages visited for back and forward. Reads no file and draws nothing itself: headless it only
// keeps the page names (tests read them), on screen a backend view renders the page.
#include <string>
#include <vector>

#include "forms/control.h"

namespace forms {

class Browser : public Control {
  public:
    Browser(Form& f, std::string name, int index = -1);
    ~Browser() override;

    // The host folder that holds the pages; a link never leads outside it.
    const std::string& folder() const { return folder_; }
    void setFolder(std::string folder);
    // The page shown, as a file name of the folder with an optional "#anchor"; empty for none.
    std::string page() const;
    // The host path of the page shown (without its anchor), empty for none.
    std::string pagePath() const;

    // Follows a link of the page shown: "PIVOTSOL.html", "notation.html#numbers" or "#steps".
    // The new page joins the history (forward history is dropped). A link with a scheme or a
    // folder part is not a page of the manual: nothing happens and the answer is false.
    bool open(const std::string& link);
    bool canGoBack() const { return at_ > 0; }
    bool canGoForward() const { return at_ + 1 < history_.size(); }
    void back();
    void forward();

  private:
    void pageChanged();

    std::string folder_;
    std::vector<std::string> history_;
    std::size_t at_ = 0;
};

} // namespace forms
