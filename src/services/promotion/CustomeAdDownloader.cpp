/*
 * Fetches the list of games and then this game's own description of promotions, falling back to
 * the saved description when the list cannot be fetched. Beside that chain StartRequest waits for
 * a description, picks the ad of the current slot and gets its picture, kept or downloaded. The
 * steps share `myCustomAdInfo`, whose record of kept pictures decides which files may be loaded.
 * `customImage` stays null until a picture is decoded, and until then nothing is shown.
 */
#include "services/promotion/CustomeAdDownloader.h"

#include "core/GameData.h"
#include "core/SharedPreferences.h"
#include "platform/DataFolder.h"
#include "platform/Settings.h"
#include "services/promotion/CustomAdDataHandler.h"
#include "services/promotion/CustomAdPopup.h"
#include "services/promotion/PlistReader.h"
#include "services/remote/Download.h"

#include <algorithm>
#include <charconv>
#include <set>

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
constexpr std::string_view imageSuffix = ".jpg";
/// What a write leaves when it is cut short.
constexpr std::string_view draftSuffix = ".part";
/// Earlier builds named a kept picture by its ad's place in the list, as "Ad12.jpg", and kept its
/// version in the save under this prefix and the number. Whatever is left of them is dropped.
constexpr std::string_view numberedImagePrefix = "Ad";
constexpr std::string_view numberedVersionPrefix = "adVersion";

std::string imageFile(std::string_view promotion) {
    return fmt::format("{}/{}{}", imageFolder, promotion, imageSuffix);
}
// Slots count from 1. The saved one may be one past the last ad, since ShowCustomAd adds 1 to it
// and RequestCustomeAd does the wrapping.
int currentSlot() {
    return prefs().getInt(SharedPreferences::CurrentCustomAd, firstSlot);
}

/// The number in a name that the game gave, such as 12 in "Ad12.jpg" between "Ad" and ".jpg".
std::optional<int> numberBetween(std::string_view name, std::string_view before,
                                 std::string_view after) {
    if (!name.starts_with(before) || !name.ends_with(after)) return std::nullopt;
    const std::string_view digits =
        name.substr(before.size(), name.size() - before.size() - after.size());
    int number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    const bool whole = error == std::errc{} && end == digits.data() + digits.size();
    // With nothing in the middle, as in "Ad.jpg", from_chars fails, so `whole` is false and
    // front() is not reached. "Ad12b.jpg" fails because the number ends before the b. "Ad012.jpg"
    // and "Ad-3.jpg" are refused as names that the game would not have given.
    if (!whole || digits.front() == '0' || digits.front() == '-') return std::nullopt;
    return number;
}

/// The promotion whose picture a file of the game's naming holds, such as "<digest>.jpg".
std::optional<std::string_view> promotionIn(std::string_view file) {
    if (file.ends_with(draftSuffix)) file.remove_suffix(draftSuffix.size());
    if (!file.ends_with(imageSuffix)) return std::nullopt;
    file.remove_suffix(imageSuffix.size());
    // Has to match the 16 lowercase hex digits that promotionOf writes, or the game's own files
    // would no longer be recognised and removed. The result is a view into the caller's name and
    // lasts no longer than that.
    const bool isDigest =
        file.size() == 16 && std::ranges::all_of(file, [](char letter) {
            return (letter >= '0' && letter <= '9') || (letter >= 'a' && letter <= 'f');
        });
    return isDigest ? std::optional(file) : std::nullopt;
}

bool isNumberedImage(std::string_view file) {
    const std::string draft = std::string(imageSuffix).append(draftSuffix);
    return numberBetween(file, numberedImagePrefix, imageSuffix) ||
           numberBetween(file, numberedImagePrefix, draft);
}

/// Keeps only the pictures of the promotions that the description holds, and of those only the
/// ones that it says are kept, touching no file in the folder that the game did not name.
void forgetAdsBesides(AdInfo& info) {
    // Compared by digest and not by ad number, so an ad that moves to another place in the list
    // keeps its picture.
    std::set<std::string> listed;
    for (const auto& [number, ad] : info.allAdsDic)
        listed.insert(CustomeAdDownloader::promotionOf(ad));
    std::erase_if(info.keptPictures,
                  [&](const KeptPicture& kept) { return !listed.contains(kept.promotion); });
    const auto isKept = [&](std::string_view promotion) {
        return std::ranges::any_of(info.keptPictures, [&](const KeptPicture& kept) {
            return kept.promotion == promotion;
        });
    };
    for (const std::string& file : platform().files.filesIn(imageFolder)) {
        const auto promotion = promotionIn(file);
        // A picture without a record goes even if its promotion is still listed, because
        // LoadSavedImage reads nothing that has no record.
        if ((promotion && !isKept(*promotion)) || isNumberedImage(file))
            CustomAdDataHandler::RemoveImage(fmt::format("{}/{}", imageFolder, file));
    }
    for (const std::string& key : prefs().keysStartingWith(numberedVersionPrefix)) {
        if (numberBetween(key, numberedVersionPrefix, "")) prefs().eraseRow(key);
    }
}

