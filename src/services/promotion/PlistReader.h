/// A dictionary of an XML property list, with its entries in the order of the file.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace skillet {

struct PlistError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct PlistEntry;
struct PlistValue;

struct PlistReader {
    static constexpr int maxDepth = 16;

    /// The top dictionary. Throws `PlistError` for a malformed list or one that is nested too deep.
    static PlistReader Load(std::string_view text);

    /// Null when there is no such entry.
    const PlistValue* find(std::string_view key) const;

    std::vector<PlistEntry> entries;
};

struct PlistValue {
    /// Throws `PlistError` for a value of another kind.
    template <class Kind> const Kind& as() const {
        if (const Kind* value = std::get_if<Kind>(&held)) return *value;
        throw PlistError("A value is of the wrong kind");
    }

    std::variant<std::string, int, float, bool, PlistReader, std::vector<PlistValue>> held;
};

struct PlistEntry {
    std::string key;
    PlistValue value;
};

} // namespace skillet
