/// A scroll view whose scrollbar knob keeps one length, however long the content is.
#pragma once

#include "engine/ui/ScrollView.h"

namespace skillet {

// NOLINTNEXTLINE(readability-identifier-naming): the scenes know the component by this name.
class ScrollRect_fix : public ScrollView {
public:
    static constexpr float knobShare = 0.97f;

    ScrollRect_fix() { handleSize = knobShare; }
};

} // namespace skillet
