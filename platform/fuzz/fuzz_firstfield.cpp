// Any bytes as a result file: the first field is read without a crash; a quoted field holds no
// quote, an unquoted one no line end or comma.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "common/exchange.h"
#include "common/latin1.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    auto read = common::exchange::firstField(bytes);
    if (read) {
        const std::string* field = &read->latin1;
        if (field->size() > common::exchange::kMaxFieldBytes) std::abort();
        std::size_t start = bytes.find_first_not_of(" \t\r\n");
        bool quoted = start != std::string_view::npos && bytes[start] == '"';
        if (quoted && field->find('"') != std::string::npos) std::abort();
        if (!quoted && field->find_first_of(",\r\n") != std::string::npos) std::abort();
        if (field->size() > size) std::abort();
        std::string shown = common::fromLatin1(*field);
        if (common::toLatin1(shown) != *field) std::abort();
        if (read->cut != (common::exchange::shownField(*read) != shown)) std::abort();
    }
    (void)common::toLatin1(bytes);
    return 0;
}
