/// Fetches the description of the publisher's promotions, chooses one in rotation and gets its
/// image, from the cache where that will do. The first one lives for the whole run. Whatever fails,
/// the worst outcome is a run without a promotion.
#pragma once

#include "engine/Engine.h"
#include "services/promotion/AdInfo.h"

namespace skillet {

struct Picture;
struct PlistReader;

class CustomeAdDownloader : public Component {
public:
    /// What the kept pictures take all together: a few of the largest, or a dozen or more of the
    /// usual size. The oldest go to make room.
    static constexpr std::uint64_t mostKeptBytes = 16 << 20;

    static inline Ref<CustomeAdDownloader>& instance = perRun<Ref<CustomeAdDownloader>>();

    /// What a kept picture is known by: the promotion's store page and the address of its image,
    /// which stay with it wherever it stands in the list.
    static std::string promotionOf(const CustomAdInfo& ad);

    static bool hasImage() { return instance && instance->customImage; }
    /// When one is, the popup has been filled with it.
    static bool IsCustomAdReady();
    /// Shows the popup as it stands and moves the rotation on.
    static void ShowCustomAd();

    /// Chooses the ad as soon as there is a description.
    Routine StartRequest();

    void describe(Fields& fields) override;

private:
    void onCreate() override;

    Routine GetAdsVntList(std::string url);
    Routine GetInfoPlistData(std::string url);
    void AssignCustomAdData(const PlistReader& adsInfoList);
    void LoadSavedData();
    void RequestCustomeAd();
    /// From the cache when its version is current, else from the network.
    Routine GetAdImage(CustomAdInfo ad);
    Routine DownloadAdImage(std::string promotion, CustomAdInfo ad);
    /// Only the promotion's own picture, when one is kept.
    Routine LoadSavedImage(std::string promotion);
    /// Makes room within `mostKeptBytes`, then keeps the picture.
    void keepPicture(const std::string& promotion, const CustomAdInfo& ad, std::string_view bytes);
    const KeptPicture* keptPictureOf(std::string_view promotion) const;
    void forgetPicture(std::string_view promotion);
    /// Sets `customImage`, unless the bytes are no image.
    Routine DecodeAdImage(std::string bytes);

    /// The list's address, when it is not the one in the settings.
    std::string adsVntLink;

    bool haveCustomeAdData = false;
    AdInfo myCustomAdInfo;
    CustomAdInfo mycurrentAdInfo;
    std::shared_ptr<const Picture> customImage;
    RoutineHandle imageDownload_;
};

} // namespace skillet
