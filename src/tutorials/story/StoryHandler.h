/// The intro story: six panels, one after another, and then the first level. The animator on its
/// object slides the panels out and in, and calls `ChangeStory` between the two.
#pragma once

#include "engine/Engine.h"

namespace skillet {

class Animator;
class Button;
class LoadingScript;

class StoryHandler : public Component {
public:
    static inline Ref<StoryHandler>& instance = perRun<Ref<StoryHandler>>();

    /// The current panel goes out.
    void ContinueStory();
    /// The next panel comes in. After the last one, nothing happens.
    void ChangeStory();
    /// Lets the skip button be pressed 22 seconds from now.
    void SkipEnable();
    void ContinueBtnPressed();
    void SkipStoryNow();

    void describe(Fields& fields) override;
    void check() const override;

private:
    void onCreate() override { instance = this; }
    void onFirstFrame() override { start(StartStory()); }

    Routine StartStory();
    Routine Continue();
    void PrepareForFirtTime(LoadingScript& loadingScreen);
    bool isLastPanel() const { return id + 1 == Stories.size(); }

    /// The animator on a panel's first child plays it; the last panel has its own instead.
    std::vector<Ref<SceneObject>> Stories;
    Ref<Animator> BgChange;
    // The loading screens of the ending and of the skip, both disabled.
    Ref<LoadingScript> LS;
    Ref<LoadingScript> LS2;
    Ref<Button> SkipBtn;
    std::size_t id = 0;
};

} // namespace skillet
