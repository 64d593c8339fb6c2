/// Reads the remote configuration files. It is no XML parser: it cuts the text at its key, string
/// and integer tags and pairs keys with values by position. The published files are written for
/// exactly this pairing, so it stays as it is.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace skillet {

struct PlistDataBinary {
    using Entries = std::map<std::string, std::string, std::less<>>;

    /// Nothing when there are more keys than values or a key occurs twice.
    static std::optional<Entries> ManipulateXMLString(std::string_view text);
};

} // namespace skillet
