/// One level in the level list: its number, its stars, and its key while that is still to be won.
#pragma once

#include "engine/Engine.h"

namespace skillet {

class Button;
class Image;
class MedalAnimator;
class Text;
struct Picture;

class LevelButtonConfig : public Component {
public:
    void LockThisBtn(const Picture* sprite);
    /// `levelNum` is the number shown, and `stars` the level's wins.
    void UnlockThisBtn(const Picture* sprite, int levelNum, int stars);
    /// Makes it pulse from now on.
    void popThisBtn();

    void describe(Fields& fields) override;
    void check() const override;

    int levelIndex = 0;  ///< global
    int levelIndex2 = 0; ///< within the restaurant, from 1
    int slabNumber = 0;
    bool isKeyMissing = false;
    Ref<MedalAnimator> m_anim;
    Ref<Button> levelBtn;

private:
    void showLook(const Picture* sprite, int state);

    Ref<Image> IconBg;
    /// Three slots, each with its filled star as its first child.
    Ref<SceneObject> starsHolder;
    Ref<SceneObject> medalIcon;
    Ref<Text> levelNumLocked;
    Ref<Text> levelNumUnlockedCurrent;
    Ref<Text> levelNumberCompleted;
};

} // namespace skillet
