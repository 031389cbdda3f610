#pragma once
// The Linux host's services. Sounds go through libcanberra on a worker thread of their own, so
// a slow audio server never delays a window.
#include <map>
#include <memory>
#include <string>

#include "platform/hostpath.h"
#include "platform/services.h"

namespace platform {

// The environment variable through which a starter hands the window style to the program it
// starts (never as an argument; the backend reads and clears it).
inline constexpr const char* kWindowStyleVariable = "MATHDESK_WINDOW_STYLE";

class SoundPlayer;

class HostServices : public Services {
  public:
    HostServices();
    ~HostServices() override;

    void startProgram(const std::string& command, int style) override;
    bool programExists(const std::string& command) override;
    bool programRunning(const std::string& command) override;
    bool lockRequest(const std::string& exchangeFile) override;
    void releaseRequest(const std::string& exchangeFile) override;
    bool removeLeftover(const std::string& file) override;
    void playSound(const std::string& file) override;
    void beep() override;
    Date today() override;
    void writeLines(const std::string& file, const std::vector<std::string>& lines) override;
    std::string readFirstField(const std::string& file) override;
    std::string readSmallFile(const std::string& file, std::size_t limit) override;
    bool fileExists(const std::string& file) override;
    std::string hostFile(const std::string& path) override;
    void deleteFile(const std::string& file) override;
    std::string dirLookup(const std::string& path) override;
    void copyFile(const std::string& from, const std::string& to) override;
    void changeDirectory(const std::string& path) override;
    std::string programFolder() override;

    // While held, a sound asked for waits (the last one asked for) and the audio client is not
    // started: the on-screen programs hold sounds until their first window has been drawn.
    void holdSounds();
    void releaseSounds();

    PathMapper& paths() { return paths_; }
    // The host path of a text, or the path-not-found failure for a text naming no drive.
    std::string hostPath(const std::string& win) const;

  private:
    struct Watch {
        long pid = 0;
        int pidfd = -1;
        long long startTime = -1;
    };
    void watch(const std::string& command, long pid);
    void play(std::string hostFile);
    std::string lockPath(const std::string& exchangeFile) const;

    PathMapper paths_;
    std::map<std::string, Watch> started_; // the last program started by each command text
    std::map<std::string, int> locks_;     // held request locks by host path
    std::unique_ptr<SoundPlayer> sound_;
    bool soundsHeld_ = false;
    bool soundWaiting_ = false;
    std::string waitingSound_; // its host file; empty for the default sound
};

} // namespace platform
