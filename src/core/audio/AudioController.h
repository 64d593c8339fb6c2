/// Plays a scene's sounds at the player's volumes. An effect plays on the object that makes it and
/// replaces what that object was playing; music has a source of its own. A name that its table
/// lacks plays nothing.
///
///     AudioController::play(Sound::OvenReady, object());
#pragma once

#include "core/audio/SoundsData.h"
#include "engine/Engine.h"

namespace skillet {

class AudioSource;

class AudioController : public Component {
public:
    /// The first controller of the running scene.
    static inline Ref<AudioController>& Instance = perRun<Ref<AudioController>>();

    // Shorthands for `Instance`, which do nothing when there is none.
    static void play(Sound name, SceneObject* source);
    /// From the customers' table.
    static void playCustomer(Sound name, SceneObject* source);
    static void stop(SceneObject* source);
    /// The button click. Without a source it plays on the controller's own object.
    static void click(SceneObject* source = nullptr);
    static void playMusic(Sound name);
    static void stopMusic();

    void PlaySfxSound(Sound name, SceneObject* source, bool isCustomerSound = false);
    void StopPlaySfx(SceneObject* source);
    /// The track that is already playing carries on.
    void PlayBgMusic(Sound name);
    void SetBgMusicLevel(int percent);

    void describe(Fields& fields) override;
    void check() const override;

    // In percent.
    int soundLevel = 0;
    int musicLevel = 0;
    /// The music's source. Content sets it, on an object that plays no effects.
    Ref<AudioSource> bgSource;

private:
    void onCreate() override;

    // NOLINTBEGIN(readability-identifier-naming): the scenes set these fields by name.
    // Unless content names others, the tables are "sfx", "customer" and "music".
    const SoundsData* sFX = nullptr;
    const SoundsData* customer = nullptr;
    const SoundsData* bG = nullptr;
    // NOLINTEND(readability-identifier-naming)
    const SoundsInfo* currentBgClip_ = nullptr;
};

} // namespace skillet
