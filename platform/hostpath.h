#pragma once
// The one place where the programs' Windows-style path texts become host paths: backslashes
// become slashes, a drive letter maps to a host root (C to "/", any other letter to "/mnt/" and
// the lower-case letter), a trailing ".exe" is dropped when no such file exists, and each
// component matches an existing entry without regard to case (the name as stored is used).
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class PathMapper {
  public:
    PathMapper();
    // Replaces the host root of a drive letter (tests use temporary folders as drives).
    void setDriveRoot(char letter, std::string root);
    // The host path, or nothing when the text names a drive that is not a letter.
    std::optional<std::string> toHost(std::string_view winPath) const;
    // The host root of a drive letter.
    std::string driveRoot(char letter) const;
    // Whether the drive's root was given by setDriveRoot (its folders are then taken as they are).
    bool rootGiven(char letter) const;
    // Whether the Startup folders of the installer are the user's autostart (platform/autostart.h);
    // the fake platform turns it off, so tests never reach the real session.
    void setStartupIsAutostart(bool on) { startupIsAutostart_ = on; }
    bool startupIsAutostart() const { return startupIsAutostart_; }

  private:
    std::map<char, std::string> roots_;
    bool startupIsAutostart_ = true;
};

} // namespace platform
