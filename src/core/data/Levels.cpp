/*
 * Parses a text table of levels in which each line is one tier and three lines in a row make a
 * level. parseLevels walks the lines and checks their numbering, while a Row hands the cells of a
 * line one by one to small readers, which throw ValueError for text they cannot accept. Several
 * readers fill the same StarData, and readCustomers relies on the limit that readLimit has stored.
 */
#include "core/data/Levels.h"

#include "engine/content/XmlNode.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

namespace skillet {
namespace {

// The order is that in which parseLevels and then readTier take the cells. A new column needs a
// name here and a call at the same place there.
constexpr std::array<std::string_view, 10> columnNames{"level",  "tier",      "key", "target",
                                                       "limit",  "condition", "gap", "patience",
                                                       "forced", "customers"};
constexpr std::size_t minCustomers = 3;
constexpr std::size_t maxItemsPerCustomer = 3;
constexpr int maxAmount = 100'000;

// Both bounds are allowed. Equal bounds demand one exact value, which is how parseLevels checks
// the numbering.
int numberIn(std::string_view text, int low, int high) {
    const int number = parse<int>(text);
    if (number >= low && number <= high) return number;
    throw ValueError(low == high ? fmt::format("expected {}", low)
                                 : fmt::format("expected {} to {}", low, high));
}

int amount(std::string_view text) {
    return numberIn(text, 1, maxAmount);
}

/// "40 coins"
std::pair<int, std::string_view> amountWithUnit(std::string_view text) {
    // "40 coins" gives 40 and "coins". The unit is a view, so it must not outlive the cell's text.
    const auto words = splitWords(text);
    if (words.size() != 2) throw ValueError("expected an amount and its unit");
    return {amount(words[0]), words[1]};
}

void readTarget(std::string_view text, StarData& tier) {
    const auto [count, unit] = amountWithUnit(text);
    tier.objective = count;
    tier.objectiveType = parse<ObjectiveType>(unit);
}

void readLimit(std::string_view text, StarData& tier) {
    // The position becomes the LimitType, so "seconds" at 0 means LimitType::time.
    static constexpr std::string_view units[] = {"seconds", "customers"};
    const auto [count, unit] = amountWithUnit(text);
    tier.limit = count;
    tier.limitType = static_cast<LimitType>(indexOfName(unit, units));
}

ConditionType condition(std::string_view text) {
    // In the order of ConditionType: "-" is none and "no-loss" is nlc.
    static constexpr std::string_view words[] = {"-", "no-burn", "no-trash", "no-loss"};
    return static_cast<ConditionType>(indexOfName(text, words));
}

/// "212" is two, one and two parts.
std::vector<int> sizesOf(std::string_view digits) {
    std::vector<int> sizes;
    sizes.reserve(digits.size());
    for (std::size_t i = 0; i < digits.size(); ++i)
        sizes.push_back(numberIn(digits.substr(i, 1), 1, sizeClasses));
    return sizes;
}

/// "50% MD2 of 2", or "-".
SpawnPercent forcedFood(std::string_view text) {
    // The default applies to no size class and has 0 percent.
    if (text == "-") return {};
    const auto words = splitWords(text);
    if (words.size() != 4 || !words[0].ends_with('%') || words[2] != "of")
        throw ValueError("expected - or the like of 50% MD2 of 2");
    const std::vector<int> sizes = sizesOf(words[3]);
    // Here the digits form a set of size classes: "24" sets twoOrder and fourOrder, and a repeated
    // digit changes nothing.
    const auto has = [&](int size) { return std::ranges::count(sizes, size) > 0; };
    const int percent = numberIn(words[0].substr(0, words[0].size() - 1), 0, 100);
    return {has(1), has(2), has(3), has(4), parse<itemNameInCode>(words[1]), percent};
}

void readCustomers(std::string_view text, StarData& tier) {
    for (const std::string_view customer : splitWords(text)) {
        // Each character is one item, so "2123" has four and is refused.
        if (customer.size() > maxItemsPerCustomer)
            throw ValueError(
                fmt::format("{} is more than {} items", customer, maxItemsPerCustomer));
        tier.CustomerOrder.push_back({sizesOf(customer)});
    }
    const std::size_t listed = tier.CustomerOrder.size();
    if (listed < minCustomers)
        throw ValueError(fmt::format("expected at least {} customers", minCustomers));
    // Needs the limit from readLimit. With "5 customers" exactly five must be listed; under a time
    // limit three or more will do.
    if (tier.limitType == LimitType::customers && std::cmp_not_equal(listed, tier.limit))
        throw ValueError(fmt::format("{} customers, but the limit is {}", listed, tier.limit));
}

/// Hands out the cells of a line from left to right, each able to say where it stands.
class Row {
public:
    Row(std::string_view line, SourceLine source)
        : cells_(splitList(line, '|')), source_(std::move(source)) {
        // Checked once here, so that next finds a cell for each column. The failure goes through
        // source_ because source has been moved from.
        if (cells_.size() != columnNames.size())
            source_.fail(fmt::format("expected {} columns, not {}: {}", columnNames.size(),
                                     cells_.size(), line));
    }

