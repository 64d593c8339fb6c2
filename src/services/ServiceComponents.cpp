#include "services/ServiceComponents.h"

#include "engine/content/ComponentRegistry.h"
#include "services/achievements/AchievementManager.h"
#include "services/achievements/AchievementPopup.h"
#include "services/achievements/AchvmntConfig.h"
#include "services/challenges/ChallengeConfig.h"
#include "services/challenges/DailyChallengePopup.h"
#include "services/challenges/DailyChallengeSystem.h"
#include "services/challenges/RewardChallengePopup.h"
#include "services/rewards/CompletedChallengeHandler.h"
#include "services/rewards/DailyRewardSystem.h"
#include "services/rewards/DoubleMyReward.h"
#include "services/rewards/InitialScreensController.h"
#include "services/rewards/RelaxCorner.h"
#include "services/rewards/RelaxCornerAutoOpen.h"
#include "services/rewards/ReturnerReward.h"
#include "services/rewards/RewardSlot.h"

namespace skillet {

void registerServiceComponents(ComponentRegistry& registry) {
    registry.add<AchievementManager>("AchievementManager");
    registry.add<AchievementPopup>("AchievementPopup");
    registry.add<AchvmntConfig>("AchvmntConfig");
    registry.add<ChallengeConfig>("ChallengeConfig");
    registry.add<DailyChallengePopup>("DailyChallengePopup");
    registry.add<DailyChallengeSystem>("DailyChallengeSystem");
    registry.add<RewardChallengePopup>("RewardChallengePopup");
    registry.add<CompletedChallengeHandler>("CompletedChallengeHandler");
    registry.add<DailyRewardSystem>("DailyRewardSystem");
    registry.add<DoubleMyReward>("DoubleMyReward");
    registry.add<InitialScreensController>("InitialScreensController");
    registry.add<RelaxCorner>("RelaxCorner");
    registry.add<RelaxCornerAutoOpen>("RelaxCornerAutoOpen");
    registry.add<ReturnerReward>("ReturnerReward");
    registry.add<RewardSlot>("RewardSlot");
}

} // namespace skillet
