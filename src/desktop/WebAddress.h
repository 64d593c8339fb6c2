/// The one test of whether a text may be fetched or opened as a web address.
#pragma once

#include <strings.h>

#include <string>

namespace skillet {

inline bool isWebAddress(const std::string& text) {
    const auto beginsWith = [&](std::string_view scheme) {
        return strncasecmp(text.c_str(), scheme.data(), scheme.size()) == 0;
    };
    return beginsWith("http://") || beginsWith("https://");
}

} // namespace skillet
