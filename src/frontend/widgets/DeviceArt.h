/// Art that exists once for each shape of screen.
#pragma once

#include "core/GameTimeManager.h"

namespace skillet {

/// Shows the one of the three that suits the device, and hides the others.
inline void showForDevice(SceneObject* tablet, SceneObject* phone, SceneObject* widePhone) {
    const bool isPhone = GameTimeManager::device == DeviceClass::iphone;
    tablet->setActive(GameTimeManager::isTablet());
    phone->setActive(isPhone);
    widePhone->setActive(!isPhone && !GameTimeManager::isTablet());
}

} // namespace skillet
