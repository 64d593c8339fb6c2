/*
 * Works out which codes of one size may be ordered at a given level. pool takes the menu's list,
 * cuts it to its first entries and then applies the restaurant's filters, which remove codes until
 * their level is reached. filtersOf supplies these: a fixed table for the first restaurant, and
 * for the others one built from the unlock levels in GameData.
 */
#include "level/generator/ReachedItems.h"

#include "core/GameData.h"

#include <algorithm>
#include <limits>

namespace skillet {
namespace {

constexpr std::size_t maxPoolSize = 10;
// An unlock level beyond any real one, so the filter stays in force.
constexpr int never = std::numeric_limits<int>::max();

enum class Match { Exactly, Containing, StartingWith };

/// Codes that stay out of the pool of one size until a level is reached.
struct Filter {
    // The first level that allows the codes: with 6 here, level 5 drops them and level 6 keeps
    // them.
    int untilLevel;
    int size;
    Match match;
    std::string_view text;
};

std::vector<Filter> firstRestaurantFilters() {
    using enum Match;
    // clang-format off
    return {
        {never,                     1, Exactly,    "S"},
        {GameData::res6D3UnlockLvl, 2, Containing, "D3"},
        {GameData::res6D3UnlockLvl, 3, Containing, "D3"},
        {GameData::res6D2UnlockLvl, 3, Containing, "D2"},
        {GameData::res6D4UnlockLvl, 3, Containing, "D4"},
    };
    // clang-format on
}

std::vector<Filter> filtersOf(int restaurant) {
    if (restaurant == GameData::FirstRestaurantIndex) return firstRestaurantFilters();

    constexpr int firstPositionWithSides = 2;
    // The unlock tables are indexed by the restaurant's number, but sides depend on its position:
    // at positions 0 and 1 they stay locked.
    const bool sellsSides = GameData::positionOf(restaurant) >= firstPositionWithSides;
    const int side = sellsSides ? GameData::SideOrderUnlockLevel.at(restaurant) : never;
    const int entree = GameData::AunlockLevel.at(restaurant);
    // A combined code such as MD1D2 does not contain the text MD2, so the table lists it by its
    // full name. MD1D2D3 stands under both md2 and md3 and so waits for the later of the two.
    const int md2 = GameData::MD2unlockLevel.at(restaurant);
    const int md3 = GameData::MD3unlockLevel.at(restaurant);
    const int ad1 = GameData::AD1unlockLevel.at(restaurant);
    const int ad2 = GameData::AD2unlockLevel.at(restaurant);
    const int ad3 = GameData::AD3unlockLevel.at(restaurant);
    using enum Match;
    // clang-format off
    return {
        {side,   1, Exactly,      "S"},
        {entree, 1, Exactly,      "A"},
        {entree, 2, StartingWith, "A"},   {entree, 3, StartingWith, "A"},  {entree, 4, StartingWith, "A"},
        {md2,    2, Containing,   "MD2"}, {md2,    3, Exactly,  "MD1D2"},  {md2,    4, Exactly, "MD1D2D3"},
        {md3,    2, Containing,   "MD3"}, {md3,    3, Exactly,  "MD1D3"},  {md3,    4, Exactly, "MD1D2D3"},
                                          {md3,    3, Exactly,  "MD2D3"},
        {ad1,    2, Containing,   "AD1"}, {ad1,    3, Containing, "AD1"},  {ad1,    4, Containing,  "AD1"},
        {ad2,    2, Containing,   "AD2"}, {ad2,    3, Exactly,  "AD1D2"},  {ad2,    4, Exactly, "AD1D2D3"},
        {ad3,    2, Containing,   "AD3"}, {ad3,    3, Exactly,  "AD1D3"},  {ad3,    4, Exactly, "AD1D2D3"},
                                          {ad3,    3, Exactly,  "AD2D3"},
    };
    // clang-format on
}

void apply(const Filter& filter, std::vector<std::string>& codes) {
    if (filter.match == Match::Exactly) {
        // The code may be missing, because an earlier filter took it or the menu lacks it.
        const auto first = std::ranges::find(codes, filter.text);
        if (first != codes.end()) codes.erase(first);
        return;
    }
    std::erase_if(codes, [&](const std::string& code) {
        const std::size_t at = code.find(filter.text);
        return filter.match == Match::StartingWith ? at == 0 : at != std::string::npos;
    });
}

} // namespace

std::vector<std::string> ReachedItems::pool(const Restaurant& menu, int size) const {
    std::vector<std::string> codes = menu.pool(size);
    // The cut comes before the filters, so a locked code among the first 10 is not replaced by the
    // eleventh.
    codes.resize(std::min(codes.size(), maxPoolSize));
    for (const Filter& filter : filtersOf(restaurant)) {
        if (filter.size == size && level < filter.untilLevel) apply(filter, codes);
    }
    return codes;
}

} // namespace skillet
