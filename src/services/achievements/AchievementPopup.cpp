/*
 * Builds one card per achievement when it is created and brings them all up to date each time it
 * is enabled. A press on a card's button pays the reward, redraws the card and has
 * AchievementManager wait for the next tier. When that tier is reached, the manager calls back to
 * redraw the single card.
 */
#include "services/achievements/AchievementPopup.h"

#include "core/audio/AudioController.h"
#include "engine/content/Picture.h"
#include "engine/content/Template.h"
#include "engine/ui/ScrollView.h"
#include "frontend/widgets/PopupOpenClose.h"
#include "services/achievements/AchievementManager.h"
#include "services/achievements/AchvmntConfig.h"

namespace skillet {
namespace {

constexpr float refreshDelaySeconds = 0.2f;

} // namespace

void AchievementPopup::describe(Fields& fields) {
    REQUIRED(mScrollView);
    REQUIRED(rowTemplate);
    REQUIRED(icons);
    OPERATION(CloseAchivePopup);
    OPERATION(PlaySound);
}

void AchievementPopup::check() const {
    // Icons are looked up by id - 1, so a shorter list would make `refresh` throw.
    if (std::ssize(icons) != Achievement::count) throw ValueError("each achievement needs an icon");
}

void AchievementPopup::onCreate() {
    Instance = this;
    for (int id = 1; id <= Achievement::count; ++id) {
        const Ref<SceneObject> card = Scene::instantiate(rowTemplate, mScrollView->content);
        card->name = "Achievement" + std::to_string(id);
        achivements.push_back(card->get<AchvmntConfig>());
        // `id` is captured by value, so each button keeps its own number after the loop has moved
        // on.
        achivements.back()->SetBtnClickFunction([this, id] { CollectBtnPressed(id); });
    }
}

void AchievementPopup::OnEnables() {
    for (int id = 1; id <= Achievement::count; ++id) {
        refresh(id);
        achivements[id - 1]->object()->setSiblingIndex(-1);
        CheckCollectability(id);
    }
    mScrollView->setHorizontalPosition(0);
}

// A card keeps its place while the popup is open, so that it never jumps from under the finger.
void AchievementPopup::SetAchievemntUI(int id) {
    start(test(id));
}

Routine AchievementPopup::test(int id) {
    AWAIT(Wait::seconds(refreshDelaySeconds));
    refresh(id);
}

void AchievementPopup::refresh(int id) {
    achivements.at(id - 1)->show(Achievement::withId(id), GetProgress(id), icons.at(id - 1));
}

int AchievementPopup::GetProgress(int id) {
    return prefs().getInt(AchievementManager::GetStringById(id));
}

void AchievementPopup::CheckCollectability(int achiv) {
    // Called in the order of the ids, so the last card moved ends up first: with 3 and 7 waiting,
    // 7 stands before 3.
    if (Achievement::withId(achiv).isCollectable())
        achivements.at(achiv - 1)->object()->setSiblingIndex(0);
}

void AchievementPopup::CollectBtnPressed(int achivID) {
    const Achievement& achievement = Achievement::withId(achivID);
    Log::info("for Achievement id: {} Achievement levels is: {}", achivID,
              achievement.tiersCollected());
    // Collecting changes the state, so a second press on the same reward stops here and is not
    // paid again.
    if (!achievement.isCollectable()) return;
    PlaySound(Sound::KUSucess);
    --CollectableAchievements;
    achievement.collect();
    // Has to follow `collect`, so that the card shows the next tier and not the one just paid.
    refresh(achivID);
    achivements.at(achivID - 1)->celebrate();
    AchievementManager::instance->watch(achivID, true);
}

void AchievementPopup::CloseAchivePopup() {
    PlaySound(Sound::ButtonClick);
    object()->get<PopupOpenClose>()->HandlePopup();
}

void AchievementPopup::PlaySound(Sound name) {
    AudioController::play(name, object());
}

} // namespace skillet
