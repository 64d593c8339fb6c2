/// Lines its object's active children up by their sizes, every frame: in a column, in a row, or in
/// rows of `columns` each. The object takes the size of the whole, on each axis that it does not
/// stretch along.
#pragma once

#include "engine/scene/Component.h"
#include "platform/Geometry.h"

namespace skillet {

class Layout : public Component {
public:
    /// Children per row; 0 puts them all into one.
    int columns = 1;
    Vec2 spacing{0};
    Vec2 padding{0};

    void arrange();
    void describe(Fields& fields) override;

private:
    void onLateUpdate() override { arrange(); }
};

} // namespace skillet
