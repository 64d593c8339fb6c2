/// The description of the promotions for the publisher's other games.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace skillet {

struct CustomAdInfo {
    float adVersion = 0; ///< of its image
    int adPriority = 0;  ///< its slot in the rotation
    bool isFramed = true;
    std::string adStoreLink;
    std::string adSsLink; ///< the address of its image
    std::string adType = "P";
};

/// A picture in the folder of kept ones, which belongs to one promotion whatever its place in the
/// list.
struct KeptPicture {
    std::string promotion; ///< see `CustomeAdDownloader::promotionOf`
    float version = 0;
    std::uint64_t bytes = 0;
};

struct AdInfo {
    bool allowCustomAds = false;
    /// By ad number, from 1.
    std::map<int, CustomAdInfo> allAdsDic;
    /// The oldest first.
    std::vector<KeptPicture> keptPictures;
};

} // namespace skillet
