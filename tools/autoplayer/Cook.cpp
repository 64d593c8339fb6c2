#include "autoplayer/Cook.h"

#include "core/GameData.h"
#include "level/TargetHandler.h"
#include "stations/drinks/sides/SideOrderHandler.h"
#include "stations/main/CookingWareHandler.h"
#include "stations/main/IngredientTapHandler.h"
#include "stations/main/IngredientsCookHandler.h"
#include "stations/main/MainIngredientsHandler.h"
#include "stations/plates/DressingTapHandler.h"
#include "stations/plates/PlateTapHandler.h"

#include <algorithm>

namespace skillet {
namespace {

/// A cooked item is saved first of all once fewer taps than this remain before it burns.
constexpr float tapsToSaveAnItem = 7;

using Wishes = std::vector<std::string_view>;

Move tap(const Component* station) {
    return {station->object()};
}

Move tapIfUseful(const MainIngredientsHandler* supply) {
    return supply && supply->canAct() ? tap(supply) : Move{};
}

Move throwAway(const Component* holder) {
    if (!holder || TargetHandler::trash != TargetHandler::unset) return {};
    return {holder->object(), true};
}

bool isOnMenu(std::string_view letter) {
    return std::ranges::any_of(GameData::customersOrder, [letter](const std::string& order) {
        return order.find(letter) != std::string::npos;
    });
}

/// One course at one moment: which plate is meant for which wish, and the moves that follow.
class LinePlan {
public:
    LinePlan(const KitchenView& kitchen, const KitchenView::Line& line, const Wishes& wishes)
        : line_(line) {
        for (const auto& item : kitchen.doneItems(line))
            (item->isDishBurned() ? burned_ : cooked_).push_back(item);
        for (const auto& [stove, readyFor] : line.stoves)
            onStoves_ += stove->item() && !stove->item()->isDishBurned() ? 1 : 0;
        for (const std::string_view wish : wishes) {
            if (wish.starts_with(letterOf(line.course))) dishes_.push_back({wish});
        }
        sharePlates();
    }

    Move saveFromBurning(float seconds) const {
        if (cooked_.empty() || cooked_.front()->secondsUntilBurned() > seconds) return {};
        if (const Move move = plateItem()) return move;
        for (const Dish& dish : dishes_) {
            if (const Move move = dish.plate ? finish(dish) : Move{}) return move;
        }
        return {};
    }

    /// Puts an item on for a wish that nothing is cooking for yet.
    Move cookToOrder() const {
        const auto unplated = std::ranges::count(dishes_, nullptr, &Dish::plate);
        if (onStoves_ >= std::min(unplated, roomOnPlates())) return {};
        return tapIfUseful(line_.rawSupply);
    }

    /// The next step towards the first dish of that code.
    Move workOn(std::string_view wish) const {
        const auto dish = std::ranges::find(dishes_, wish, &Dish::code);
        if (dish == dishes_.end()) return {};
        return dish->plate ? finish(*dish) : plateItem();
    }

    /// Never more than the plates can take, so that nothing has to burn.
    Move cookAhead() const {
        if (!isOnMenu(letterOf(line_.course))) return {};
        if (const Move move = burned_.empty() ? Move{} : throwAway(burned_.front())) return move;
        if (const Move move = onStoves_ < roomOnPlates() ? tapIfUseful(line_.rawSupply) : Move{})
            return move;
        if (const Move move = plateItem()) return move;
        return tapIfUseful(line_.baseSupply);
    }

private:
    struct Dish {
        std::string_view code;
        const PlateTapHandler* plate = nullptr;
    };

    /// The plates that have got furthest choose first, since they suit the fewest wishes.
    void sharePlates() {
        std::vector<const PlateTapHandler*> filled;
        for (const PlateTapHandler* plate : line_.plates) {
            if (!plate->object()->isActiveInScene()) continue;
            if (plate->productCode().empty())
                ++freePlates_;
            else
                filled.push_back(plate);
        }
        std::ranges::stable_sort(filled, std::greater{}, [](const PlateTapHandler* plate) {
            return plate->productCode().size();
        });
        for (const PlateTapHandler* plate : filled) {
            const auto dish = std::ranges::find_if(dishes_, [&](const Dish& each) {
                return !each.plate && line_.leadsTo(plate->productCode(), each.code);
            });
            if (dish != dishes_.end())
                dish->plate = plate;
            else if (plate->productCode() != letterOf(line_.course))
                unwanted_ = plate;
        }
    }

