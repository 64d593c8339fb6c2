/// A dressing or topping. A tap puts it on the first plate whose finished dish can take it, and
/// does nothing when there is none.
#pragma once

#include "stations/plates/PlateRules.h"

namespace skillet {

class DressingTapHandler : public Component, public Tappable {
public:
    explicit DressingTapHandler(const DressingRules& rules) : rules_(rules) {}

    /// As upgrades name it: "MD1".
    std::string_view code() const { return station().code; }
    Course course() const;
    /// The ingredient id that it adds.
    int prodDressID() const { return dressingID + rules_.idOffset; }
    /// What it makes of a dish: "MD1D2" of "MD2". Empty when that dish does not take it.
    std::string dressed(std::string_view dish) const;
    /// The look that it gives to a dish that takes it.
    const Picture* lookOn(std::string_view dish) const;
    /// The plate that a tap would dress; absent when there is none.
    Ref<PlateTapHandler> GetActivePlateForDressing() const;
    /// Shown and unlocked.
    bool isOpen() const { return isRunning() && canTap; }
    /// Open, and not held back by a tutorial.
    bool acceptsTaps() const;

    /// A tap, without its gates.
    void checkCorrectDressingPlacement();

    void describe(Fields& fields) override;
    void check() const override;

private:
    void onCreate() override;
    void onFirstFrame() override;
    void onTap() override;

    const DressingRules::Station& station() const { return rules_.stations.at(dressingID - 1); }

    const DressingRules& rules_;
    int dressingID = 1;
    const Picture* dressMat = nullptr;
    const Picture* duleMainMat = nullptr;
    PlateRow serving;
    bool canTap = false;
};

} // namespace skillet
