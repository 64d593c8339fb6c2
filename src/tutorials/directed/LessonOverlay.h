/// What one step of a directed lesson points at and says. It sits on a child of the lesson's
/// object. The spotlight measures the target, so one overlay serves phones and tablets.
#pragma once

#include "engine/Engine.h"

namespace skillet {

class LessonOverlay : public Component {
public:
    int id = 0;
    Ref<SceneObject> target;
    std::string message;
    /// Keeps the message clear of the customer and the dish; else it stands beside the target.
    Ref<SceneObject> messageSpot;

    void describe(Fields& fields) override {
        REQUIRED(id);
        REQUIRED(target);
        REQUIRED(message);
        FIELD(messageSpot);
    }
};

} // namespace skillet
