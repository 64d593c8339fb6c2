/// The challenge tab of the achievements popup: a row for each of today's challenges, to accept and
/// to collect. The popup opens on the achievements unless this tab is asked for.
#pragma once

#include "core/audio/SoundsNames.h"
#include "engine/Engine.h"

namespace skillet {

class Button;
class ChallengeConfig;
class RewardChallengePopup;

class DailyChallengePopup : public Component {
public:
    /// False goes back to the achievements.
    void ShowChallangePanel(bool show);

    void describe(Fields& fields) override;

private:
    void onEnable() override;
    void onDisable() override;
    void onUpdate() override;

    void showTab(bool challenges);
    void SetCurrentDailyChallanges();
    void clearRows();
    void refreshRows();
    void SetChalAcceptStatus(int kind);
    void ShowRewardPopup(int chalngDay, int chalNumber);
    void PlaySound(Sound name);

    Ref<SceneObject> achivScroll;
    Ref<SceneObject> ChallengeScroll;
    /// The raised tabs.
    Ref<SceneObject> achivTab;
    Ref<SceneObject> chalTab;
    Ref<Button> chalBtn;
    Ref<SceneObject> rowHolder;
    Ref<SceneObject> emptyNotice;
    const Template* rowTemplate = nullptr;
    Ref<RewardChallengePopup> rewardPopup;

    std::vector<Ref<ChallengeConfig>> myChallanges;
    /// The end of the day that the rows show.
    DateTime shownUntil_;
};

} // namespace skillet
