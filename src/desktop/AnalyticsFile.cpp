/*
 * Turns each event into a line of JSON held in memory, and touches the file only when sendBuffered
 * hands over all the lines at once.
 */
#include "desktop/AnalyticsFile.h"

#include "platform/DataFolder.h"
#include "platform/DateTime.h"

#include <nlohmann/json.hpp>

namespace skillet {

void AnalyticsFile::report(std::string_view event, const Parameters& parameters) {
    using Json = nlohmann::ordered_json;
    Json values = Json::object();
    for (const auto& [name, value] : parameters) {
        values[name] = std::visit([](const auto& held) { return Json(held); }, value);
    }
    const Json line{{"event", event}, {"parameters", values}, {"time", clock_.now().toString()}};
    // Invalid UTF-8 in a name or value is replaced, where dump would otherwise throw.
    buffered_ += line.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
}

void AnalyticsFile::sendBuffered() {
    if (buffered_.empty()) return;
    files_.append(fileName, std::exchange(buffered_, {}), maxBytes);
}

} // namespace skillet