    /// A plate whose dish is about to be served counts too, but only one where nothing may burn.
    std::ptrdiff_t roomOnPlates() const {
        const auto soonFree = std::ranges::count_if(dishes_, &Dish::plate);
        const bool mayBurn = TargetHandler::burn == TargetHandler::unset;
        return freePlates_ + (mayBurn ? soonFree : std::min<std::ptrdiff_t>(soonFree, 1));
    }

    Move plateItem() const {
        if (cooked_.empty()) return {};
        if (cooked_.front()->object()->get<IngredientTapHandler>()->GetEmptyPlate())
            return tap(cooked_.front());
        return freePlates_ > 0 ? tapIfUseful(line_.baseSupply) : throwAway(unwanted_);
    }

    Move finish(const Dish& dish) const {
        if (!dish.plate->readyToServe()) return tapIfUseful(line_.baseSupply);
        if (dish.plate->productCode() == dish.code) return tap(dish.plate);
        Move detour;
        for (const DressingTapHandler* dressing : line_.dressings) {
            if (!dressing->isOpen() || !brings(*dressing, dish)) continue;
            // A dressing lands on the first plate that takes it, which may be another one.
            const PlateTapHandler* hit = dressing->GetActivePlateForDressing();
            const auto other = std::ranges::find(dishes_, hit, &Dish::plate);
            if (hit->productCode() == dish.plate->productCode()) return tap(dressing);
            if (other != dishes_.end() && brings(*dressing, *other)) return tap(dressing);
            // The other dish is finished and served first; one that nobody wants can be spoilt.
            const bool isAhead = other != dishes_.end() &&
                                 hit->productCode().size() > dish.plate->productCode().size();
            if (!detour) detour = isAhead ? finish(*other) : tap(dressing);
        }
        return detour;
    }

    bool brings(const DressingTapHandler& dressing, const Dish& dish) const {
        const std::string next = dressing.dressed(dish.plate->productCode());
        return !next.empty() && line_.leadsTo(next, dish.code);
    }

    const KitchenView::Line& line_;
    std::vector<Dish> dishes_;
    std::vector<const IngredientsCookHandler*> cooked_;
    std::vector<const IngredientsCookHandler*> burned_;
    /// A dressed dish whose customer has gone.
    const PlateTapHandler* unwanted_ = nullptr;
    std::ptrdiff_t onStoves_ = 0;
    std::ptrdiff_t freePlates_ = 0;
};

/// Only an idle cooker, because a tap would start a running batch over.
Move cookSides(const KitchenView& kitchen) {
    const SideOrderHandler* cooker = kitchen.sideCooker;
    const bool useful = cooker && cooker->isRunning() && cooker->isIdle() && cooker->canPlace();
    return useful && isOnMenu("S") ? tap(cooker) : Move{};
}

} // namespace

Move chooseMove(const KitchenView& kitchen, float tapSeconds) {
    const Wishes wishes = kitchen.wishes();
    const std::array<LinePlan, 2> plans{
        {{kitchen, kitchen.lines.front(), wishes}, {kitchen, kitchen.lines.back(), wishes}}};

    Move move;
    const auto consider = [&](const auto& find) {
        for (const LinePlan& plan : plans) move = move ? move : find(plan);
    };
    consider(
        [&](const LinePlan& plan) { return plan.saveFromBurning(tapsToSaveAnItem * tapSeconds); });
    consider([](const LinePlan& plan) { return plan.cookToOrder(); });
    if (!move && std::ranges::count(wishes, "S") > kitchen.readySides()) move = cookSides(kitchen);
    for (const std::string_view wish : wishes) {
        if (!move) move = {kitchen.ready(wish)};
        consider([wish](const LinePlan& plan) { return plan.workOn(wish); });
    }
    consider([](const LinePlan& plan) { return plan.cookAhead(); });
    return move ? move : cookSides(kitchen);
}

} // namespace skillet
