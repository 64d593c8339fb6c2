/*
 * Opens a popup by growing "BG" from nothing to the size it had at creation, and closes it by
 * shrinking "BG" and then deactivating the object. Both ways of closing go through `close`, which
 * differs only in what runs before the object is hidden. `closing` is set there and cleared by the
 * next `onEnable`, and it also decides whether the canvas group takes input.
 */
#include "frontend/widgets/PopupOpenClose.h"

#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"

#include <algorithm>

namespace skillet {
namespace {

// The nearest object with an order of its own decides, beginning with the object itself.
int orderOf(const SceneObject* object) {
    for (; object; object = object->parent()) {
        if (object->order) return *object->order;
    }
    return Canvas::defaultOrder;
}

} // namespace

bool isAnythingOpen() {
    // A popup is open wherever it is painted: the level list lies under the top bar.
    return std::ranges::any_of(Scene::findComponents<Canvas>(), [](const Ref<Canvas>& canvas) {
        const SceneObject* shown = canvas->object();
        return canvas->isEnabled() && shown->isActiveInScene() &&
               (orderOf(shown) >= popupOrder || shown->get<PopupOpenClose>());
    });
}

void PopupOpenClose::describe(Fields& fields) {
    FIELD(onOpened);
    OPERATION(HandlePopup2);
}

void PopupOpenClose::check() const {
    if (!object()->find("BG") || !object()->get<Canvas>() || !object()->get<CanvasGroup>()) {
        throw ValueError("a popup needs a Canvas, a CanvasGroup and a child named BG");
    }
}

void PopupOpenClose::onCreate() {
    animatingObj = object()->find("BG");
    // Has to be read before `onEnable` sets the scale to zero, or the popup would grow to nothing.
    targetSize = animatingObj->scale;
}

void PopupOpenClose::onEnable() {
    setClosing(false);
    object()->get<Canvas>()->setEnabled(true);
    // A tween left from an earlier showing would otherwise compete with the new one for the scale.
    Tween::kill(animatingObj);
    animatingObj->scale = Vec2{0};
    Tween::scale(animatingObj, targetSize, animationSeconds)
        .ease(Ease::OutBack)
        .realTime()
        .onComplete(this, [this] { onOpened(); });
}

void PopupOpenClose::HandlePopup(std::function<void()> callback) {
    close([this, callback = std::move(callback)] {
        // With its canvas disabled first, this popup no longer counts in `isAnythingOpen` when the
        // callback runs.
        object()->get<Canvas>()->setEnabled(false);
        if (callback) callback();
    });
}

void PopupOpenClose::HandlePopup2() {
    close([] {});
}

void PopupOpenClose::close(std::function<void()> beforeHiding) {
    if (closing) return;
    setClosing(true);
    Tween::scale(object()->find("BG"), Vec2{0}, animationSeconds)
        .ease(Ease::InBack)
        .realTime()
        .onComplete(this, [this, beforeHiding = std::move(beforeHiding)] {
            // Runs while the object is still active, so the callback can use its components.
            beforeHiding();
            object()->setActive(false);
        });
}

void PopupOpenClose::setClosing(bool value) {
    closing = value;
    object()->get<CanvasGroup>()->interactable = !value;
}

} // namespace skillet
