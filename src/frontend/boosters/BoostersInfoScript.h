/// The small popup that explains one booster. It destroys itself once it has closed.
#pragma once

#include "engine/Engine.h"

namespace skillet {

class Image;
class Text;
struct Picture;

class BoostersInfoScript : public Component {
public:
    /// 0 burn-proof, 1 fast cook, 2 double credit, 3 candy, 4 cupcake, 5 auto-serve.
    void ShowBoosterInfo(int boosterId);
    void OkButtonPressed();

    void describe(Fields& fields) override;
    void check() const override;

private:
    Ref<Text> BoosterInfoText;
    Ref<Image> BoosterImage;
    std::vector<const Picture*> boostersSprites;
};

} // namespace skillet
