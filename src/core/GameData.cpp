/*
 * Loads the restaurants into unlock order, checks that the list is complete, and copies the prices
 * and times that match the player's upgrades into the static fields. `restaurantAt` reads the
 * instance's list, or the shipped one while there is no instance, and the lookups build on it. The
 * first instance fills its list, gathers the item unlocks and stays across scenes. Numbers and
 * positions are both plain ints, so convert with `positionOf` before indexing by position.
 */
#include "core/GameData.h"

#include "core/SharedPreferences.h"

#include <algorithm>

namespace skillet {
namespace {

using enum itemNameInCode;

// Indexed by number, not by position: the first restaurant to open is number 6, "The Baker’s
// Table".
constexpr std::array<std::string_view, GameData::restaurantNumbers> displayNames{
    "Burger Bros",  "Cakeflix",          "Caspian Sea Food", "Twin Pizzeria", "Bash's Burger",
    "Spicy Dragon", "The Baker’s Table", "Sundae Funday",    "Moscow eats"};

/// The restaurants of data/restaurants, by position.
struct RestaurantChain {
    std::vector<const MegaGameData*> byPosition;

    static RestaurantChain load(Content& content, const std::string& folder) {
        std::vector<const MegaGameData*> found(GameData::restaurantPositions);
        for (const std::string& name : content.list(folder, "/restaurant.xml")) {
            const auto* data = content.get<MegaGameData>(name);
            const int number = data->restaurantMegaData.restaurantNumber;
            // `exchange` returns what the slot held before, so a non-null result means that two
            // folders share a number. A number outside the unlock order has position -1, which
            // `at` rejects with `std::out_of_range`.
            if (std::exchange(found.at(GameData::positionOf(number)), data))
                throw ContentError(fmt::format("{}/{}: a second restaurant number {}",
                                               content.pathOf(folder), name, number));
        }
        // Guarantees that no slot is left null, which `restaurantAt` relies on when it
        // dereferences one.
        for (const int number : GameData::restaurantUnlockOrder) {
            if (!found.at(GameData::positionOf(number)))
                throw ContentError(fmt::format("{}: there is no restaurant number {}",
                                               content.pathOf(folder), number));
        }
        return {found};
    }
};

const std::vector<const MegaGameData*>& shippedRestaurants() {
    return content().get<RestaurantChain>("data/restaurants")->byPosition;
}

/// One value that follows an item's upgrade level, in the restaurants at positions `first` to
/// `last`.
template <class Value> struct Lookup {
    // Both ends of the range are inclusive, and the defaults cover every position.
    itemNameInCode code;
    Value& field;
    int first = 0;
    int last = GameData::restaurantPositions - 1;
};

/// Stops at the first item that it cannot look up.
template <class Value>
void lookUp(int position, const std::vector<KitchenUpgradeInfo>& items, UpgradeEffect type,
            std::initializer_list<Lookup<Value>> lookups) {
    for (const auto& [code, field, first, last] : lookups) {
        // Outside its range a field keeps its value, and the same code may be listed twice: with
        // {0, 0} and {3}, MD3 is read at position 0 and from 3 to 7, but not at 1 or 2.
        if (position < first || position > last) continue;
        const KitchenUpgradeInfo* item = findUpgrade(items, code);
        const UpgradeEffectInGame* effect = item ? item->effect(type) : nullptr;
        const int level = GameData::upgradeLevel(code, position);
        // A missing item and a missing effect both end up as a null `effect`. The level comes from
        // the save, so it is checked before it is used as an index.
        if (!effect || level < 0 || level > maxUpgradeLevel) {
            Log::error("The restaurant at position {} has no {} for {} at upgrade level {}",
                       position, nameOf(type), nameOf(code), level);
            // Fields earlier in the list are already updated and later ones keep their old values,
            // so the order of the list matters on failure.
            return;
        }
        field = static_cast<Value>(effect->Levels.at(level));
    }
}

} // namespace

const Restaurant& GameData::restaurant(int number) {
    // An unknown number becomes position -1, and the bounds check in `restaurantAt` throws.
    return restaurantAt(positionOf(number));
}

const Restaurant& GameData::restaurantAt(int position) {
    const auto& all = instance ? instance->RestaurantDatas : shippedRestaurants();
    return all.at(position)->restaurantMegaData;
}

int GameData::upgradeLevel(itemNameInCode code, int position) {
    return prefs().getInt(SharedPreferences::kitchenUpgrade(code, position));
}

int GameData::countOpenLevels(int restaurant, int levels) {
    int open = 0;
    for (int level = 0; level < levels; ++level) {
        if (prefs().getInt(SharedPreferences::levelState(restaurant, level)) >= 0) ++open;
    }
    return open;
}

// Position 2, for example, reads M, MD1, MD2, D, A, AD1, AD2 and S. The fields for MD3, MD4, AD3
// and IM still hold what an earlier call left, so use only the prices of items that the restaurant
// has.
void GameData::GetProductPrice(int position) {
    // clang-format off
    lookUp<int>(position, restaurantAt(position).kitchenUpgrades.Ingredients, UpgradeEffect::price, {
        {M,   MainProductPrice},
        {MD1, MainD1ProductPrice},
        {MD2, MainD2ProductPrice},
        {D,   DrinkProductPrice},
        {MD4, MainD4ProductPrice, 0, 0},
        {MD3, MainD3ProductPrice, 0, 0},
        {A,   AptzProductPrice,   1},
        {AD1, AptzD1ProductPrice, 1},
        {AD2, AptzD2ProductPrice, 1},
        {S,   SideProductPrice,   2},
        {MD3, MainD3ProductPrice, 3},
        {AD3, AptzD3ProductPrice, 3},
        {IM,  MainIProductPrice,  4},
    });
    // clang-format on
}

// Position 0 reads only MB and DM; AB joins from position 1 and SM from position 2.
void GameData::GetCookingTime(int position) {
    // clang-format off
    lookUp<float>(position, restaurantAt(position).kitchenUpgrades.Machines, UpgradeEffect::workTime, {
        {MB, MainPreprTime},
        {AB, AptzrPrepTime, 1},
        {SM, SidePreprTime, 2},
        {DM, DrinkPrepTime},
    });
    // clang-format on
}

void GameData::SetValuesAtStart() {
    GetProductPrice(0);
    GetCookingTime(0);
}

void GameData::describe(Fields& fields) {
    FIELD(RestaurantDatas);
}

void GameData::check() const {
    // An empty list is valid, because `onCreate` fills it with the shipped restaurants.
    if (RestaurantDatas.empty()) return;
    const auto isNumbered = [](const MegaGameData* data, int number) {
        return data && data->restaurantMegaData.restaurantNumber == number;
    };
    // Compares lengths as well as numbers, so a short list, a null entry and a swapped pair all
    // fail.
    if (!std::ranges::equal(RestaurantDatas, restaurantUnlockOrder, isNumbered))
        throw ValueError("RestaurantDatas must list every restaurant in unlock order");
}

void GameData::onCreate() {
    if (instance) {
        Log::error("Detected instance");
        object()->destroy();
    } else {
        instance = this;
        Scene::keepAcrossScenes(object());
        if (RestaurantDatas.empty()) RestaurantDatas = shippedRestaurants();
        // Runs after the list is filled, so that the unlock data ends up in the same order, by
        // position.
        for (const MegaGameData* data : RestaurantDatas) {
            ItemsUnlockHelper.RestaurantItemUnlockData.push_back(
                data->restaurantMegaData.itemUnlocks);
        }
    }
    // Needs a filled list, since it reads position 0. It also runs for a duplicate that is being
    // destroyed, so creating one sets the prices and times back to those of the first restaurant.
    SetValuesAtStart();
}

void GameData::onFirstFrame() {
    // Goes by number and so includes 3, which has no position. Names already in the save are
    // overwritten.
    for (int number = 0; number < restaurantNumbers; ++number) {
        prefs().setString(SharedPreferences::restaurantName.at(number), displayNames.at(number));
    }
}

} // namespace skillet
