/// The side menu of the map, which slides in and out through the animator on its object.
#pragma once

#include "engine/Engine.h"

namespace skillet {

class OptionsHelper : public Component {
public:
    static inline Ref<OptionsHelper>& instance = perRun<Ref<OptionsHelper>>();

    bool OptionsShown = false;
    /// The tip that points at the achievements button.
    Ref<SceneObject> Achievemnttutorial;

    /// `Show` also brings up the achievements tip, and `Hide` puts it away.
    void ShowOptions(bool Show);
    void HideOptions(bool Hide);
    void SwitchOptionsMenu();

    void describe(Fields& fields) override;
    void check() const override;

private:
    void onCreate() override { instance = this; }

    void slide(bool open);
};

} // namespace skillet
