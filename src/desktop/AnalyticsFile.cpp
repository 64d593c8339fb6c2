#include "desktop/AnalyticsFile.h"

#include "desktop/Files.h"
#include "platform/DataFolder.h"
#include "platform/DateTime.h"
#include "platform/Log.h"

#include <fcntl.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>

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
    if (buffered_.empty()) return;
    const Descriptor file = openOwnFileClearingTheWay(files_.pathOf(fileName), O_WRONLY | O_APPEND);
    // Without the file, the events are dropped: play goes on.
    const std::string lines = std::exchange(buffered_, {});
    if (!file) return;
    if (const std::error_code error = writeAll(file.number(), lines))
        return Log::error("Cannot add to {}: {}", fileName, error.message());
    struct stat about {};
    if (fstat(file.number(), &about) == 0 && static_cast<std::size_t>(about.st_size) > maxBytes)
        dropOlderHalf();
}

void AnalyticsFile::dropOlderHalf() {
    const std::string lines = files_.read(fileName).value_or("");
    const std::size_t cut = lines.find('\n', lines.size() - maxBytes / 2);
    files_.write(fileName, cut == std::string::npos ? "" : lines.substr(cut + 1));
}

} // namespace skillet
