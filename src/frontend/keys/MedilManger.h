/// Remembers whether the chosen level is new, a replay for its missing key, or one that has given
/// its key already. The first instance outlives scenes. It also ends the very first launch.
#pragma once

#include "engine/Engine.h"

namespace skillet {

class MedilManger : public Component {
public:
    static inline Ref<MedilManger>& instace = perRun<Ref<MedilManger>>();

    /// Sets the two flags for that global level.
    void checkIfCurrentLevelIsPlayedAndNoMedil(int level);
    /// For developers: makes `tesst` the highest unlocked level.
    void test();

    void describe(Fields& fields) override;

    bool RePlayMedelLevel = false;
    bool Is_newLevel = false;
    int tesst = 0;

private:
    void onCreate() override;
    void onFirstFrame() override;
};

} // namespace skillet
