/*
 * Keeps the description of the promotions as one JSON file, and their pictures as plain bytes
 * under names that the caller gives. The description has one size limit, applied both on writing
 * and on reading. Whatever cannot be loaded comes back as nullopt, so callers need a single
 * fallback. Picture bytes are not examined before they are decoded, so a file that loads may still
 * prove to be no image.
 */
#include "services/promotion/CustomAdDataHandler.h"

#include "engine/Services.h"
#include "engine/content/Picture.h"
#include "platform/DataFolder.h"
#include "platform/Log.h"

#include <nlohmann/json.hpp>

namespace skillet {
namespace {

constexpr std::string_view descriptionFile = "CustomAdData.cad";

} // namespace

// In these two types a missing key throws on reading, while the macro for AdInfo fills in the
// default. A field added here would therefore make a description that is already saved unreadable
// as a whole.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(CustomAdInfo, adVersion, adPriority, isFramed, adStoreLink,
                                   adSsLink, adType)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(KeptPicture, promotion, version, bytes)
// A description of earlier builds has no kept pictures.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(AdInfo, allowCustomAds, allAdsDic, keptPictures)

void CustomAdDataHandler::SaveCustomAdsData(const AdInfo& info) {
    // A downloaded text need not be valid UTF-8.
    const std::string text =
        nlohmann::json(info).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    // The same limit as on loading, since a larger file could be written but not read back.
    if (text.size() > mostDescriptionBytes) {
        // An older one would no longer tell what is kept.
        platform().files.remove(descriptionFile);
        Log::error("The description of the promotions takes {} bytes, over {}, and is not kept",
                   text.size(), mostDescriptionBytes);
        return;
    }
    if (platform().files.write(descriptionFile, text)) Log::error("Saved the info list");
}

std::optional<AdInfo> CustomAdDataHandler::LoadCustomAdsData() {
    const auto text = platform().files.read(descriptionFile);
    if (!text) {
        Log::error("File not found Here: {}", platform().files.pathOf(descriptionFile));
        return std::nullopt;
    }
    if (text->size() > mostDescriptionBytes) {
        Log::error("The kept description of the promotions takes {} bytes, over {}", text->size(),
                   mostDescriptionBytes);
        return std::nullopt;
    }
    // Broken JSON, a missing key and a value of the wrong type all throw this base class, and all
    // count as having no description.
    try {
        auto info = nlohmann::json::parse(*text).get<AdInfo>();
        Log::error("Loaded data from saved file");
        return info;
    } catch (const nlohmann::json::exception& error) {
        Log::error("Error: {}", error.what());
        return std::nullopt;
    }
}

bool CustomAdDataHandler::SaveImage(const std::string& name, std::string_view bytes) {
    const bool saved = platform().files.write(name, bytes);
    Log::error("{} Data to: {}", saved ? "Saved" : "Failed To Save", platform().files.pathOf(name));
    return saved;
}

std::optional<std::string> CustomAdDataHandler::LoadImage(const std::string& name) {
    auto bytes = platform().files.read(name);
    Log::error("{}", bytes ? "An image is loaded" : "File does not exist");
    return bytes;
}

// Does the same as RemoveImage but logs a warning, as a picture that would not decode is not
// routine tidying.
void CustomAdDataHandler::DropImage(const std::string& name) {
    if (platform().files.remove(name)) Log::warning("Dropped the kept image {}", name);
}

void CustomAdDataHandler::RemoveImage(const std::string& name) {
    if (platform().files.remove(name)) Log::info("Removed the kept image {}", name);
}

PendingPicture CustomAdDataHandler::TextureToSprite(std::string bytes, Vec2 largest) {
    return platform().display.decode(std::move(bytes), largest);
}

std::shared_ptr<const Picture> CustomAdDataHandler::spriteOf(const PictureSource& decoded) {
    return std::make_shared<const Picture>(Picture{decoded, "promotion", "promotion"});
}

} // namespace skillet
