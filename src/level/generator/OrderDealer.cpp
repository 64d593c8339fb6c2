/*
 * Turns a tier's list of sizes into order strings. dealOrders builds one deck per size and then
 * walks the customers in sequence, taking the next card of the matching deck for each item. Since
 * makeDeck counts the sizes in that same list, a deck has a card for each draw.
 */
#include "level/generator/OrderDealer.h"

#include "engine/Engine.h"

#include <algorithm>

namespace skillet {
namespace {

using Codes = std::vector<std::string>;

constexpr int shufflePasses = 5;

void Shuffle(Codes& codes) {
    for (int i = static_cast<int>(codes.size()) - 1; i > 0; --i)
        std::swap(codes[i], codes[Random::range(0, i)]);
}

int countItems(const StarData& tier, int size) {
    int count = 0;
    for (const CustomersOrder& customer : tier.CustomerOrder)
        count += static_cast<int>(std::ranges::count(customer.CustomerOrder, size));
    return count;
}

Codes makeDeck(const StarData& tier, int size, Codes pool) {
    const int count = countItems(tier, size);
    int sharers = static_cast<int>(pool.size());
    Codes deck;
    if (const SpawnPercent& forced = tier.FoodSpawn; forced.appliesTo(size)) {
        const std::string food(nameOf(forced.FoodName));
        const float share = static_cast<float>(forced.percent) / 100;
        // The share is cut to a whole number. Take 10 items, 25 percent forced, and a pool of 4
        // that includes the forced food: 2 cards are forced, the 3 other codes get 8 / 3 = 2 each,
        // and the last 2 are drawn at random.
        deck.assign(static_cast<std::size_t>(share * static_cast<float>(count)), food);
        if (const auto listed = std::ranges::find(pool, food); listed != pool.end())
            pool.erase(listed);
        --sharers;
    }
    const int rest = count - static_cast<int>(deck.size());
    // A size that the tier does not use, or that the forced food fills alone, may have an empty
    // pool.
    if (rest > 0 && pool.empty())
        throw ValueError(fmt::format("no item of {} parts can be ordered yet", size));

    // With no sharers the body does not run, so nothing is divided by zero.
    for (int i = 0; i < sharers; ++i) deck.insert(deck.end(), rest / sharers, pool[i]);
    while (std::ssize(deck) < count) deck.push_back(Random::pick(pool));
    for (int pass = 0; pass < shufflePasses; ++pass) Shuffle(deck);
    return deck;
}

} // namespace

std::vector<std::string> dealOrders(const StarData& tier, const OrderPools& pools) {
    std::array<Codes, sizeClasses> decks;
    for (int size = 1; size <= sizeClasses; ++size)
        decks.at(size - 1) = makeDeck(tier, size, pools.at(size - 1));

    std::array<std::size_t, sizeClasses> dealt{};
    std::vector<std::string> orders;
    for (const CustomersOrder& customer : tier.CustomerOrder) {
        std::string& order = orders.emplace_back();
        for (const int size : customer.CustomerOrder) {
            if (!order.empty()) order += ',';
            order += decks.at(size - 1).at(dealt.at(size - 1)++);
        }
    }
    return orders;
}

} // namespace skillet
