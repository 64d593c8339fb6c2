/// The bar in an order bubble. It turns from green to amber to red with its customer's mood.
#pragma once

#include "engine/Engine.h"

namespace skillet {

class Image;
struct Picture;

class PatienceMeter : public Component {
public:
    void show(float share);

    void describe(Fields& fields) override;

private:
    Ref<Image> fill;
    const Picture* calm = nullptr;
    const Picture* sad = nullptr;
    const Picture* angry = nullptr;
};

} // namespace skillet
