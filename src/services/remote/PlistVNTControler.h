/// Fetches the remote configuration once, as it is created: an index, and then the file that the
/// index names for this game. Its switches go into the preferences, all or none. A failed download
/// gives fall-back values; a file that cannot be read leaves those of earlier runs.
#pragma once

#include "core/SavedKey.h"
#include "engine/Engine.h"
#include "services/remote/PlistDataBinary.h"

namespace skillet {

class PlistVNTControler : public Component {
public:
    static inline Ref<PlistVNTControler>& instance = perRun<Ref<PlistVNTControler>>();
    /// Set once the switches have been written in this run.
    static inline bool& plistdownloaded = perRun(false);

    /// The feedback form.
    std::string emailPageLink;

private:
    void onCreate() override;

    Routine GetVntUrlData(std::string url);
    Routine GetInfoPlistData(std::string url);
    void SetInfoData(const PlistDataBinary::Entries& info);
    void SetDefaultValues();
    using SwitchValues = std::vector<std::pair<SavedKey, PreferenceValue>>;
    static void SetPrefValues(const SwitchValues& values);
};

} // namespace skillet
