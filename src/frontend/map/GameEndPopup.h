/// Congratulates the player who has every key. The map shows it on each visit until one of its
/// buttons is pressed. It is a copy of a template, and destroys itself.
#pragma once

#include "engine/Engine.h"

namespace skillet {

class GameEndPopup : public Component {
public:
    static inline Ref<GameEndPopup>& instance = perRun<Ref<GameEndPopup>>();

    void EmailUs();
    void NothanksBtnPressed();

    void describe(Fields& fields) override;

private:
    void onCreate() override { instance = this; }

    void closeForGood();
};

} // namespace skillet
