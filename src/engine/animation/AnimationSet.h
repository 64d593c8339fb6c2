/// animations/PATH.xml: the states that an `Animator` can play. docs/content.md describes the
/// format.
#pragma once

#include "engine/content/XmlNode.h"
#include "engine/tween/Ease.h"

namespace skillet {

class Content;
struct Picture;

struct AnimationTrack {
    enum class Property { Position, Offset, Scale, Rotation, Alpha, Fill, Active, Picture };
    struct Key {
        float time = 0;
        Vec2 value{0}; ///< one number stands in both places
        const skillet::Picture* picture = nullptr;
    };

    std::string path;
    Property property = Property::Offset;
    Ease curve = Ease::InOutSine;
    std::vector<Key> keys;
    SourceLine source;

    Key sample(float time) const;
};
std::span<const std::string_view> enumNames(AnimationTrack::Property);

struct AnimationState {
    struct Event {
        float time = 0;
        XmlAttribute call;
    };

    std::string name;
    std::string trigger; ///< enters this state from any other
    std::string next;    ///< follows when this one ends
    float length = 0;
    bool loop = false;
    std::vector<AnimationTrack> tracks;
    std::vector<Event> events;
};

struct AnimationSet {
    std::vector<AnimationState> states;
    std::string start; ///< may be empty

    const AnimationState* find(std::string_view state) const;

    static AnimationSet load(Content& content, const std::string& path);
};

} // namespace skillet
