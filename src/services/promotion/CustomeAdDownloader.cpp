#include "services/promotion/CustomeAdDownloader.h"

#include "core/SharedPreferences.h"
#include "platform/DataFolder.h"
#include "platform/Settings.h"
#include "services/promotion/CustomAdDataHandler.h"
#include "services/promotion/CustomAdPopup.h"
#include "services/promotion/PlistReader.h"
#include "services/remote/Download.h"

#include <algorithm>
#include <charconv>

namespace skillet {
namespace {

/// This game's entry in the list.
constexpr std::string_view adVntNumber = "40";
constexpr float secondsBeforeList = 30;
constexpr float listTimeoutSeconds = 5;
constexpr float informationTimeoutSeconds = 10;
constexpr float imageTimeoutSeconds = 5;
constexpr std::size_t maxImageBytes = 4 << 20;
constexpr int firstSlot = 1;

constexpr std::string_view imageFolder = "CustomAds";
constexpr std::string_view imagePrefix = "Ad";
constexpr std::string_view imageSuffix = ".jpg";
/// What a write leaves when it is cut short.
constexpr std::string_view draftSuffix = ".part";

std::string imageFile(int number) {
    return fmt::format("{}/{}{}{}", imageFolder, imagePrefix, number, imageSuffix);
}
FormedKey versionKey(int number) {
    return SharedPreferences::adVersion.at(number);
}
int currentSlot() {
    return prefs().getInt(SharedPreferences::CurrentCustomAd, firstSlot);
}

/// The ad number in a name that the game gives, such as "Ad12.jpg" between "Ad" and ".jpg".
std::optional<int> numberBetween(std::string_view name, std::string_view before,
                                 std::string_view after) {
    if (!name.starts_with(before) || !name.ends_with(after)) return std::nullopt;
    const std::string_view digits =
        name.substr(before.size(), name.size() - before.size() - after.size());
    int number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    const bool whole = error == std::errc{} && end == digits.data() + digits.size();
    if (!whole || digits.front() == '0' || digits.front() == '-') return std::nullopt;
    return number;
}

/// Removes the kept images and their versions of every ad that the description does not hold,
/// touching no file in the folder that the game did not name.
void forgetAdsBesides(const AdInfo& info) {
    const auto isForgotten = [&](std::optional<int> number) {
        return number && !info.allAdsDic.contains(*number);
    };
    const std::string draft = std::string(imageSuffix).append(draftSuffix);
    for (const std::string& file : platform().files.filesIn(imageFolder)) {
        const auto number = numberBetween(file, imagePrefix, imageSuffix);
        if (isForgotten(number ? number : numberBetween(file, imagePrefix, draft)))
            CustomAdDataHandler::RemoveImage(fmt::format("{}/{}", imageFolder, file));
    }
    // Rows of any number, as an older list may have kept more than the family now holds.
    const std::string_view versions = SharedPreferences::adVersion.prefix();
    for (const std::string& key : prefs().keysStartingWith(versions)) {
        if (isForgotten(numberBetween(key, versions, ""))) prefs().eraseRow(key);
    }
}

bool succeeded(const Download& download) {
    if (download.failed()) Log::error("Failed to download with error:- {}", download.error());
    return !download.failed();
}

CustomAdInfo readAd(const PlistReader& entry) {
    const auto read = [&]<class Kind>(std::string_view key, Kind& field) {
        if (const PlistValue* value = entry.find(key)) field = value->as<Kind>();
    };
    CustomAdInfo ad{.adStoreLink = platform().settings.crossPromoStoreUrl,
                    .adSsLink = platform().settings.crossPromoImageUrl};
    read("AdVersion", ad.adVersion);
    read("AdPriority", ad.adPriority);
    read("IsFramed", ad.isFramed);
    read("AdAppLink", ad.adStoreLink);
    read("AdSSLink", ad.adSsLink);
    read("AdType", ad.adType);
    return ad;
}

} // namespace

void CustomeAdDownloader::describe(Fields& fields) {
    FIELD(adsVntLink);
}

void CustomeAdDownloader::onCreate() {
    if (instance) return object()->destroy();
    instance = this;
    Scene::keepAcrossScenes(object());
    start(GetAdsVntList(adsVntLink.empty() ? platform().settings.crossPromoListUrl : adsVntLink));
    start(StartRequest());
}

Routine CustomeAdDownloader::GetAdsVntList(std::string url) {
    AWAIT(Wait::realSeconds(secondsBeforeList));
    const Download list(std::move(url), listTimeoutSeconds);
    AWAIT(list.finished());
    if (!succeeded(list)) co_return LoadSavedData();
    Log::error("{}", list.body());
    try {
        const PlistReader adsVntList = PlistReader::Load(list.body());
        if (const PlistValue* address = adsVntList.find(adVntNumber)) {
            start(GetInfoPlistData(address->as<std::string>()));
        } else {
            Log::error("Return due to given vnt number is not in the ad vnt list");
        }
    } catch (const PlistError& error) {
        Log::error("Cannot read the list of promotions: {}", error.what());
    }
}

Routine CustomeAdDownloader::GetInfoPlistData(std::string url) {
    const Download information(std::move(url), informationTimeoutSeconds);
    AWAIT(information.finished());
    if (!succeeded(information)) co_return;
    Log::error("{}", information.body());
    try {
        AssignCustomAdData(PlistReader::Load(information.body()));
    } catch (const PlistError& error) {
        Log::error("Cannot read the promotions: {}", error.what());
    }
}

void CustomeAdDownloader::AssignCustomAdData(const PlistReader& adsInfoList) {
    AdInfo info;
    for (int position = 0; const auto& [key, value] : adsInfoList.entries) {
        if (key == "AllowCustomAd") info.allowCustomAds = value.as<bool>();
        if (!info.allowCustomAds) break;
        if (position > 0) info.allAdsDic[position] = readAd(value.as<PlistReader>());
        ++position;
    }
    myCustomAdInfo = std::move(info);
    CustomAdDataHandler::SaveCustomAdsData(myCustomAdInfo);
    forgetAdsBesides(myCustomAdInfo);
    haveCustomeAdData = !myCustomAdInfo.allAdsDic.empty();
}

void CustomeAdDownloader::LoadSavedData() {
    const auto saved = CustomAdDataHandler::LoadCustomAdsData();
    myCustomAdInfo = saved.value_or(AdInfo{});
    haveCustomeAdData = saved.has_value();
}

Routine CustomeAdDownloader::StartRequest() {
    AWAIT(Wait::until([this] { return haveCustomeAdData; }));
    RequestCustomeAd();
}

void CustomeAdDownloader::RequestCustomeAd() {
    const auto& ads = myCustomAdInfo.allAdsDic;
    const int slot = std::ssize(ads) < currentSlot() ? firstSlot : currentSlot();
    Log::error("cca is:- {} myCustomAdInfo.allAdsDic.Count: {}", slot, ads.size());
    prefs().setInt(SharedPreferences::CurrentCustomAd, slot);
    imageDownload_.stop();
    customImage.reset();

    // Only the last of several in one slot is fetched, so that an image always fits its link.
    const auto chosen = std::find_if(ads.rbegin(), ads.rend(), [slot](const auto& entry) {
        return entry.second.adPriority == slot;
    });
    if (chosen == ads.rend()) return;
    const auto& [number, ad] = *chosen;
    mycurrentAdInfo = ad;
    imageDownload_ = start(GetAdImage(number, ad));
}

Routine CustomeAdDownloader::GetAdImage(int number, CustomAdInfo ad) {
    const bool isKept = SharedPreferences::adVersion.holds(number);
    if (isKept && ad.adVersion == prefs().getFloat(versionKey(number)))
        AWAIT(LoadSavedImage(number));
    if (!customImage) AWAIT(DownloadAdImage(number, ad));
}

Routine CustomeAdDownloader::DownloadAdImage(int number, CustomAdInfo ad) {
    const Download image(ad.adSsLink, imageTimeoutSeconds, maxImageBytes);
    AWAIT(image.finished());
    if (succeeded(image)) AWAIT(DecodeAdImage(image.body()));
    if (!customImage) {
        AWAIT(LoadSavedImage(number));
        co_return;
    }
    if (SharedPreferences::adVersion.holds(number) &&
        CustomAdDataHandler::SaveImage(imageFile(number), image.body())) {
        prefs().setFloat(versionKey(number), ad.adVersion);
    }
    Log::error("Done collecting ad img");
}

Routine CustomeAdDownloader::LoadSavedImage(int number) {
    if (auto bytes = CustomAdDataHandler::LoadImage(imageFile(number))) {
        AWAIT(DecodeAdImage(std::move(*bytes)));
        // Otherwise it would be refused again at every start.
        if (!customImage) CustomAdDataHandler::DropImage(imageFile(number));
    }
    Log::error("Done Loaded img form saved source");
}

Routine CustomeAdDownloader::DecodeAdImage(std::string bytes) {
    const Vec2 shown = object()->get<CustomAdPopup>()->largestImage(mycurrentAdInfo.isFramed);
    const PendingPicture decoding = CustomAdDataHandler::TextureToSprite(std::move(bytes), shown);
    AWAIT(Wait::until([decoding] {
        return decoding.wait_for(std::chrono::seconds{0}) == std::future_status::ready;
    }));
    if (const auto& decoded = decoding.get()) customImage = CustomAdDataHandler::spriteOf(*decoded);
}

bool CustomeAdDownloader::IsCustomAdReady() {
    if (!hasImage()) return false;
    instance->object()->get<CustomAdPopup>()->SetAdPopup(instance->mycurrentAdInfo,
                                                         instance->customImage);
    return true;
}

void CustomeAdDownloader::ShowCustomAd() {
    instance->object()->get<CustomAdPopup>()->custAdPopup->setActive(true);
    prefs().setInt(SharedPreferences::CurrentCustomAd, currentSlot() + 1);
}

} // namespace skillet
