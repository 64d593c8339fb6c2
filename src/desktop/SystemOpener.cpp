/*
 * Hands a target to xdg-open only after a check of its kind: pages must be web addresses, files
 * must resolve to an existing path. A target that fails its check is logged and goes no further.
 */
#include "desktop/SystemOpener.h"

#include "desktop/StartProgram.h"
#include "desktop/WebAddress.h"
#include "platform/Log.h"

#include <filesystem>

namespace skillet {
namespace {

void launch(const std::string& target) {
    if (startProgram({"xdg-open", target})) Log::info("Opening {}", target);
}

} // namespace

void SystemOpener::openUrl(const std::string& url) {
    if (isWebAddress(url)) {
        launch(url);
    } else {
        Log::info("Not opening \"{}\", which is no web address", url);
    }
}

void SystemOpener::openFile(const std::string& path) {
    // An absolute path cannot be taken for an option or an address.
    std::error_code error;
    // Also resolves symbolic links, and fails when the file does not exist.
    const std::filesystem::path file = std::filesystem::canonical(path, error);
    if (error) {
        Log::error("Cannot open {}: {}", path, error.message());
    } else {
        launch(file);
    }
}

} // namespace skillet
