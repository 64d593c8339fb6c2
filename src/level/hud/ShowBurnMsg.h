/// Stops a level that forbids burning when a dish burns: it puts a spotlight on the stove and opens
/// the save-me message. It sits on the object "Targets".
#pragma once

#include "engine/Engine.h"

namespace skillet {

class ShowBurnMsg : public Component {
public:
    static inline Ref<ShowBurnMsg>& Instance = perRun<Ref<ShowBurnMsg>>();

    /// Does nothing in a level that allows burning or is over.
    void ShowMessage(const SceneObject& stove);
    void HideBurnMessage();

    void describe(Fields& fields) override;

    Ref<SceneObject> burnBlack;

private:
    void onEnable() override;
    void onUpdate() override;

    Ref<SceneObject> saveMessage;
    /// The message's panel, while it stands aside for the stove to be seen.
    Ref<SceneObject> movedPanel;
};

} // namespace skillet
