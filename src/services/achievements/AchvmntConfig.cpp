/*
 * Fills one card from an achievement, its progress and an icon, and runs the celebration. The card
 * keeps no copy of the achievement, so it changes only when show is called again. The check method
 * insists on one star and one trophy picture per tier, which keeps the lookups in
 * SetTrophysAndStars within range.
 */
#include "services/achievements/AchvmntConfig.h"

#include "engine/draw/Text.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "services/achievements/Achievements.h"

namespace skillet {
namespace {

constexpr float trophyPunch = 0.5f;
constexpr float trophyPunchSeconds = 0.6f;

} // namespace

void AchvmntConfig::describe(Fields& fields) {
    REQUIRED(myTitle);
    REQUIRED(myDiscp);
    REQUIRED(progressTxt);
    REQUIRED(rewardTxt);
    REQUIRED(iconImg);
    REQUIRED(progressFiller);
    REQUIRED(trophyImg);
    REQUIRED(collectBtn);
    REQUIRED(tick);
    REQUIRED(highlight);
    REQUIRED(burst);
    REQUIRED(stars);
    REQUIRED(TrophyImages);
}

void AchvmntConfig::check() const {
    if (std::ssize(stars) != Achievement::tiers || std::ssize(TrophyImages) != Achievement::tiers) {
        throw ValueError("each tier needs a star and a trophy");
    }
}

void AchvmntConfig::show(const Achievement& achievement, int progress, const Picture* icon) {
    const int target = achievement.target();
    myTitle->text = achievement.title;
    myDiscp->text = achievement.describe();
    iconImg->picture = icon;
    progressTxt->text = fmt::format("{}/{}", progress, target);
    // The casts avoid integer division: 30 of 40 fills 0.75 of the bar, where whole numbers would
    // give 0.
    progressFiller->setFillAmount(static_cast<float>(progress) / static_cast<float>(target));
    rewardTxt->setNumber(achievement.reward());
    SetTrophysAndStars(achievement.tiersCollected());

    collectBtn->interactable = achievement.isCollectable();
    collectBtn->object()->setActive(!achievement.isFinished());
    tick->setActive(achievement.isFinished());
    highlight->setActive(collectBtn->interactable);
}

void AchvmntConfig::SetTrophysAndStars(int achivLevel) {
    // With nothing collected, the stars and the trophy stay as they were; this method only
    // switches things on.
    if (achivLevel <= 0) return;
    for (int star = 0; star < achivLevel; ++star) stars.at(star)->setActive(true);
    // Levels count from 1 and pictures from 0: level 2 lights stars 0 and 1 and takes picture 1.
    trophyImg->picture = TrophyImages.at(achivLevel - 1);
    trophyImg->object()->setActive(true);
}

void AchvmntConfig::SetBtnClickFunction(std::function<void()> action) {
    // Without this, setting the action again would leave the earlier one in place and one tap
    // would run both.
    collectBtn->onClick.clearListeners();
    collectBtn->onClick.listen(this, std::move(action));
}

void AchvmntConfig::celebrate() {
    // A burst that is still active has to go off first, or switching it on would change nothing.
    burst->setActive(false);
    burst->setActive(true);
    Tween::punchScale(trophyImg->object(), Vec2{trophyPunch}, trophyPunchSeconds);
}

} // namespace skillet
