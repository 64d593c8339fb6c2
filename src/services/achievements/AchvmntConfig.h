/// One card of the achievements list. The popup tells it what to show.
#pragma once

#include "engine/Engine.h"

namespace skillet {

class Button;
class Image;
class Text;
struct Achievement;
struct Picture;

class AchvmntConfig : public Component {
public:
    void show(const Achievement& achievement, int progress, const Picture* icon);
    void SetBtnClickFunction(std::function<void()> action);
    void celebrate();

    void describe(Fields& fields) override;
    void check() const override;

private:
    void onDisable() override { burst->setActive(false); }

    void SetTrophysAndStars(int achivLevel);

    Ref<Text> myTitle;
    Ref<Text> myDiscp;
    Ref<Text> progressTxt;
    Ref<Text> rewardTxt;
    Ref<Image> iconImg;
    Ref<Image> progressFiller;
    Ref<Image> trophyImg;
    Ref<Button> collectBtn;
    /// Stands in for the button once every tier is collected.
    Ref<SceneObject> tick;
    /// Shown while a reward waits.
    Ref<SceneObject> highlight;
    Ref<SceneObject> burst;
    std::vector<Ref<SceneObject>> stars;
    std::vector<const Picture*> TrophyImages;
};

} // namespace skillet