bool succeeded(const Download& download) {
    if (download.failed()) Log::error("Failed to download with error:- {}", download.error());
    return !download.failed();
}

CustomAdInfo readAd(const PlistReader& entry) {
    // A key that is absent leaves the field as it was: an entry without "AdAppLink" keeps the
    // store address from the settings, and one without "IsFramed" is framed.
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

// Names a promotion by its two links alone. A new version, priority or place in the list keeps the
// name, while a new link makes it another promotion. The lengths keep pairs apart: "ab" and "c"
// are digested as "2:ab1:c", "a" and "bc" as "1:a2:bc".
std::string CustomeAdDownloader::promotionOf(const CustomAdInfo& ad) {
    // FNV-1a, which gives the same digest in every build. Each text is led by its length, so that
    // no two pairs of them run together alike.
    std::uint64_t digest = 0xcbf29ce484222325;
    const auto add = [&digest](std::string_view text) {
        for (const char letter : fmt::format("{}:{}", text.size(), text)) {
            digest = (digest ^ static_cast<unsigned char>(letter)) * 0x100000001b3;
        }
    };
    add(ad.adStoreLink);
    add(ad.adSsLink);
    return fmt::format("{:016x}", digest);
}

void CustomeAdDownloader::describe(Fields& fields) {
    FIELD(adsVntLink);
}

void CustomeAdDownloader::onCreate() {
    // A further copy removes its own object and starts nothing, so the downloads run once and the
    // first one's state stays.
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
            // Without an entry for this game no description is loaded, and StartRequest goes on
            // waiting.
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
    // The permission has to be the first entry: `allowCustomAds` begins as false, so any other key
    // in front ends the loop with no ads. That entry takes position 0, which is why the ads count
    // from 1: after "AllowCustomAd", entries A and B become ads 1 and 2.
    for (int position = 0; const auto& [key, value] : adsInfoList.entries) {
        if (key == "AllowCustomAd") info.allowCustomAds = value.as<bool>();
        if (!info.allowCustomAds) break;
        if (position > GameData::mostPromotions) {
            Log::warning("The list names more than {} promotions; the rest are left out",
                         GameData::mostPromotions);
            break;
        }
        if (position > 0) info.allAdsDic[position] = readAd(value.as<PlistReader>());
        ++position;
    }
    // The downloaded list says nothing of kept pictures. Their record must be carried over before
    // forgetAdsBesides runs, which would otherwise remove all of their files.
    if (const auto before = CustomAdDataHandler::LoadCustomAdsData())
        info.keptPictures = before->keptPictures;
    forgetAdsBesides(info);
    // The new description is built apart, so a PlistError thrown in the loop leaves the current
    // one untouched.
    myCustomAdInfo = std::move(info);
    CustomAdDataHandler::SaveCustomAdsData(myCustomAdInfo);
    haveCustomeAdData = !myCustomAdInfo.allAdsDic.empty();
}

void CustomeAdDownloader::LoadSavedData() {
    const auto saved = CustomAdDataHandler::LoadCustomAdsData();
    myCustomAdInfo = saved.value_or(AdInfo{});
    // One that an earlier build kept may name more.
    std::erase_if(myCustomAdInfo.allAdsDic,
                  [](const auto& ad) { return ad.first > GameData::mostPromotions; });
    // True even for a saved description without ads; RequestCustomeAd then finds none for the slot
    // and stops there.
    haveCustomeAdData = saved.has_value();
}

Routine CustomeAdDownloader::StartRequest() {
    AWAIT(Wait::until([this] { return haveCustomeAdData; }));
    RequestCustomeAd();
}

void CustomeAdDownloader::RequestCustomeAd() {
    const auto& ads = myCustomAdInfo.allAdsDic;
    // With three ads, slot 3 stays and slot 4 goes back to 1. The result is saved below, so that
    // the next step of the rotation counts from it.
    const int slot = std::ssize(ads) < currentSlot() ? firstSlot : currentSlot();
    Log::error("cca is:- {} myCustomAdInfo.allAdsDic.Count: {}", slot, ads.size());
    prefs().setInt(SharedPreferences::CurrentCustomAd, slot);
    // Stopped before the image is cleared, so that an earlier request cannot put its picture
    // beside the ad chosen now.
    imageDownload_.stop();
    customImage.reset();

    // Only the last of several in one slot is fetched, so that an image always fits its link.
    const auto chosen = std::find_if(ads.rbegin(), ads.rend(), [slot](const auto& entry) {
        return entry.second.adPriority == slot;
    });
    if (chosen == ads.rend()) return;
    const CustomAdInfo& ad = chosen->second;
    mycurrentAdInfo = ad;
    // The routine gets its own copy of the ad, since it runs on after this call and
    // `myCustomAdInfo` may be replaced while it waits.
    imageDownload_ = start(GetAdImage(ad));
}

// A kept picture of the same version spares the download. One of another version is only the
// fallback: with 1 kept and 2 described, the new picture is fetched, and the old one shown if that
// fails. `kept` points into a list that may change during a wait, so it is not used after one.
Routine CustomeAdDownloader::GetAdImage(CustomAdInfo ad) {
    const std::string promotion = promotionOf(ad);
    const KeptPicture* kept = keptPictureOf(promotion);
    if (kept && kept->version == ad.adVersion) AWAIT(LoadSavedImage(promotion));
    if (!customImage) AWAIT(DownloadAdImage(promotion, ad));
}

Routine CustomeAdDownloader::DownloadAdImage(std::string promotion, CustomAdInfo ad) {
    const Download image(ad.adSsLink, imageTimeoutSeconds, maxImageBytes);
    AWAIT(image.finished());
    if (succeeded(image)) AWAIT(DecodeAdImage(image.body()));
    if (!customImage) {
        AWAIT(LoadSavedImage(promotion));
        co_return;
    }
    // Reached only when the bytes were decoded, so a broken download does not replace the kept
    // picture.
    keepPicture(promotion, ad, image.body());
    Log::error("Done collecting ad img");
}

void CustomeAdDownloader::keepPicture(const std::string& promotion, const CustomAdInfo& ad,
                                      std::string_view bytes) {
    // Dropping the promotion's own record first leaves its old size out of the total and puts the
    // new record at the end, as the newest.
    forgetPicture(promotion);
    auto& kept = myCustomAdInfo.keptPictures;
    const auto keptBytes = [&kept] {
        std::uint64_t total = 0;
        for (const KeptPicture& picture : kept) total += picture.bytes;
        return total;
    };
    // Makes room from the oldest on. With a limit of 100, kept pictures of 40 and 30 and a new one
    // of 50 come to 120; without the 40 they come to 80, which fits. The check for an empty list
    // ends the loop when the new one alone is over the limit.
    while (!kept.empty() && keptBytes() + bytes.size() > mostKeptBytes) {
        CustomAdDataHandler::RemoveImage(imageFile(kept.front().promotion));
        kept.erase(kept.begin());
    }
    // A failed write adds no record, so whatever file is there is not loaded and goes at the next
    // tidying.
    if (CustomAdDataHandler::SaveImage(imageFile(promotion), bytes))
        kept.push_back({promotion, ad.adVersion, bytes.size()});
    CustomAdDataHandler::SaveCustomAdsData(myCustomAdInfo);
}

// The pointer leads into `keptPictures` and holds only until that list changes.
const KeptPicture* CustomeAdDownloader::keptPictureOf(std::string_view promotion) const {
    const auto& kept = myCustomAdInfo.keptPictures;
    const auto found = std::ranges::find(kept, promotion, &KeptPicture::promotion);
    return found == kept.end() ? nullptr : &*found;
}

// Takes away the record alone; the callers overwrite or remove the file themselves.
void CustomeAdDownloader::forgetPicture(std::string_view promotion) {
    std::erase_if(myCustomAdInfo.keptPictures,
                  [promotion](const KeptPicture& kept) { return kept.promotion == promotion; });
}

Routine CustomeAdDownloader::LoadSavedImage(std::string promotion) {
    auto bytes = keptPictureOf(promotion) ? CustomAdDataHandler::LoadImage(imageFile(promotion))
                                          : std::nullopt;
    if (bytes) {
        AWAIT(DecodeAdImage(std::move(*bytes)));
        // Otherwise it would be refused again at every start.
        if (!customImage) {
            CustomAdDataHandler::DropImage(imageFile(promotion));
            forgetPicture(promotion);
        }
    }
    Log::error("Done Loaded img form saved source");
}

Routine CustomeAdDownloader::DecodeAdImage(std::string bytes) {
    const Vec2 shown = object()->get<CustomAdPopup>()->largestImage(mycurrentAdInfo.isFramed);
    const PendingPicture decoding = CustomAdDataHandler::TextureToSprite(std::move(bytes), shown);
    // Asks with a wait of zero in each check, so the game keeps running while the picture is
    // decoded, and get() is called when it no longer blocks.
    AWAIT(Wait::until([decoding] {
        return decoding.wait_for(std::chrono::seconds{0}) == std::future_status::ready;
    }));
    // A null result leaves `customImage` null, which is how the callers learn that the bytes were
    // no usable image.
    if (const auto& decoded = decoding.get()) customImage = CustomAdDataHandler::spriteOf(*decoded);
}

// More than a question: when an image is there, it also fills the popup with it, so it has to come
// before ShowCustomAd.
bool CustomeAdDownloader::IsCustomAdReady() {
    if (!hasImage()) return false;
    instance->object()->get<CustomAdPopup>()->SetAdPopup(instance->mycurrentAdInfo,
                                                         instance->customImage);
    return true;
}

void CustomeAdDownloader::ShowCustomAd() {
    instance->object()->get<CustomAdPopup>()->custAdPopup->setActive(true);
    // Moves the rotation on once an ad is shown. The loaded image stays until the next request,
    // which reads this slot.
    prefs().setInt(SharedPreferences::CurrentCustomAd, currentSlot() + 1);
}

} // namespace skillet
