/*
 * Turns an animation file into states with tracks and events, and computes a track's value at a
 * given time. Loading goes down from the set through each state and track to the keys, and each
 * level checks its own part, so that playback can rely on ordered, non-empty keys and on lengths
 * that cover them. References between states are checked last, when all the states are known.
 */
#include "engine/animation/AnimationSet.h"

#include "engine/content/Content.h"
#include "engine/content/Picture.h"

#include <algorithm>

namespace skillet {
namespace {

using Property = AnimationTrack::Property;

/// "0: 1; 0.5: 1.2", or a lone value that holds throughout.
std::vector<AnimationTrack::Key> parseKeys(std::string_view text, Property property,
                                           Content& content) {
    std::vector<AnimationTrack::Key> keys;
    for (const std::string_view entry : splitList(text, ';')) {
        const auto parts = splitList(entry, ':');
        if (parts.empty() || parts.size() > 2) throw ValueError("expected time: value");
        // An entry without a colon gets time 0. "0: 1; 0.5: 1.2" gives keys at 0 and 0.5, while
        // "1.2" gives a single key at 0.
        AnimationTrack::Key key{parts.size() == 2 ? parse<float>(parts.front()) : 0};
        if (property == Property::Picture)
            key.picture = content.get<Picture>(parts.back());
        else if (property == Property::Active)
            key.value = Vec2{parse<bool>(parts.back()) ? 1.f : 0.f};
        else
            key.value = parse<Vec2>(parts.back());
        // Equal times are allowed and make a jump: with "0: 1; 0.5: 2; 0.5: 5" the value runs
        // towards 2 and is 5 from 0.5 on.
        if (!keys.empty() && key.time < keys.back().time) throw ValueError("the times must ascend");
        keys.push_back(key);
    }
    // Both sample() and readState() take the first or last key without asking whether there is
    // one.
    if (keys.empty()) throw ValueError("a track needs a key");
    return keys;
}

AnimationTrack readTrack(const XmlNode& node, Content& content) {
    node.expect("track", {"path", "property", "ease", "keys"});
    AnimationTrack track{node.get<std::string>("path", "."), node.get<Property>("property")};
    // Visibility and pictures have no values in between, so an ease given for them is accepted but
    // not read.
    const bool discrete = track.property == Property::Active || track.property == Property::Picture;
    track.curve = discrete ? Ease::Step : node.get("ease", track.curve);
    track.keys = node.attribute("keys").read(
        [&](std::string_view text) { return parseKeys(text, track.property, content); });
    track.source = node.source;
    return track;
}

AnimationState readState(const XmlNode& node, Content& content) {
    node.expect("state", {"name", "trigger", "next", "length", "loop"});
    AnimationState state{node.get("name"), node.get<std::string>("trigger", ""),
                         node.get<std::string>("next", "")};
    for (const XmlNode& child : node.children) {
        if (child.name == "event") {
            child.expect("event", {"time", "call"});
            state.events.push_back({child.get<float>("time"), child.attribute("call")});
            state.length = std::max(state.length, state.events.back().time);
        } else {
            state.tracks.push_back(readTrack(child, content));
            // The keys ascend, so the last one is the latest. Keys up to 0.5 and an event at 0.8
            // make the length 0.8.
            state.length = std::max(state.length, state.tracks.back().keys.back().time);
        }
    }
    // A written length can only extend the state. If the content ends at 0.8, a length of 1 holds
    // the last pose for another 0.2, and 0.5 is refused.
    if (node.get("length", state.length) < state.length)
        node.attribute("length").fail("a key or an event lies beyond it");
    state.length = node.get("length", state.length);
    // A state without length cannot loop, because the animator wraps its time with a division by
    // the length.
    state.loop = node.get("loop", false) && state.length > 0;
    return state;
}

} // namespace

std::span<const std::string_view> enumNames(AnimationTrack::Property) {
    static constexpr std::string_view names[] = {"position", "offset", "scale",  "rotation",
                                                 "alpha",    "fill",   "active", "picture"};
    return names;
}

AnimationTrack::Key AnimationTrack::sample(float time) const {
    // Finds the first key later than the time. For keys at 0 and 0.5, time 0.25 blends the two
    // with the curve taken at 0.5. Before the first key and after the last, the nearest key holds.
    // The picture comes from the earlier key and is never blended. The divisor is above zero,
    // since the next key is strictly later than the one before it.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return keys.front();
    Key key = *(next - 1);
    if (next != keys.end())
        key.value = glm::mix(key.value, next->value,
                             ease(curve, (time - key.time) / (next->time - key.time)));
    return key;
}

// The pointer leads into the states vector, so it holds only while that vector is unchanged. Of
// two states with the same name, the first is found.
const AnimationState* AnimationSet::find(std::string_view state) const {
    const auto found = std::ranges::find(states, state, &AnimationState::name);
    return found == states.end() ? nullptr : &*found;
}

AnimationSet AnimationSet::load(Content& content, const std::string& path) {
    const XmlNode root = content.readXml("animations/" + path + ".xml");
    root.expect("animations", {"start"});
    AnimationSet set{{}, root.get<std::string>("start", "")};
    for (const XmlNode& node : root.children) set.states.push_back(readState(node, content));
    const auto requireState = [&set](const XmlAttribute* name) {
        if (name && !set.find(name->value)) name->fail("there is no such state");
    };
    requireState(root.find("start"));
    // A second pass, so that a state may name one that stands further down in the file.
    for (const XmlNode& node : root.children) requireState(node.find("next"));
    return set;
}

} // namespace skillet
