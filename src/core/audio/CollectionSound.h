/// Lets an animation sound its object's audio source, once for each time that the object is shown.
#pragma once

#include "engine/Engine.h"

namespace skillet {

class CollectionSound : public Component {
public:
    void PlaySOund();

    void describe(Fields& fields) override;
    void check() const override;

private:
    void onDisable() override;
};

} // namespace skillet
