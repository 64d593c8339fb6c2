/// What differs between deployments. An address that is not set counts as a failed download.
#pragma once

#include <string>

namespace skillet {

struct Settings {
    std::string dateCheckUrl;
    std::string remoteConfigIndexUrl;
    std::string crossPromoListUrl;
    std::string crossPromoStoreUrl;
    std::string crossPromoImageUrl;
    std::string privacyUrl;
    std::string storePageUrl;
    std::string feedbackUrl;
    std::string adSdkKey; ///< never logged
    std::string adUnitId;
};

} // namespace skillet
