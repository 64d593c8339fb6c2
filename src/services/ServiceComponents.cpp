/*
 * Pairs each component class of the services with a text name and adds both to the registry that
 * the caller hands in. The function keeps no state of its own and makes no component itself. Each
 * name repeats its class name letter for letter, but the compiler does not compare the two, so
 * renaming a class leaves the text as it was. A new service component needs its header above and a
 * line below.
 */
#include "services/ServiceComponents.h"

#include "engine/content/ComponentRegistry.h"
#include "services/achievements/AchievementManager.h"
#include "services/achievements/AchievementPopup.h"
#include "services/achievements/AchvmntConfig.h"
#include "services/ads/AdClip.h"
#include "services/ads/AdsHandler.h"
#include "services/analytics/TrackAnalytics.h"
#include "services/challenges/ChallengeConfig.h"
#include "services/challenges/DailyChallengePopup.h"
#include "services/challenges/DailyChallengeSystem.h"
#include "services/challenges/RewardChallengePopup.h"
#include "services/notifications/CustomNotificationsAndroid.h"
#include "services/promotion/CustomAdButton.h"
#include "services/promotion/CustomAdPopup.h"
#include "services/promotion/CustomeAdDownloader.h"
#include "services/rating/AppstoreHandler.h"
#include "services/rating/VNTPopup.h"
#include "services/records/RecordsPage.h"
#include "services/records/RecordsPresenter.h"
#include "services/remote/PlistVNTControler.h"
#include "services/rewards/CompletedChallengeHandler.h"
#include "services/rewards/DailyRewardSystem.h"
#include "services/rewards/DoubleMyReward.h"
#include "services/rewards/InitialScreensController.h"
#include "services/rewards/RelaxCorner.h"
#include "services/rewards/RelaxCornerAutoOpen.h"
#include "services/rewards/ReturnerReward.h"
#include "services/rewards/RewardSlot.h"
#include "services/shop/BuyCoinsPop.h"
#include "services/shop/BuyGemsScript.h"
#include "services/shop/FreeGemsButton.h"
#include "services/shop/SetInappPrices.h"
#include "services/shop/StoreManager.h"

namespace skillet {

void registerServiceComponents(ComponentRegistry& registry) {
    // The lines are grouped by the folder of the header, and sorted by name within a group, which
    // makes a missing one easier to spot.
    registry.add<AchievementManager>("AchievementManager");
    registry.add<AchievementPopup>("AchievementPopup");
    registry.add<AchvmntConfig>("AchvmntConfig");
    registry.add<ChallengeConfig>("ChallengeConfig");
    registry.add<DailyChallengePopup>("DailyChallengePopup");
    registry.add<DailyChallengeSystem>("DailyChallengeSystem");
    registry.add<RewardChallengePopup>("RewardChallengePopup");
    // The rewards group starts here: despite its name, this class comes from the rewards folder,
    // not from the challenges.
    registry.add<CompletedChallengeHandler>("CompletedChallengeHandler");
    registry.add<DailyRewardSystem>("DailyRewardSystem");
    registry.add<DoubleMyReward>("DoubleMyReward");
    registry.add<InitialScreensController>("InitialScreensController");
    registry.add<RelaxCorner>("RelaxCorner");
    registry.add<RelaxCornerAutoOpen>("RelaxCornerAutoOpen");
    registry.add<ReturnerReward>("ReturnerReward");
    registry.add<RewardSlot>("RewardSlot");
    registry.add<AdClip>("AdClip");
    registry.add<AdsHandler>("AdsHandler");
    registry.add<TrackAnalytics>("TrackAnalytics");
    registry.add<CustomNotificationsAndroid>("CustomNotificationsAndroid");
    registry.add<CustomAdButton>("CustomAdButton");
    registry.add<CustomAdPopup>("CustomAdPopup");
    // The spelling "Custome" is that of the class and its header, and the text has to follow it to
    // stay equal to the class name.
    registry.add<CustomeAdDownloader>("CustomeAdDownloader");
    registry.add<AppstoreHandler>("AppstoreHandler");
    registry.add<VNTPopup>("VNTPopup");
    registry.add<RecordsPage>("RecordsPage");
    registry.add<RecordsPresenter>("RecordsPresenter");
    // Spelled with one "l" in "Controler", as the class is.
    registry.add<PlistVNTControler>("PlistVNTControler");
    registry.add<BuyCoinsPop>("BuyCoinsPop");
    registry.add<BuyGemsScript>("BuyGemsScript");
    registry.add<FreeGemsButton>("FreeGemsButton");
    registry.add<SetInappPrices>("SetInappPrices");
    registry.add<StoreManager>("StoreManager");
}

} // namespace skillet
