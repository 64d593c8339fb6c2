#include "desktop/AnalyticsFile.h"

#include "platform/DataFolder.h"
#include "platform/DateTime.h"
#include "platform/Log.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace skillet {

void AnalyticsFile::report(std::string_view event, const Parameters& parameters) {
    using Json = nlohmann::ordered_json;
    Json values = Json::object();
    for (const auto& [name, value] : parameters) {
        values[name] = std::visit([](const auto& held) { return Json(held); }, value);
    }
    const Json line{{"event", event}, {"parameters", values}, {"time", clock_.now().toString()}};
    buffered_ += line.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
}

void AnalyticsFile::sendBuffered() {
    std::ofstream file(files_.pathOf(fileName), std::ios::app | std::ios::binary);
    file << std::exchange(buffered_, {}) << std::flush;
    if (!file) return Log::error("Cannot add to {}", fileName);
    if (static_cast<std::size_t>(file.tellp()) > maxBytes) dropOlderHalf();
}

void AnalyticsFile::dropOlderHalf() {
    const std::string lines = files_.read(fileName).value_or("");
    const std::size_t cut = lines.find('\n', lines.size() - maxBytes / 2);
    files_.write(fileName, cut == std::string::npos ? "" : lines.substr(cut + 1));
}

} // namespace skillet
