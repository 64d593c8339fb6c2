/// Shows, once as a restaurant loads, the stations that the player has opened or bought. A kitchen
/// has one unlocker, and a holder anywhere in the scene for each thing that can be locked:
///
///     <IngredientsUnlockHolder itemToCheck="AD2" itemsToUnlock="Bowl" itemLocks="Cover"/>
///     <MachineUnlockHolder itemToCheck="DM" itemsToUnlock="Cup2, Cup3" itemLocks="Lock2, Lock3"/>
#pragma once

#include "core/ItemCode.h"
#include "engine/Engine.h"

namespace skillet {

class UnlockHolder : public Component {
public:
    itemNameInCode itemToCheck = itemNameInCode::M;
    std::vector<Ref<SceneObject>> itemsToUnlock;
    std::vector<Ref<SceneObject>> itemLocks;

    void describe(Fields& fields) override;
};

/// Objects that start hidden and take the place of their covers once enough levels are open.
class IngredientsUnlockHolder : public UnlockHolder {
public:
    void unlock();
};

/// The units of a machine beyond its first: each upgrade shows one and removes its cover.
class MachineUnlockHolder : public UnlockHolder {
public:
    void showUpgrade(int level);
};

class ItemUnlocker : public Component {
public:
    void describe(Fields& fields) override;
    void check() const override;

private:
    void onCreate() override;

    int resNumber = 0;
};

} // namespace skillet
