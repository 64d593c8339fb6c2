/// The promotions' cache in the data folder. A file is replaced in one step, and a damaged one
/// counts as missing.
#pragma once

#include "platform/Display.h"
#include "services/promotion/AdInfo.h"

#include <memory>
#include <optional>

namespace skillet {

struct Picture;

struct CustomAdDataHandler {
    /// A hundred promotions, each with the settings' default addresses, take under half of it.
    static constexpr std::size_t mostDescriptionBytes = 2 << 20;

    /// A larger one is not kept, nor is the one before it.
    static void SaveCustomAdsData(const AdInfo& info);
    static std::optional<AdInfo> LoadCustomAdsData();
    /// Whether it was written.
    static bool SaveImage(const std::string& name, std::string_view bytes);
    static std::optional<std::string> LoadImage(const std::string& name);
    /// For a kept image that turned out not to be one.
    static void DropImage(const std::string& name);
    /// For the kept image of an ad that the description no longer holds.
    static void RemoveImage(const std::string& name);
    /// Decodes away from the frame, to no more pixels than `largest` holds. It comes to null for
    /// bytes that are no image, or an unreasonably large one.
    static PendingPicture TextureToSprite(std::string bytes, Vec2 largest);
    /// The decoded picture, ready to be shown.
    static std::shared_ptr<const Picture> spriteOf(const PictureSource& decoded);
};

} // namespace skillet
