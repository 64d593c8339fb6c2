/// The one way from a plate, a cup or a side slot to a customer. A restaurant has one. It owns the
/// combo, the seats' combo effects and the flying dishes, so a station needs none of its own:
///
///     if (const Ref<CustomerController> customer = Serving::chooseCustomer("D"))
///         Serving::serveDrink(*customer, object()->worldPosition());
#pragma once

#include "engine/Engine.h"

namespace skillet {

class Combo;
class ComboEffect;
class CustomerController;
class DeliveryHandler;

class Serving : public Component {
public:
    /// Whether anybody is in the restaurant, seated or not.
    static bool hasCustomers();
    /// Of the seated customers who still want that code, the one who came first; else absent.
    /// Whoever has run out of patience is no longer seated.
    static Ref<CustomerController> chooseCustomer(std::string_view code);

    // Each of these offers the item, counts it for the combo and flies its picture from a point of
    // the world to the order bubble. The result is false when the bubble had no free icon for it;
    // the item is served all the same, and the station empties itself in either case.
    static bool serveDish(CustomerController& customer, std::string_view code,
                          std::vector<int> ingredientIds, Vec2 from);
    static bool serveDrink(CustomerController& customer, Vec2 from);
    static bool serveSide(CustomerController& customer, Vec2 from);

    void describe(Fields& fields) override;
    void check() const override;

private:
    static inline Ref<Serving>& instance = perRun<Ref<Serving>>();

    void onCreate() override { instance = this; }

    bool send(CustomerController& customer, std::string_view code, Vec2 from);

    Ref<Combo> combo;
    /// By seat.
    std::vector<Ref<ComboEffect>> comboEffects;
    std::vector<Ref<DeliveryHandler>> flights;
};

} // namespace skillet
