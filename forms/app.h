#pragma once
// The windows of one process, its dialogs, its platform services, and the one dispatcher through
// which every event reaches its handler. The dispatcher is the failure trap: a RuntimeFailure
// ends only the current action, after the standard run-time error message.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/failure.h"
#include "forms/form.h"
#include "forms/pdfdocument.h"

namespace platform {
class Services;
}

namespace forms {

// What a file dialog asks for.
struct FileRequest {
    enum class Mode { Open, Save };
    enum class Folder { Documents, Pictures }; // where the dialog starts (the user's XDG folder)
    Mode mode = Mode::Open;
    std::string title;
    std::string suggestedName; // the name a save dialog offers
    std::string filter;        // "CSV files (*.csv)"
    Folder folder = Folder::Documents;
};

// Message and input boxes and file dialogs. Styles: 0 plain, 16 error, 48 warning, 64 information.
class Dialogs {
  public:
    virtual ~Dialogs() = default;
    virtual void messageBox(const std::string& text, int style, const std::string& title) = 0;
    // The typed text, or an empty text when the user cancels or closes the box.
    virtual std::string inputBox(const std::string& prompt, const std::string& title) = 0;
    // The platform's standard run-time error message: title the program's name, text
    // "Run-time error 'N':", an empty line and the description; error icon.
    virtual void failureBox(const std::string& program, const common::RuntimeFailure& f) = 0;
    // The full path the user chose, or an empty text when the dialog was cancelled. A dialogs
    // implementation without file dialogs cancels.
    virtual std::string chooseFile(const FileRequest& request);
    // The bytes of a PDF file of the document, its text real text; false when this
    // implementation cannot make one (the default).
    virtual bool renderPdf(const PdfDocument& doc, std::string& bytes);
};

// Text extents for labels that size themselves, in twips.
class TextMeasure {
  public:
    virtual ~TextMeasure() = default;
    virtual double textWidth(const Font& font, const std::string& text) = 0;
    virtual double lineHeight(const Font& font) = 0;
};

// A fixed, deterministic estimate for headless runs: tests assert layout relations, not pixels.
class FixedMeasure : public TextMeasure {
  public:
    double textWidth(const Font& font, const std::string& text) override;
    double lineHeight(const Font& font) override;
};

// What a backend does for the App: create the views of a window, end the event loop.
class Backend {
  public:
    virtual ~Backend() = default;
    virtual void formLoaded(Form& form) = 0; // attach views before the Load event runs
    virtual void formShown(Form& form) = 0;
    virtual void formHidden(Form& form) = 0;
    virtual void quit() = 0;
    virtual double screenWidth() = 0; // twips
    virtual double screenHeight() = 0;
};

// Thrown by App::End to leave the running handler at once; the dispatcher catches it.
struct ProgramEnded {};

class App {
  public:
    App(std::string program, platform::Services& services, Dialogs& dialogs, TextMeasure& measure,
        Backend* backend = nullptr);
    ~App();

    const std::string& program() const { return program_; }
    platform::Services& services() const { return services_; }
    TextMeasure& measure() const { return measure_; }
    Backend* backend() const { return backend_; }

    // Modal message box; an empty title shows the program's name, as the platform does.
    void MsgBox(const std::string& text, int style = 0, const std::string& title = "");
    std::string InputBox(const std::string& prompt, const std::string& title = "");
    // A modal file dialog: the chosen path, or an empty text when cancelled.
    std::string ChooseFile(const FileRequest& request);
    // The document as a PDF file's bytes (the dialogs service lays it out); false when it cannot.
    bool RenderPdf(const PdfDocument& doc, std::string& bytes);

    // The one window of type F, created (not yet loaded) on first use.
    template <class F> F& form() {
        for (auto& f : forms_)
            if (auto* p = dynamic_cast<F*>(f.get())) return *p;
        auto f = std::make_unique<F>(*this);
        F& ref = *f;
        forms_.push_back(std::move(f));
        return ref;
    }
    Form* findForm(const std::string& name) const;
    std::vector<Form*> forms() const;

    // Ends the program at once: every window closes. Leaves the running handler.
    [[noreturn]] void End();
    // The user closed a window (its frame, Esc): it unloads, and when no window that keeps the
    // program is left showing, the program ends.
    void closedByUser(Form& f);
    bool ended() const { return ended_; }

    // Runs an action that the user or the platform started (a click, a tick, a load), trapping
    // run-time failures: the failure is reported and the action ends; the windows stay.
    void dispatch(const std::function<void()>& action);
    // Runs a handler that code raised inside an action (a focus move, a text change): a failure
    // travels on to the action's trap.
    void raise(const std::function<void()>& handler);
    bool inAction() const { return depth_ > 0; }

    // Window activation: the Activate event runs when a window becomes the active one.
    void activated(Form& form);
    void deactivated();
    Form* activeForm() const { return active_; }

    double screenWidth() const;
    double screenHeight() const;

    // Called by Form.
    void formLoading(Form& f);
    void formShown(Form& f);
    void formHidden(Form& f);

  private:
    std::string program_;
    platform::Services& services_;
    Dialogs& dialogs_;
    TextMeasure& measure_;
    Backend* backend_;
    std::vector<std::unique_ptr<Form>> forms_;
    Form* active_ = nullptr;
    bool ended_ = false;
    int depth_ = 0;
};

} // namespace forms
