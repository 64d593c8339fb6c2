/*
 * Loads a table of sounds from XML and searches it by name, entry by entry. The volume range is
 * checked while loading, so users of find need not check it.
 */
#include "core/audio/SoundsData.h"

#include "engine/audio/AudioSource.h"
#include "engine/content/Content.h"

#include <algorithm>

namespace skillet {

// The pointer leads into AllSounds, so it holds only while that vector is unchanged.
const SoundsInfo* SoundsData::find(Sound name) const {
    const auto found = std::ranges::find(AllSounds, name, &SoundsInfo::sName);
    return found == AllSounds.end() ? nullptr : &*found;
}

SoundsData SoundsData::load(Content& content, const std::string& name) {
    const XmlNode root = content.readXml("data/sounds/" + name + ".xml");
    root.expect("sounds", {});
    const auto findClip = [&](std::string_view path) { return content.get<AudioClip>(path); };
    SoundsData table;
    for (const XmlNode& entry : root.children) {
        entry.expect("sound", {"name", "clip", "volume", "loop"});
        // An entry without volume or loop plays at full volume and does not repeat.
        const float volume = entry.get("volume", 1.f);
        if (volume < 0 || volume > 1) entry.attribute("volume").fail("expected 0 to 1");
        // The values follow the field order of SoundsInfo, with loop before volume.
        table.AllSounds.push_back({entry.get<Sound>("name"), entry.attribute("clip").read(findClip),
                                   entry.get("loop", false), volume});
    }
    return table;
}

} // namespace skillet
