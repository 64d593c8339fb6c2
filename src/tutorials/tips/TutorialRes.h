/// The tips of one of the seven later restaurants; `TipRules` says which. Steps 1 to 5 walk through
/// the first main dish, 6 to 10 through the first entree, and 11 brings in the side order. The
/// stations move the steps on, and each run of steps comes back until it has been finished once.
///
/// The overlay lets taps through. The hand is always on something that a tap will work: the
/// station while it can do what is asked, and otherwise the box.
#pragma once

#include "level/TextTutorial.h"
#include "tutorials/tips/TipRules.h"

namespace skillet {

class CookingWareHandler;
class SideOrderHandler;
class Spotlight;

class TutorialRes : public TextTutorial {
public:
    explicit TutorialRes(const TipRules& row) : rules_(row) {}

    /// Does nothing for a step without a text, which no station could end.
    void ShowThisTutorial(int id) override;
    void EnableAll();
    void DisableAll() override;
    void checkForTutorial(const std::vector<std::string>& orderlist) override;
    void onChalkButton();

    void describe(Fields& fields) override;
    void check() const override;

private:
    void onCreate() override { becomeTutorialOf(rules_.restaurant); }
    void onFirstFrame() override;
    void onUpdate() override;

    Routine StartTutorial();
    void startAt(int step);
    void aimHand();
    void explainNovelty(const std::vector<std::string>& orderlist) const;

    std::string_view text(int step) const;
    /// The text of the step on show, and what it points at.
    std::pair<std::string_view, Ref<SceneObject>> GetTutMessageAndPosition() const;
    /// The entry that marks the run which ends at that step as finished.
    FormedKey finishedKey(int lastStep) const;
    bool endsOnBox() const;
    bool isStationOfUse() const;

    const TipRules& rules_;

    Ref<Spotlight> TutMain;
    /// Shown on the box while a tap there ends the step.
    Ref<SceneObject> closeButton;
    /// Where the box goes when a dish is to be served, clear of the orders.
    Ref<SceneObject> servingSpot;
    // The base supply, the supply of what cooks, the first stove and the first plate of each
    // course.
    Ref<SceneObject> main1, main2, mPlate;
    Ref<SceneObject> apatizer1, apatizer2, aPlate;
    Ref<CookingWareHandler> mBurner, aBurner;
    Ref<SideOrderHandler> sideDish;
};

} // namespace skillet
