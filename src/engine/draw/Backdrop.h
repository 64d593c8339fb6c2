/// Scales its object up about its origin, as far as it takes for the picture on it or below it to
/// reach the top and both sides of the view (and the bottom, with `toBottom`).
#pragma once

#include "engine/scene/Component.h"

namespace skillet {

class Backdrop : public Component {
public:
    bool toBottom = true;

    void describe(Fields& fields) override;
    void check() const override;

private:
    void onLateUpdate() override;
};

} // namespace skillet
