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
    static inline Ref<CustomeAdDownloader>& instance = perRun<Ref<CustomeAdDownloader>>();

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
    Routine GetAdImage(int number, CustomAdInfo ad);
    Routine DownloadAdImage(int number, CustomAdInfo ad);
    Routine LoadSavedImage(int number);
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
