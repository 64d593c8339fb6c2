/// A serving plate. Supplies, stoves and dressings build a dish on it. A tap hands a finished dish
/// to a customer who wants it, and two quick taps throw away one that nobody wants.
#pragma once

#include "level/AutoServer.h"
#include "stations/plates/PlateRules.h"

namespace skillet {

class CustomerController;

class PlateTapHandler : public Component, public Tappable, public AutoServer {
public:
    explicit PlateTapHandler(const PlateRules& rules) : rules_(rules) {}

    Course course() const { return courseOf(factoryID); }
    PlateStage stage() const { return stage_; }
    bool isEmpty() const { return stage_ == PlateStage::Empty; }
    bool readyToServe() const { return stage_ == PlateStage::Ready; }
    /// As customers order it: "MD1". Empty until the cooked item is there.
    const std::string& productCode() const { return code_; }

    /// Adds ingredients, which give the dish that stage, code and look.
    void add(const std::vector<int>& ids, PlateStage stage, std::string_view code,
             const Picture* look);
    /// A tap, without its gates.
    void PlaceServingPlate();
    void AutoServe() override;
    void MoveToTrash();

    void describe(Fields& fields) override;

protected:
    static constexpr float trashFlightSeconds = 0.3f;

    static Vec2 binPosition();

    /// Shows what the plate now holds.
    virtual void showDish(const Picture* look);
    /// Runs as the dish is thrown away, before the plate is emptied.
    virtual Routine showTrashing();
    /// The name of the order icon that the dish flies to.
    virtual std::string iconName() const { return code_; }

private:
    void onCreate() override;
    void onTap() override;

    /// Whether there is a finished dish, and anybody in the restaurant to offer it to.
    bool canOffer() const;
    /// False when no seated customer wants the dish.
    bool serve();
    void MoveDishToCustomer(CustomerController& customer);
    void countServedDish() const;
    void finishTips() const;
    void clear();
    void backToRest();

    const PlateRules& rules_;
    /// `MainBase` or `EntreeBase`.
    int factoryID = MainBase;
    const Picture* orignalMat = nullptr;
    Vec2 currentPosition{0};

    PlateStage stage_ = PlateStage::Empty;
    std::string code_;
    /// The ingredient ids, in the order in which they came.
    std::vector<int> deliveryItemsContent;
    DoubleTap trashTaps_;
    /// Counts the dishes thrown away, so that a plate which flies with them comes back after the
    /// last.
    int flights_ = 0;
};

} // namespace skillet
