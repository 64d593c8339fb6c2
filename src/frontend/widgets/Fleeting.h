/// Destroys its object a moment after it has appeared, like a flash or a word of praise.
#pragma once

#include "engine/Engine.h"

namespace skillet {

class Fleeting : public Component {
public:
    float realSeconds = 1;

    void describe(Fields& fields) override { REQUIRED(realSeconds); }

private:
    void onEnable() override {
        after(Wait::realSeconds(realSeconds), [this] { object()->destroy(); });
    }
};

} // namespace skillet
