/// The promotions' cache in the data folder. A file is replaced in one step, and a damaged one
/// counts as missing.
#pragma once

#include "services/promotion/AdInfo.h"

#include <memory>
#include <optional>

namespace skillet {

struct Picture;

struct CustomAdDataHandler {
    static void SaveCustomAdsData(const AdInfo& info);
    static std::optional<AdInfo> LoadCustomAdsData();
    /// Whether it was written.
    static bool SaveImage(const std::string& name, std::string_view bytes);
    static std::shared_ptr<const Picture> LoadImage(const std::string& name);
    /// Null for bytes that are no image, or an unreasonably large one.
    static std::shared_ptr<const Picture> TextureToSprite(std::string bytes);
};

} // namespace skillet
