/// The description of the promotions for the publisher's other games.
#pragma once

#include <map>
#include <string>

namespace skillet {

struct CustomAdInfo {
    float adVersion = 0; ///< of its image
    int adPriority = 0;  ///< its slot in the rotation
    bool isFramed = true;
    std::string adStoreLink;
    std::string adSsLink; ///< the address of its image
    std::string adType = "P";
};

struct AdInfo {
    bool allowCustomAds = false;
    /// By ad number, from 1.
    std::map<int, CustomAdInfo> allAdsDic;
};

} // namespace skillet
