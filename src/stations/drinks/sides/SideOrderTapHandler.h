/// A serving slot of a side cooker. The cooker takes it from empty through preparing to serveable,
/// and a serve empties it again.
#pragma once

#include "stations/drinks/sides/SideDish.h"
#include "stations/drinks/sides/SideOrderRules.h"

namespace skillet {

struct Picture;

class SideOrderTapHandler : public SideDish {
public:
    explicit SideOrderTapHandler(const SideSlotRules& row) : rules(row) {}

    bool isSideEmpty() const { return state == State::Empty; }
    bool isPreparing() const { return state == State::Preparing; }
    bool isServeable() const override { return state == State::Serveable; }

    // For the cooker.
    void prepare() { state = State::Preparing; }
    void present(const Picture* dish);

    void describe(Fields& fields) override;
    void check() const override;

private:
    enum class State { Empty, Preparing, Serveable };

    void onCreate() override;
    void vacate() override;

    const SideSlotRules& rules;
    const Picture* emptySide = nullptr;

    State state = State::Empty;
};

} // namespace skillet
