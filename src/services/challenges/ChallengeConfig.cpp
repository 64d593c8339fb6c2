/*
 * Shows one challenge with the saved state of its kind. The kind supplies progress and acceptance,
 * the challenge supplies the texts and the needed amount, and the caller says whether it was
 * collected. Acceptance decides which of the two buttons is visible, and a full bar makes the
 * collect button usable.
 */
#include "services/challenges/ChallengeConfig.h"

#include "engine/draw/Text.h"
#include "engine/ui/Button.h"
#include "services/challenges/ChallengeKinds.h"
#include "services/challenges/DailyChallengeSystem.h"

namespace skillet {

void ChallengeConfig::describe(Fields& fields) {
    REQUIRED(titleTxt);
    REQUIRED(descpTxt);
    REQUIRED(progressTxt);
    REQUIRED(timetxt);
    REQUIRED(collectTxtObj);
    REQUIRED(iconImg);
    REQUIRED(progressFiller);
    REQUIRED(collectBtn);
    REQUIRED(acceptChalBtn);
    REQUIRED(icons);
}

void ChallengeConfig::show(const Challenges& challenge, bool collected) {
    // Throws for an id outside the table of kinds, before anything on the row has changed.
    const ChallengeKind& kind = ChallengeKind::withId(challenge.PrefId);
    const int progress = kind.progress();
    titleTxt->text = challenge.ChalTitle;
    descpTxt->text = challenge.ChalDiscp;
    timetxt->text = fmt::format("{} H", challenge.TimeLimit);
    progressTxt->text = fmt::format("{}/{}", progress, challenge.AmountNeeded);
    // Ids start at 1 and the list at 0, so kind 3 shows the icon at index 2.
    iconImg->picture = icons.at(challenge.PrefId - 1);
    SetBarBtnsStates(kind.isAccepted());
    SetFillImage(static_cast<float>(progress) / static_cast<float>(challenge.AmountNeeded));
    // Has to come after SetFillImage, which would make the button usable again on a full bar.
    SetCollectBtnState(collected);
}

void ChallengeConfig::SetAcceptBtnAction(std::function<void()> action) {
    acceptChalBtn->onClick.clearListeners();
    acceptChalBtn->onClick.listen(this, std::move(action));
}

void ChallengeConfig::SetCollectBtnAction(std::function<void()> action) {
    collectBtn->onClick.clearListeners();
    collectBtn->onClick.listen(this, std::move(action));
}

void ChallengeConfig::SetBarBtnsStates(bool isAccepted) {
    acceptChalBtn->object()->setActive(!isAccepted);
    collectBtn->object()->setActive(isAccepted);
}

void ChallengeConfig::SetFillImage(float fillAmount) {
    progressFiller->setFillAmount(fillAmount);
    // 12 of 20 gives 0.6 and keeps the button off; 20 of 20 gives 1 and turns it on.
    collectBtn->interactable = fillAmount >= 1;
}

void ChallengeConfig::SetCollectBtnState(bool collected) {
    if (!collected) return;
    collectTxtObj->text = "Done";
    collectBtn->interactable = false;
}

} // namespace skillet
