/// The map's count of keys, against the number that opens the next restaurant. It sits on its text.
#pragma once

#include "engine/Engine.h"

namespace skillet {

class MedalCounter : public Component {
public:
    void OnClickMadelBar();

    void describe(Fields& fields) override;

private:
    void onEnable() override { start(count()); }

    Routine count();
};

} // namespace skillet
