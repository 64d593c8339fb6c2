/*
 * PlaySOund switches the object's AudioSource on, and disabling the component switches it off,
 * which readies it for the next showing.
 */
#include "core/audio/CollectionSound.h"

#include "engine/audio/AudioSource.h"

namespace skillet {

void CollectionSound::PlaySOund() {
    object()->get<AudioSource>()->setEnabled(true);
}

void CollectionSound::describe(Fields& fields) {
    OPERATION(PlaySOund);
}

void CollectionSound::check() const {
    if (!object()->get<AudioSource>()) throw ValueError("needs an AudioSource on its object");
}

void CollectionSound::onDisable() {
    object()->get<AudioSource>()->setEnabled(false);
}

} // namespace skillet
