/// Leads to the game's page in the store.
#pragma once

#include "engine/Engine.h"

namespace skillet {

class AppstoreHandler : public Component {
public:
    /// Without a store page in the settings, it only clicks and logs.
    void OpenAppInStore();

    void describe(Fields& fields) override;
};

} // namespace skillet
