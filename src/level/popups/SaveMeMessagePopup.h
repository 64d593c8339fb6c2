/// Stops the game when the level's condition is broken, and offers to forgive that. Declining ends
/// the level. Whoever opens it sets `messageID` first.
#pragma once

#include "level/popups/ContinuePopup.h"

namespace skillet {

class Image;
struct Picture;

class SaveMeMessagePopup : public ContinuePopup {
public:
    // The values of `messageID`.
    static constexpr int noMessage = -1;
    static constexpr int customerLost = 0;
    static constexpr int dishTrashed = 1;
    static constexpr int dishBurned = 2;

    static inline int& messageID = perRun(noMessage);

    SaveMeMessagePopup() : ContinuePopup(Booster::SecondChance) {}

    void HideGameFinishMsg();

    void describe(Fields& fields) override;
    void check() const override;

private:
    /// In the order in which analytics number them.
    enum class Answer { Booster, Video, Declined };

    void onEnable() override;
    void onUpdate() override;
    void carryOn(Payment payment) override;

    static void clearBrokenConditions(Answer answer);
    void ClosePopup();

    Ref<Text> titleTxt;
    Ref<Image> conditionIcon;
    /// By `messageID`.
    std::vector<const Picture*> conditionIcons;
};

} // namespace skillet
