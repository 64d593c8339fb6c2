#include "tutorials/Spotlight.h"

#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"

#include <algorithm>

namespace skillet {
namespace {

/// Above every popup, so that none can cover the control, and below this overlay.
constexpr int litOrder = 1990;

// Of the hole's picture, in its own pixels.
constexpr float clearDiameter = 174;
constexpr float softEdge = 41;

// In interface units.
constexpr float holePadding = 12;
constexpr float largestRoundHole = 150;
constexpr float handReach = 125;
constexpr float messageGap = 50;
constexpr float screenMargin = 24;

/// Where the fingertip rests, as a share of the control's size from its middle.
constexpr Vec2 fingertip{0.16f, -0.2f};
/// The same on the message, where it must not hide the words.
constexpr Vec2 fingertipOnMessage{0.4f, -0.36f};

/// In the object's own space: where it takes taps, or else what it shows.
Rect extentOf(const SceneObject& object) {
    if (const auto area = object.get<TapArea>()) return Rect::around(area->offset, area->size);
    const auto image = object.get<Image>();
    return image && object.rect().isEmpty() ? image->area(object.rect()) : object.rect();
}

} // namespace

void Spotlight::describe(Fields& fields) {
    REQUIRED(hole);
    REQUIRED(hand);
    REQUIRED(messageBox);
    REQUIRED(messageText);
}

void Spotlight::block() {
    hide();
    object()->setActive(true);
}

void Spotlight::shineOn(SceneObject* target, std::string_view message) {
    block();
    control = target;
    if (control) controlsOwnOrder = control->order;
    if (control && control->getInParents<Canvas>()) control->order = litOrder;
    messageText->text = message;
    hole->setActive(true);
    hand->setActive(true);
    messageBox->setActive(!message.empty());
    onLateUpdate();
}

void Spotlight::hide() {
    if (control) control->order = controlsOwnOrder;
    control = alsoLit = {};
    pointsAtMessage = false;
    for (const auto& part : {hole, hand, messageBox}) part->setActive(false);
    object()->setActive(false);
}

void Spotlight::setDimming(float share) {
    hole->get<CanvasGroup>()->alpha = share;
}

bool Spotlight::isMessageFullSize() const {
    constexpr float tolerance = 1e-4f;
    return messageBox->isActiveInScene() && std::abs(messageBox->scale.x - 1) < tolerance;
}

bool Spotlight::letsTapsThrough() const {
    const Panel* shade = object()->get<Panel>();
    return !shade || !shade->blocksTaps;
}

Ref<SceneObject> Spotlight::thingToTap() {
    for (const auto& light : Scene::findComponents<Spotlight>()) {
        if (!light->hand->isActiveInScene()) continue;
        if (!light->control || light->pointsAtMessage) return light->messageBox;
        return light->hole->get<Button>() ? light->hole : light->control;
    }
    return {};
}

void Spotlight::onLateUpdate() {
    if (!control) {
        // Out of sight, the hole leaves the whole screen to the shade beside it.
        hole->position = {object()->rect().min.x - hole->size.x, 0};
        messageBox->position = {0, 0};
        placeHandOnMessage();
        return;
    }
    const Rect own = boundsOf(*control);
    const Rect other = alsoLit ? boundsOf(*alsoLit) : own;
    const Rect lit{glm::min(own.min, other.min), glm::max(own.max, other.max)};
    placeHole(lit);
    placeMessage(lit);
    if (pointsAtMessage)
        placeHandOnMessage();
    else
        placeHand(own);
}

Rect Spotlight::boundsOf(const SceneObject& thing) const {
    return (object()->worldTransform().inverse() * thing.worldTransform()).bounds(extentOf(thing));
}

void Spotlight::placeHandOnMessage() {
    hand->position = messageBox->position + messageBox->size * fingertipOnMessage;
    hand->scale = {1, 1};
}

void Spotlight::placeHole(const Rect& lit) {
    const Vec2 clear = lit.size() + 2 * holePadding;
    const float cornerScale = std::min({clear.x, clear.y, largestRoundHole}) / clearDiameter;
    // Whole pixels, or a seam would show between the hole and the shades around it.
    const Transform toWorld = object()->worldTransform();
    const float pixel = 1 / (Screen::worldToScreen(toWorld.apply({1, 0})).x -
                             Screen::worldToScreen(toWorld.origin).x);
    hole->position = glm::round(lit.centre() / pixel) * pixel;
    hole->size = glm::round((clear / 2.f + softEdge * cornerScale) / pixel) * 2.f * pixel;
    hole->get<Image>()->sliceScale = cornerScale;
}

void Spotlight::placeHand(const Rect& lit) {
    // It comes from the lower right, unless the screen ends there.
    const Rect screen = object()->rect();
    const Vec2 mirror{lit.centre().x + handReach > screen.max.x ? -1 : 1,
                      lit.centre().y - handReach < screen.min.y ? -1 : 1};
    hand->scale = mirror;
    hand->position = lit.centre() + lit.size() * fingertip * mirror;
}

void Spotlight::placeMessage(const Rect& lit) {
    const Vec2 half = messageBox->size / 2.f;
    const bool handIsAbove = lit.centre().y - handReach < object()->rect().min.y;
    const float above = lit.max.y + (handIsAbove ? handReach : messageGap) + half.y;
    const float below = lit.min.y - handReach - half.y;
    const Vec2 room = object()->rect().max - half - screenMargin;
    Vec2 place{lit.centre().x, above <= room.y ? above : below};
    if (messageSpot)
        place = object()->worldTransform().inverse().apply(messageSpot->worldPosition());
    messageBox->position = glm::clamp(place, -room, room);
}

} // namespace skillet
