/*
 * An entity and its handles share one counted record, which the last of them to go deletes.
 */
#include "engine/scene/Ref.h"

#include <stdexcept>

namespace skillet {

// The entity itself is the first holder.
Entity::Entity() : life_(new Life{this, 1}) {}

Entity::~Entity() {
    life_->entity = nullptr;
    if (--life_->holders == 0) delete life_;
}

EntityHandle::~EntityHandle() {
    if (life_ && --life_->holders == 0) delete life_;
}

void throwAbsentReference() {
    throw std::logic_error("used an object or component that is missing or destroyed");
}

} // namespace skillet
