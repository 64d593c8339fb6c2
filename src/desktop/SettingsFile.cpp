/*
 * Reads a JSON file over a set of default settings. A table ties each permitted key to the field
 * it fills, and both the check for unknown keys and the list in its error message come from that
 * table. The first fault ends the reading with an exception, so a caller gets complete settings or
 * none.
 */
#include "desktop/SettingsFile.h"

#include "desktop/Files.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <map>
#include <stdexcept>

namespace skillet {
namespace {

/// Settings are a few addresses: anything near this is not a settings file.
constexpr std::size_t mostSettingsBytes = 1 << 20;

} // namespace

Settings readSettings(const std::string& file, Settings defaults) {
    // The pointers lead into this function's own copy of the defaults, so a throw halfway leaves
    // the caller's settings untouched.
    const std::map<std::string_view, std::string*> fields{
        {"dateCheckUrl", &defaults.dateCheckUrl},
        {"remoteConfigIndexUrl", &defaults.remoteConfigIndexUrl},
        {"crossPromoListUrl", &defaults.crossPromoListUrl},
        {"crossPromoStoreUrl", &defaults.crossPromoStoreUrl},
        {"crossPromoImageUrl", &defaults.crossPromoImageUrl},
        {"privacyUrl", &defaults.privacyUrl},
        {"storePageUrl", &defaults.storePageUrl},
        {"feedbackUrl", &defaults.feedbackUrl},
        {"adSdkKey", &defaults.adSdkKey},
        {"adUnitId", &defaults.adUnitId},
    };
    const auto fault = [&](const std::string& what) {
        return std::runtime_error(fmt::format("{}: {}", file, what));
    };

    const std::optional<std::string> text = readFile(file, mostSettingsBytes);
    if (!text) throw fault("the settings file cannot be read");
    // A file of exactly 1048576 bytes still passes.
    if (text->size() > mostSettingsBytes) throw fault("the settings file is larger than 1 MiB");
    nlohmann::json document;
    try {
        document = nlohmann::json::parse(*text);
    } catch (const nlohmann::json::parse_error& error) {
        // The parser's own message quotes the file, which may hold a secret key.
        const std::string_view before = std::string_view(*text).substr(0, error.byte - 1);
        throw fault(fmt::format("line {} is not valid JSON", std::ranges::count(before, '\n') + 1));
    } catch (const nlohmann::json::out_of_range&) {
        // Reached by a number too large for a double, such as 1e999. Smaller ones parse and are
        // refused by the type check below.
        throw fault("settings must be texts, not numbers");
    }
    // Without this, an empty array would pass as a file that sets nothing.
    if (!document.is_object()) throw fault("the settings must be one JSON object");

    for (const auto& [key, value] : document.items()) {
        const auto field = fields.find(key);
        if (field == fields.end()) {
            std::vector<std::string_view> known;
            known.reserve(fields.size());
            for (const auto& [name, target] : fields) known.push_back(name);
            throw fault(
                fmt::format("unknown setting \"{}\"; there are {}", key, fmt::join(known, ", ")));
        }
        if (!value.is_string()) {
            throw fault(
                fmt::format("\"{}\" must be a text, but its type is {}", key, value.type_name()));
        }
        *field->second = value.get<std::string>();
    }
    return defaults;
}

} // namespace skillet
