/// A plate whose dish is a child object, copied from the template named by its code and drawn in
/// place of the plate. A dish that is served, replaced or thrown away leaves the plate at once, so
/// nothing can reach it a second time.
#pragma once

#include "stations/plates/PlateTapHandler.h"

namespace skillet {

/// Names the dish that such a template shows.
class ProductManager : public Component {
public:
    std::string ProductName;

    void describe(Fields& fields) override { REQUIRED(ProductName); }
};

class ModelPlate : public PlateTapHandler {
public:
    explicit ModelPlate(const PlateRules& rules)
        : PlateTapHandler(rules), restaurant_(rules.restaurant) {}

    /// After a moment, in which the player sees the dish.
    void AutoServe() override { start(AutoServeOne()); }

    void describe(Fields& fields) override;

private:
    void showDish(const Picture* look) override;
    Routine showTrashing() override;
    std::string iconName() const override;

    Routine AutoServeOne();
    /// Absent when the plate was empty.
    Ref<SceneObject> liftDish();
    /// Absent while every carrier is on its way.
    Ref<SceneObject> freeCarrier() const;

    int restaurant_;
    /// Take dishes to the bin, one each, so that a dish thrown after another does not stop it on
    /// its way. They are there from the start, which a bin needs in order to track them, and every
    /// plate of the kitchen may share them.
    std::vector<Ref<SceneObject>> carriers;
};

} // namespace skillet
