#pragma once
// A recording fake of the host's services for tests: program starts, sounds and beeps are only
// recorded (a started program counts as running until the test ends it); files and request
// locks are real (in the current directory, which a test makes a temporary folder) and
// every write, delete and copy is recorded too. The date is set by the test.
#include <functional>
#include <set>
#include <string>

#include "platform/host.h"

namespace platform {

class FakeServices : public Services {
  public:
    using Sink = std::function<void(const std::string& line)>;
    explicit FakeServices(Sink sink);

    void startProgram(const std::string& command, int style) override;
    void playSound(const std::string& file) override;
    void beep() override;
    Date today() override { return today_; }
    void writeLines(const std::string& file, const std::vector<std::string>& lines) override;
    std::string readFirstField(const std::string& file) override;
    std::string readSmallFile(const std::string& file, std::size_t limit) override;
    bool fileExists(const std::string& file) override;
    std::string hostFile(const std::string& path) override;
    bool programExists(const std::string& command) override;
    bool programRunning(const std::string& command) override { return running_.count(command) > 0; }
    bool lockRequest(const std::string& exchangeFile) override {
        return files_.lockRequest(exchangeFile);
    }
    void releaseRequest(const std::string& exchangeFile) override {
        files_.releaseRequest(exchangeFile);
    }
    bool removeLeftover(const std::string& file) override;
    void deleteFile(const std::string& file) override;
    std::string dirLookup(const std::string& path) override;
    void copyFile(const std::string& from, const std::string& to) override;
    void changeDirectory(const std::string& path) override;
    std::string programFolder() override { return programFolder_; }

    void setToday(Date d) { today_ = d; }
    // Program starts of this command text fail as a missing program would.
    void setMissingProgram(const std::string& command) { missing_.insert(command); }
    void setProgramFolder(std::string f) { programFolder_ = std::move(f); }
    // A started program runs until the test says it has ended.
    void setProgramEnded(const std::string& command) { running_.erase(command); }
    PathMapper& paths() { return files_.paths(); }

    // Quoted the way transcripts show texts.
    static std::string quote(const std::string& s);

  private:
    Sink sink_;
    HostServices files_;
    Date today_{2026, 12, 24, 5};
    std::set<std::string> missing_;
    std::set<std::string> running_;
    std::string programFolder_ = ".";
};

} // namespace platform
