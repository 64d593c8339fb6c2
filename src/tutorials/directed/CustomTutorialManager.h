/// A restaurant's directed lessons. The first walks the player through one whole order: the
/// stations ignore taps meanwhile, and a tap under the hand makes the lesson work them. Later steps
/// explain the clock and the combo, or hint at something new on the menu. Steps that are shown
/// together take turns in the spotlight, and a tap under the hand always ends the one that has it.
/// The map's variant has no kitchen and only chains its messages.
#pragma once

#include "level/DirectedTutorial.h"
#include "tutorials/directed/LessonRules.h"

namespace skillet {

class DressingTapHandler;
class DrinkTapHandler;
class IngredientTapHandler;
class LessonOverlay;
class MainIngredientsHandler;
class PlateTapHandler;
class Spotlight;

class CustomTutorialManager : public DirectedTutorial {
public:
    explicit CustomTutorialManager(const LessonRules& rules) : rules_(rules) {}

    void HandleTutorial(int id, bool operation, bool delay, float delaytime,
                        std::function<void()> xx) override;
    /// Does the work of the step with that button, and moves on. Any other id does nothing.
    void OnChalkButton(int id);
    /// The step that has the spotlight.
    std::optional<int> stepOnShow() const;

    void describe(Fields& fields) override;
    void check() const override;

private:
    void onCreate() override { instance = this; }
    void onFirstFrame() override;
    void onUpdate() override;

    void beginFirstOrder();
    void beginCombo();
    void showLater(int id, float seconds, std::function<void()> then = {});
    Routine ShowTutWithDelay(float delay, int tutid, std::function<void()> a);
    Routine PauseTime(bool zero, float delay);
    void moveSpotlight();

    void onTapUnderHand();
    void onTapElsewhere();
    void conclude(const LessonStep& step) const;
    void perform(LessonStep::Work work) const;
    void moveOnFrom(const LessonStep& step);

    const LessonStep* findStep(int id) const;
    Ref<LessonOverlay> findOverlay(int id) const;

    const LessonRules& rules_;

    Ref<Spotlight> spotlight;
    /// The supplies, in the order in which the lesson uses them.
    Ref<MainIngredientsHandler> MIH1;
    Ref<MainIngredientsHandler> MIH2;
    Ref<IngredientTapHandler> ITH;
    Ref<DressingTapHandler> DTH;
    Ref<PlateTapHandler> PTH1;
    Ref<PlateTapHandler> PTH2;
    Ref<DrinkTapHandler> DrTH;
    Ref<SceneObject> firstCustomer;
    Ref<SceneObject> comboCustomer;

    /// Oldest first; the first has the spotlight.
    std::vector<const LessonStep*> shown_;
    /// In real seconds.
    float shiningSince_ = 0;
};

} // namespace skillet
