/// The strip above the kitchen: the limit, the main target with its progress, the level's
/// condition, the boosters in use and the pause button.
#pragma once

#include "engine/Engine.h"

namespace skillet {

class Image;
class Text;
struct Picture;

class TopBar : public Component {
public:
    static inline Ref<TopBar>& Instance = perRun<Ref<TopBar>>();

    void PauseBtnPressed();

    void describe(Fields& fields) override;
    void check() const override;

    /// Coins, likes and dish markers fly here.
    Ref<SceneObject> m_TargetIcon;

private:
    void onFirstFrame() override;
    void onUpdate() override;

    void showCondition();
    void showProgress();
    void showRemainingCustomers();

    /// A level has one condition at most.
    Ref<Image> t1_icon;
    Ref<Image> FillingBar;
    Ref<SceneObject> customerObj;
    Ref<SceneObject> timerObj;
    // The icons of burn-proof, double credit, fast cook and auto-serve.
    Ref<SceneObject> NB;
    Ref<SceneObject> DC;
    Ref<SceneObject> FC;
    Ref<SceneObject> AS;
    const Picture* img_likes = nullptr;
    const Picture* img_dishes = nullptr;
    const Picture* img_coins = nullptr;
    const Picture* img_NLC = nullptr;
    const Picture* img_NoBurn = nullptr;
    const Picture* img_NoTrash = nullptr;
    Ref<Text> targetTxt;
    Ref<Text> limitText;

    int shownProgress = -1;
};

} // namespace skillet
