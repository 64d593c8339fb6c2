/// Gives the click to a button whose action makes no sound of its own.
#pragma once

#include "engine/scene/Component.h"

namespace skillet {

class ClickSound : public Component {
public:
    void check() const override;

private:
    void onCreate() override;
};

} // namespace skillet
