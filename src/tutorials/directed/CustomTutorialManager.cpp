/*
 * Runs a lesson as a queue of steps from a rules table. The first frame picks the lesson,
 * HandleTutorial() adds and removes steps, and the oldest one in the queue has the spotlight. A
 * tap goes through OnChalkButton(), which takes the step down, applies its lasting effects, works
 * the station and then shows the next step, if the row names one. A step without a next one ends
 * the chain until another HandleTutorial() call.
 */
#include "tutorials/directed/CustomTutorialManager.h"

#include "core/SharedPreferences.h"
#include "core/audio/AudioController.h"
#include "level/MainGameController.h"
#include "stations/drinks/cups/DrinkTapHandler.h"
#include "stations/main/IngredientTapHandler.h"
#include "stations/main/MainIngredientsHandler.h"
#include "stations/plates/DressingTapHandler.h"
#include "stations/plates/PlateTapHandler.h"
#include "tutorials/Spotlight.h"
#include "tutorials/directed/LessonOverlay.h"

#include <algorithm>

namespace skillet {
namespace {

using Work = LessonStep::Work;

constexpr int firstOrderStep = 0;
constexpr int comboStep = 8;
constexpr float secondsBeforeLesson = 0.25f;
/// A tap that was meant for the kitchen must not wipe a message away unread.
constexpr float secondsToNotice = 0.7f;

} // namespace

void CustomTutorialManager::describe(Fields& fields) {
    OPERATION(onTapUnderHand);
    OPERATION(onTapElsewhere);
    REQUIRED(spotlight);
    // The variant without a kitchen leaves these references unset. That holds as long as its steps
    // have no work and no trait that touches the level or a customer.
    if (!rules_.hasKitchen) return;
    REQUIRED(MIH1);
    REQUIRED(MIH2);
    REQUIRED(ITH);
    REQUIRED(DTH);
    REQUIRED(PTH1);
    REQUIRED(PTH2);
    REQUIRED(DrTH);
    REQUIRED(firstCustomer);
    REQUIRED(comboCustomer);
}

// moveSpotlight() dereferences the overlay without a test and relies on this.
void CustomTutorialManager::check() const {
    for (const LessonStep& step : rules_.steps) {
        if (!findOverlay(step.id)) throw ValueError(fmt::format("step {} has no overlay", step.id));
    }
}

// The pointer leads into the rules table, so the queue can compare steps by address.
const LessonStep* CustomTutorialManager::findStep(int id) const {
    const auto step = std::ranges::find(rules_.steps, id, &LessonStep::id);
    return step == rules_.steps.end() ? nullptr : &*step;
}

Ref<LessonOverlay> CustomTutorialManager::findOverlay(int id) const {
    for (const Ref<SceneObject>& child : object()->children()) {
        if (const auto overlay = child->get<LessonOverlay>(); overlay && overlay->id == id)
            return overlay;
    }
    return {};
}

// isNewTutFinished is set here only when no lesson begins. Otherwise it is left for a step with
// the trait Releases.
void CustomTutorialManager::onFirstFrame() {
    if (!rules_.hasKitchen) return;
    MainGameController& level = *MainGameController::Instance;
    // In a timed level no stove reports its item, and the lesson would wait for ever.
    if (!rules_.isTaught() && level.limitType == "customers")
        beginFirstOrder();
    else if (rules_.comboLevel == level.currentResLevel &&
             prefs().getInt(SharedPreferences::comboLessonShown) != 1)
        beginCombo();
    else
        level.isNewTutFinished = true;
}

void CustomTutorialManager::beginFirstOrder() {
    // Marked before the first step, so a lesson that is left halfway does not begin again. The
    // other lessons are marked by a step with EndsFirstOrder.
    if (rules_.isDoneOnceBegun) rules_.markTaught();
    showLater(firstOrderStep, secondsBeforeLesson);
    firstCustomer->setActive(true);
}

void CustomTutorialManager::beginCombo() {
    showLater(comboStep, secondsBeforeLesson);
    comboCustomer->setActive(true);
    // The plates are filled directly, with no cooking, so that the steps Serve1 and Serve2 find
    // finished dishes.
    PTH1->add({MainBase}, PlateStage::Ready, "M", ITH->platedLook());
    PTH2->add({MainBase, DTH->prodDressID()}, PlateStage::Ready, "MD1", DTH->lookOn("M"));
}

void CustomTutorialManager::onUpdate() {
    // Only a hint yields to stopped time, because the combo steps stop time themselves and would
    // otherwise clear their own message.
    if (shown_.empty() || !rules_.hasKitchen) return;
    // Play goes on under a hint, so it makes way for whatever popup stops or ends the level.
    const bool coversPopup = shown_.front()->has(LessonStep::Hint) && Time::scale() == 0;
    if (!coversPopup && MainGameController::isInPlay()) return;
    shown_.clear();
    moveSpotlight();
}

// A delayed call always shows the step, whatever `operation` says, and only a delayed call runs
// `xx`. A step that is already queued is not added twice.
void CustomTutorialManager::HandleTutorial(int id, bool operation, bool delay, float delaytime,
                                           std::function<void()> xx) {
    if (delay) {
        start(ShowTutWithDelay(delaytime, id, std::move(xx)));
        return;
    }
    const LessonStep* step = findStep(id);
    if (!step) return;
    const std::optional<int> before = stepOnShow();
    if (!operation)
        std::erase(shown_, step);
    else if (std::ranges::count(shown_, step) == 0)
        shown_.push_back(step);
    // A step that queues behind another leaves the spotlight alone, so the sound is not repeated
    // and the time to notice does not start again. If 5 joins while 4 is on show, 5 gets its turn
    // when 4 ends.
    if (stepOnShow() != before) moveSpotlight();
}

std::optional<int> CustomTutorialManager::stepOnShow() const {
    return shown_.empty() ? std::nullopt : std::optional(shown_.front()->id);
}

void CustomTutorialManager::showLater(int id, float seconds, std::function<void()> then) {
    // No popup may open in the gap, since it would share the time scale with the lesson.
    if (shown_.empty()) spotlight->block();
    HandleTutorial(id, true, true, seconds, std::move(then));
}

Routine CustomTutorialManager::ShowTutWithDelay(float delay, int tutid, std::function<void()> a) {
    AWAIT(Wait::seconds(delay));
    HandleTutorial(tutid, true, false, 0, {});
    if (a) a();
}

// True sets time running and false stops it.
Routine CustomTutorialManager::PauseTime(bool zero, float delay) {
    AWAIT(Wait::seconds(delay));
    Time::setScale(zero ? 1 : 0);
}

void CustomTutorialManager::moveSpotlight() {
    if (shown_.empty()) return spotlight->hide();
    const LessonOverlay& overlay = *findOverlay(shown_.front()->id);
    // Set before shineOn(), which places the message at once.
    spotlight->messageSpot = overlay.messageSpot;
    spotlight->shineOn(overlay.target, overlay.message);
    shiningSince_ = Time::realNow();
    AudioController::play(Sound::ChalkSound, object());
    // However long the player reads, the lesson's customers wait.
    if (rules_.hasKitchen && !MainGameController::Instance->isNewTutFinished)
        prefs().setFlag(SharedPreferences::isPatienceFreezed);
}

void CustomTutorialManager::onTapUnderHand() {
    if (shown_.empty()) return;
    AudioController::click();
    // The button's number is passed, not the step's id, since the two can differ: on the map, step
    // 7 answers to button 8.
    OnChalkButton(shown_.front()->button);
}

// Steps with work accept only the tap under the hand. For a plain message, a tap after 0.5 s is
// ignored and one after 0.8 s ends it. Real time is used because the lesson may have stopped the
// clock.
void CustomTutorialManager::onTapElsewhere() {
    if (shown_.empty() || shown_.front()->work != Work::Nothing) return;
    if (Time::realNow() - shiningSince_ >= secondsToNotice) onTapUnderHand();
}

void CustomTutorialManager::OnChalkButton(int id) {
    const auto step = std::ranges::find(rules_.steps, id, &LessonStep::button);
    if (step == rules_.steps.end()) return;
    if (step->has(LessonStep::RestartsTime)) start(PauseTime(true, 0));
    HandleTutorial(step->id, false, false, 0, {});
    // Before the work, because one restaurant's cups serve nobody while a lesson has the kitchen.
    conclude(*step);
    perform(step->work);
    if (step->next) moveOnFrom(*step);
}

void CustomTutorialManager::conclude(const LessonStep& step) const {
    if (step.has(LessonStep::EndsFirstOrder)) rules_.markTaught();
    if (step.has(LessonStep::HidesFirstCustomer)) firstCustomer->setActive(false);
    if (step.has(LessonStep::EndsCombo)) prefs().setInt(SharedPreferences::comboLessonShown, 1);
    if (step.has(LessonStep::RestartsClock)) MainGameController::StopTimeAndPatience(false);
    // The counterpart of moveSpotlight(), which freezes patience only while isNewTutFinished is
    // false. The first release thaws it, and later ones leave the flag as it is.
    if (!step.has(LessonStep::Releases)) return;
    // Outside a lesson, frozen patience is a tip's doing.
    if (!std::exchange(MainGameController::Instance->isNewTutFinished, true))
        prefs().setFlag(SharedPreferences::isPatienceFreezed, false);
}

// Calls the stations' own methods, past the gates that make them ignore taps during a lesson.
// PlaceServingPlate(), for one, skips the check in onTap().
void CustomTutorialManager::perform(Work work) const {
    switch (work) {
    case Work::Nothing: return;
    case Work::Supply1: return MIH1->PlaceIngredient();
    case Work::Supply2: return MIH2->PlaceIngredient();
    case Work::PickUp: return ITH->PlaceCorrectOrder();
    case Work::Dress: return DTH->checkCorrectDressingPlacement();
    case Work::Serve1: return PTH1->PlaceServingPlate();
    case Work::Serve2: return PTH2->PlaceServingPlate();
    case Work::ServeDrink: return DrTH->checkCorrectDrinkPlacement();
    }
}

// StopsTime and RepeatsWork take effect only with a delay. In the bakery's step 10 the tap
// restarts time and serves the first plate; 0.3 s later time stops, step 11 appears and the first
// plate is worked once more. If it was served, it is empty by then and canOffer() turns the call
// away.
void CustomTutorialManager::moveOnFrom(const LessonStep& step) {
    if (step.nextAfterSeconds == 0) return HandleTutorial(*step.next, true, false, 0, {});
    if (step.has(LessonStep::StopsTime)) start(PauseTime(false, step.nextAfterSeconds));
    const Work again = step.has(LessonStep::RepeatsWork) ? step.work : Work::Nothing;
    showLater(*step.next, step.nextAfterSeconds, [this, again] { perform(again); });
}

} // namespace skillet
