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

    /// `show` also brings up the achievements tip, and `hide` puts it away.
    void ShowOptions(bool show);
    void HideOptions(bool hide);
    void SwitchOptionsMenu();

    void describe(Fields& fields) override;
    void check() const override;

private:
    void onCreate() override { instance = this; }

    void slide(bool open);
};

} // namespace skillet
