#pragma once
// Texts cross files and windows in the system's single-byte character set (Latin-1) while the
// windows hold UTF-8; these two conversions are the only bridge. Does no file or window work.
#include <string>
#include <string_view>

namespace common {

// UTF-8 to Latin-1 (a character outside it, or a broken sequence, becomes '?') and back.
std::string toLatin1(std::string_view utf8);
std::string fromLatin1(std::string_view latin1);

} // namespace common
