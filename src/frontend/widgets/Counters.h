/// Labels that show what the player owns. Each writes into the `Text` on its own object.
#pragma once

#include "core/SavedKey.h"

#include "core/Booster.h"
#include "engine/Engine.h"

namespace skillet {

class Text;

/// Follows a stored number, every frame.
class StoredCounter : public Component {
public:
    void check() const override;

private:
    /// Empty leaves the text as it is.
    /// Null for none.
    virtual const SavedKey* key() const = 0;

    void onEnable() override;
    void onUpdate() override;

    Ref<Text> label;
    std::optional<int> shown;
};

class CoinsCounter : public StoredCounter {
    const SavedKey* key() const override;
};

class GemsCounter : public StoredCounter {
    const SavedKey* key() const override;
};

/// The stock of a booster. Three steps below a level's "SideBoosters", the names stand for the
/// boosters that are used during play.
class Counter : public StoredCounter {
public:
    /// "Booster01" to "Booster04".
    std::string BoosterName;

    void describe(Fields& fields) override { FIELD(BoosterName); }

private:
    void onCreate() override;
    const SavedKey* key() const override;

    bool issideBooster = false;
};

/// The lives as they were when the label appeared.
// NOLINTNEXTLINE(readability-identifier-naming): the scenes know the component by this name.
class Counter_ : public Component {
public:
    void check() const override;

private:
    void onEnable() override { show(); }
    void onFirstFrame() override { show(); }

    void show();
};

} // namespace skillet
