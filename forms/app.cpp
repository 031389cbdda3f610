#include "forms/app.h"

#include <cmath>
#include <stdexcept>

#include "platform/services.h"

namespace forms {

double FixedMeasure::textWidth(const Font& font, const std::string& text) {
    // Half an em per character (a tenth more when bold), rounded up to whole pixels.
    double perChar = font.size * 20 * 0.5 * (font.bold ? 1.1 : 1.0);
    std::size_t chars = 0;
    for (unsigned char ch : text)
        if ((ch & 0xC0) != 0x80) ++chars; // count UTF-8 code points
    return std::ceil(static_cast<double>(chars) * perChar / 15) * 15;
}

double FixedMeasure::lineHeight(const Font& font) {
    return std::ceil(font.size * 20 * 1.2 / 15) * 15;
}

App::App(std::string program, platform::Services& services, Dialogs& dialogs, TextMeasure& measure,
         Backend* backend)
    : program_(std::move(program)), services_(services), dialogs_(dialogs), measure_(measure),
      backend_(backend) {}

App::~App() {
    // Windows go in reverse order of creation, each taking its controls and views with it.
    while (!forms_.empty())
        forms_.pop_back();
}

void App::MsgBox(const std::string& text, int style, const std::string& title) {
    dialogs_.messageBox(text, style, title.empty() ? program_ : title);
}

std::string App::InputBox(const std::string& prompt, const std::string& title) {
    return dialogs_.inputBox(prompt, title.empty() ? program_ : title);
}

std::string Dialogs::chooseFile(const FileRequest&) {
    return std::string();
}

bool Dialogs::renderPdf(const PdfDocument&, std::string&) {
    return false;
}

bool App::RenderPdf(const PdfDocument& doc, std::string& bytes) {
    return dialogs_.renderPdf(doc, bytes);
}

std::string App::ChooseFile(const FileRequest& request) {
    return dialogs_.chooseFile(request);
}

Form* App::findForm(const std::string& name) const {
    for (auto& f : forms_)
        if (f->name() == name) return f.get();
    return nullptr;
}

std::vector<Form*> App::forms() const {
    std::vector<Form*> out;
    for (auto& f : forms_)
        out.push_back(f.get());
    return out;
}

void App::End() {
    if (!ended_) {
        ended_ = true;
        for (auto& f : forms_)
            f->hide();
        if (backend_) backend_->quit();
    }
    throw ProgramEnded{};
}

void App::dispatch(const std::function<void()>& action) {
    if (ended_ || !action) return;
    const int saved = depth_;
    depth_ = 1;
    try {
        action();
    } catch (const ProgramEnded&) {
    } catch (const common::RuntimeFailure& f) {
        dialogs_.failureBox(program_, f);
    } catch (const std::out_of_range&) {
        dialogs_.failureBox(program_,
                            common::RuntimeFailure(common::FailureCode::SubscriptOutOfRange));
    } catch (const std::exception&) {
        // A fault of our own, not of the user's data: still report it rather than crash.
        dialogs_.failureBox(program_, common::RuntimeFailure(common::FailureCode::InternalError));
    }
    depth_ = saved;
}

void App::raise(const std::function<void()>& handler) {
    if (ended_ || !handler) return;
    if (depth_ == 0) {
        dispatch(handler);
        return;
    }
    ++depth_;
    struct Restore {
        int& d;
        ~Restore() { --d; }
    } restore{depth_};
    handler();
}

void App::activated(Form& form) {
    if (active_ == &form || ended_) return;
    active_ = &form;
    raise([&form] { form.Form_Activate(); });
}

void App::deactivated() {
    active_ = nullptr;
}

double App::screenWidth() const {
    return backend_ ? backend_->screenWidth() : 1024 * 15;
}
double App::screenHeight() const {
    return backend_ ? backend_->screenHeight() : 768 * 15;
}

void App::formLoading(Form& f) {
    if (backend_) backend_->formLoaded(f);
}

void App::formShown(Form& f) {
    if (backend_) {
        backend_->formShown(f);
    } else {
        // Headless, a shown window becomes the active one at once.
        activated(f);
    }
}

void App::formHidden(Form& f) {
    if (active_ == &f) active_ = nullptr;
    if (backend_) backend_->formHidden(f);
}

void App::closedByUser(Form& f) {
    dispatch([&f] { f.unload(); });
    if (ended_) return;
    for (Form* o : forms())
        if (o->visible() && o->keepsProgram()) return;
    dispatch([this] { End(); });
}

} // namespace forms
