/// The win popup's card for the day's challenges. It shows the accepted one that is nearest to its
/// goal, and hands out the reward of one that this win has completed. Without any it stays hidden.
#pragma once

#include "engine/Engine.h"

namespace skillet {

class Image;
class Text;
struct Challenges;
struct Template;

class ChallengeProgress : public Component {
public:
    void CheckChallenges();

    void describe(Fields& fields) override;

private:
    void show(const Challenges& challenge);
    void giveReward(int position);

    Ref<SceneObject> cahllengeProgress;
    Ref<Text> ChallengeName;
    Ref<Text> ChallengeProgressText;
    Ref<Image> ProgressFill;
    const Template* claimPopup = nullptr;
};

} // namespace skillet
