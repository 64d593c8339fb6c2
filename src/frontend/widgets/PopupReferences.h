/// The templates of the popups that code in a scene creates. A scene has one, and it comes first.
#pragma once

#include "engine/Engine.h"
#include "engine/content/Template.h"

namespace skillet {

class PopupReferences : public Component {
public:
    static inline Ref<PopupReferences>& instance = perRun<Ref<PopupReferences>>();

    const Template* Loading = nullptr;
    const Template* LevelDescPopup = nullptr;
    const Template* KitchenUpgradesPopup = nullptr;
    const Template* GameWinPopup = nullptr;
    const Template* EndGamePopup = nullptr;
    const Template* NotEnoughPopup = nullptr;
    const Template* BuyGemsPopup = nullptr;
    const Template* NoLifePopup = nullptr;
    const Template* LifeCongImg = nullptr;
    const Template* RateUsPopup = nullptr;

    void describe(Fields& fields) override;

private:
    void onCreate() override { instance = this; }
};

} // namespace skillet
