/// Shows a random tip in its object's text, and another every two seconds.
#pragma once

#include "engine/Engine.h"

namespace skillet {

class Text;

class LoadingScreenText : public Component {
public:
    void describe(Fields& fields) override;

private:
    void onCreate() override;
    void onFirstFrame() override { start(rotateTips()); }

    Routine rotateTips();

    Ref<Text> thisText;
};

} // namespace skillet
