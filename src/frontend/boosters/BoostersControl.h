/// The four boosters that last a whole level, as offered before it and on its pause panel. Choosing
/// one takes it from the stock and sets the flag that the level reads. The choice can be undone
/// until the panel is hidden; after that it shows as fixed. One made between levels and dropped
/// before its level starts goes back into stock (`BoosterChoice`).
#pragma once

#include "engine/Engine.h"
#include "engine/content/Template.h"

#include <array>

namespace skillet {

class Button;
class Text;

class BoostersControl : public Component {
public:
    static constexpr std::size_t slotCount = 4;

    bool isPause = false;
    /// Shows the level's number on the pause panel.
    Ref<Text> LevelNumber;
    /// Whether auto-serve was chosen on this panel.
    bool B4Selected = false;

    /// "Booster01" is burn-proof, "Booster02" fast cook, "Booster03" double credit and "Booster04"
    /// auto-serve. With none in stock, it leads to the shop.
    void SelectBooster(std::string_view buttonName);
    /// Opens the popup that explains a booster, by the ids of `BoostersInfoScript`.
    void ShowInfo(int boosterId);

    void describe(Fields& fields) override;
    void check() const override;

private:
    void onEnable() override;
    void onUpdate() override;
    void onDisable() override;

    Routine openSlots();
    void markCommitted();
    /// Pays for the choice or gives it back.
    void setChosen(std::size_t slot, bool choose);
    void showChosen(std::size_t slot, bool choose);
    /// Whether the level, running or next, will have the slot's booster.
    bool isHeld(std::size_t slot) const;
    /// Shows the slot as free to be chosen.
    void release(std::size_t slot);

    // By slot, in the order in which the boosters unlock.
    std::vector<Ref<SceneObject>> tick;
    std::vector<Ref<SceneObject>> locks;
    std::vector<Ref<SceneObject>> bNums;
    std::vector<Ref<SceneObject>> bImgs;
    std::vector<Ref<Button>> bButtons;
    std::array<bool, slotCount> chosen{};
    std::array<bool, slotCount> committed{};
    /// Shown ticked with its button hidden, as it was already chosen when the panel was shown.
    std::array<bool, slotCount> fixed{};
    /// Chosen while no level was running.
    std::array<bool, slotCount> forNextLevel{};

    const Template* infoPopup = nullptr;
    /// Chosen and not undone during this showing.
    std::vector<std::string> usedBoosters;
};

} // namespace skillet
