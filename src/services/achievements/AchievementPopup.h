/// The map's list of achievements: one card each, those whose reward waits in front.
#pragma once

#include "core/audio/SoundsNames.h"
#include "engine/Engine.h"

namespace skillet {

class AchvmntConfig;
class ScrollView;
struct Picture;

class AchievementPopup : public Component {
public:
    /// Absent until the popup is first shown.
    static inline Ref<AchievementPopup>& Instance = perRun<Ref<AchievementPopup>>();
    /// How many rewards wait. The map shows a marker while there are any.
    static inline int& CollectableAchievements = perRun(0);

    /// Refreshes that card in a moment.
    void SetAchievemntUI(int id);
    /// Pays the running tier, if it is reached.
    void CollectBtnPressed(int achivID);
    void CloseAchivePopup();
    void PlaySound(Sound name);

    void describe(Fields& fields) override;
    void check() const override;

private:
    void onCreate() override;
    void onEnable() override { OnEnables(); }

    /// Refreshes every card and scrolls to the first.
    void OnEnables();
    Routine test(int id);
    void refresh(int id);
    static int GetProgress(int id);
    void CheckCollectability(int achiv);

    Ref<ScrollView> mScrollView;
    const Template* rowTemplate = nullptr;
    /// These two are in the order of the ids.
    std::vector<const Picture*> icons;
    std::vector<Ref<AchvmntConfig>> achivements;
};

} // namespace skillet
