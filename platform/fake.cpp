#include "platform/fake.h"

#include "common/failure.h"

namespace platform {

FakeServices::FakeServices(Sink sink) : sink_(std::move(sink)) {
    // The test's folders only: a Startup folder is what the test made, never the user's session.
    files_.paths().setStartupIsAutostart(false);
}

std::string FakeServices::quote(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '\r')
            out += "\\r";
        else if (c == '\n')
            out += "\\n";
        else if (c == '\t')
            out += "\\t";
        else
            out += c;
    }
    return out + "\"";
}

void FakeServices::startProgram(const std::string& command, int style) {
    if (missing_.count(command)) common::fail(common::FailureCode::FileNotFound);
    sink_("start " + quote(command) + " " + std::to_string(style));
    running_.insert(command);
}

void FakeServices::playSound(const std::string& file) {
    sink_("sound " + quote(file));
}

void FakeServices::beep() {
    sink_("beep");
}

void FakeServices::writeLines(const std::string& file, const std::vector<std::string>& lines) {
    files_.writeLines(file, lines);
    sink_("write " + quote(file));
    for (const auto& l : lines)
        sink_("  | " + l);
}

std::string FakeServices::readFirstField(const std::string& file) {
    return files_.readFirstField(file);
}

std::string FakeServices::readSmallFile(const std::string& file, std::size_t limit) {
    return files_.readSmallFile(file, limit);
}

std::string FakeServices::hostFile(const std::string& path) {
    return files_.hostFile(path);
}

bool FakeServices::programExists(const std::string& command) {
    return !missing_.count(command);
}

bool FakeServices::fileExists(const std::string& file) {
    return files_.fileExists(file);
}

void FakeServices::deleteFile(const std::string& file) {
    files_.deleteFile(file);
    sink_("delete " + quote(file));
}

bool FakeServices::removeLeftover(const std::string& file) {
    bool removed = files_.removeLeftover(file);
    if (removed) sink_("delete " + quote(file));
    return removed;
}

std::string FakeServices::dirLookup(const std::string& path) {
    return files_.dirLookup(path);
}

void FakeServices::copyFile(const std::string& from, const std::string& to) {
    files_.copyFile(from, to);
    sink_("copy " + quote(from) + " " + quote(to));
}

void FakeServices::changeDirectory(const std::string& path) {
    files_.changeDirectory(path);
    sink_("chdir " + quote(path));
}

} // namespace platform