    // The cell is local, so a reader must not return a view of its text. Readers that fill a tier
    // return nothing, which auto allows.
    template <class Reader> auto next(const Reader& reader) {
        const XmlAttribute cell{std::string(columnNames.at(column_)),
                                std::string(cells_.at(column_)), source_};
        ++column_;
        return cell.read(reader);
    }
    int nextNumber(int low, int high) {
        return next([=](std::string_view text) { return numberIn(text, low, high); });
    }

private:
    std::vector<std::string_view> cells_;
    SourceLine source_;
    std::size_t column_ = 0;
};

// Takes the fourth to the tenth cell, after the three that parseLevels has read. The calls must
// stay in column order, because next hands out whichever cell follows.
StarData readTier(Row& row) {
    StarData tier;
    row.next([&](std::string_view text) { readTarget(text, tier); });
    row.next([&](std::string_view text) { readLimit(text, tier); });
    tier.conditionType = row.next(condition);
    tier.customerIntervals = row.next(amount);
    tier.customerWaitTime = row.next(amount);
    tier.FoodSpawn = row.next(forcedFood);
    row.next([&](std::string_view text) { readCustomers(text, tier); });
    return tier;
}

} // namespace

std::span<const std::string_view> enumNames(ObjectiveType) {
    static constexpr std::string_view names[] = {"coins", "likes", "dishes"};
    return names;
}

// The table's own words for limits and conditions are listed in readLimit and condition, and
// differ from these names.
std::span<const std::string_view> enumNames(LimitType) {
    static constexpr std::string_view names[] = {"time", "customers"};
    return names;
}

std::span<const std::string_view> enumNames(ConditionType) {
    static constexpr std::string_view names[] = {"none", "burn", "trash", "nlc"};
    return names;
}

std::vector<Levels> parseLevels(std::string_view table, const std::string& fileName) {
    SourceLine source{std::make_shared<const std::string>(fileName), 0};
    std::vector<Levels> levels;
    // The tier that the next line must hold, running 0, 1, 2 and back to 0.
    int tier = 0;
    for (const std::string_view line : splitList(table, '\n')) {
        // Counted before the skip below, so that blank lines and # lines do not shift the reported
        // position.
        ++source.line;
        if (line.empty() || line.starts_with('#')) continue;
        if (tier == 0) levels.emplace_back();
        Levels& level = levels.back();
        const int index = static_cast<int>(levels.size()) - 1;

        Row row(line, source);
        // Levels count from 0 in the order of the file, so the second line of the third level must
        // start with 2 and then 1.
        row.nextNumber(index, index);
        row.nextNumber(tier, tier);
        // The first line of a level sets the key's star, 1 to 3, and the other two must repeat it.
        level.KeyAtStar = tier == 0 ? row.nextNumber(1, Levels::tiers)
                                    : row.nextNumber(level.KeyAtStar, level.KeyAtStar);
        level.StarsData.at(tier) = readTier(row);
        tier = (tier + 1) % Levels::tiers;
    }
    // After two lines of the first level the tier is 2, and the message says that level 0 lacks
    // tier 2. A table with no level lines passes and gives an empty list.
    if (tier != 0) source.fail(fmt::format("level {} lacks tier {}", levels.size() - 1, tier));
    return levels;
}

} // namespace skillet
