/// Watches every achievement's counter for the whole run. When a tier is reached it marks the
/// reward as waiting and flashes a banner. The first instance outlives scenes.
#pragma once

#include "engine/Engine.h"
#include "services/achievements/Achievements.h"

namespace skillet {

class Text;

class AchievementManager : public Component {
public:
    static inline Ref<AchievementManager>& instance = perRun<Ref<AchievementManager>>();

    /// The key of the achievement's counter; empty for id 0.
    static SavedKey GetStringById(int id);

    /// Starts waiting for the achievement's running tier, unless it is finished.
    void watch(int achivId, bool updateUI);

    void describe(Fields& fields) override;

private:
    void onCreate() override;
    void onFirstFrame() override;

    Routine CheckMyStatus(int achivId, bool updateUI);
    void announce(const Achievement& achievement);
    Routine HideBanner();

    Ref<SceneObject> achivBaner;
    Ref<Text> bannerTitle;
};

} // namespace skillet
