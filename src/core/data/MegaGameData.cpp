/*
 * Reads one restaurant's folder into a MegaGameData and refuses content that disagrees with the
 * tables in GameData. The XML comes first, because readRestaurant checks the restaurant's number,
 * which load then uses to look up how many levels the text table must hold. Each child element
 * goes to the reader for its name, and the readers fill one Restaurant between them. A fault is
 * reported on the node or attribute that caused it.
 */
#include "core/data/MegaGameData.h"

#include "core/GameData.h"
#include "engine/content/Picture.h"

#include <algorithm>

namespace skillet {
namespace {

constexpr std::size_t maxPoolSize = 10;

// Indexed by the order's size less one, so entry 0 is the list of one-part orders. readPool fills
// the lists through this table and Restaurant::pool looks them up through it, so the sequence here
// must stay ascending.
constexpr std::array poolsBySize{&Restaurant::oneOrders, &Restaurant::twoOrders,
                                 &Restaurant::threeOrders, &Restaurant::fourOrders};

/// 1 for "M", "A", "D" and "S", and one more for each dressing; 0 for a text that is no order.
int partsOf(std::string_view code) {
    if (code == "D" || code == "S") return 1;
    if (!code.starts_with('M') && !code.starts_with('A')) return 0;
    int parts = 1;
    // Each dressing takes two characters, so "MD1D3" counts 1, 2, then 3, while "MD" and "MD5"
    // give 0. The size is tested first so that code[1] is never read past the end.
    for (code.remove_prefix(1); !code.empty(); code.remove_prefix(2), ++parts) {
        if (code.size() < 2 || code[0] != 'D' || code[1] < '1' || code[1] > '4') return 0;
    }
    return parts;
}

void readPool(const XmlNode& node, Restaurant& restaurant) {
    node.expect("pool", {"parts", "codes"});
    const int parts = node.get<int>("parts");
    if (parts < 1 || parts > sizeClasses) node.attribute("parts").fail("expected 1 to 4");
    std::vector<std::string>& pool = restaurant.*poolsBySize.at(parts - 1);
    if (!pool.empty()) node.attribute("parts").fail("given twice");

    const XmlAttribute& codes = node.attribute("codes");
    pool = codes.read(parse<std::vector<std::string>>);
    if (pool.size() > maxPoolSize) codes.fail(fmt::format("more than {} codes", maxPoolSize));
    for (const std::string& code : pool) {
        // A malformed code counts 0 parts, which no permitted size equals, so this one comparison
        // catches both a bad spelling and a code put in the wrong pool.
        if (partsOf(code) != parts)
            codes.fail(fmt::format("{} is not an order of {} parts", code, parts));
    }
}

std::vector<int> positiveNumbers(const XmlAttribute& attribute, std::size_t count) {
    auto numbers = attribute.read(parse<std::vector<int>>);
    // The count is compared first, since the minimum of an empty list is undefined.
    if (numbers.size() != count || std::ranges::min(numbers) < 1)
        attribute.fail(fmt::format("expected {} numbers above 0", count));
    return numbers;
}

KitchenUpgradeInfo readUpgrade(const XmlNode& node, Content& content,
                               const KitchenUpgrades& earlier) {
    node.expect(node.name, {"code", "name", "picture", "openLevels", "costs", "price", "workTime",
                            "machineCount"});
    KitchenUpgradeInfo item;
    item.itemmNameInCode = node.get<itemNameInCode>("code");
    // The item joins the earlier ones only after this function has returned, so it cannot clash
    // with itself.
    if (earlier.find(item.itemmNameInCode)) node.attribute("code").fail("given twice");
    // Without costs, the name, picture and opening level are not read even if they are given, and
    // keep their defaults.
    if (const XmlAttribute* costs = node.find("costs")) {
        item.upgradePrices = positiveNumbers(*costs, maxUpgradeLevel);
        item.itemName = node.get("name");
        item.picture = node.attribute("picture").read(
            [&](std::string_view path) { return content.get<Picture>(path); });
        item.unlockAtLevel = node.get<int>("openLevels");
    }
    // The names of the enumeration double as attribute names. A new effect must also be added to
    // the list given to expect above.
    for (const std::string_view type : enumNames(UpgradeEffect{})) {
        if (!node.has(type)) continue;
        UpgradeEffectInGame effect{parse<UpgradeEffect>(type)};
        std::ranges::copy(positiveNumbers(node.attribute(type), effect.Levels.size()),
                          effect.Levels.begin());
        item.Effect.push_back(effect);
    }
    if (item.Effect.empty()) node.fail("needs a price, a workTime or a machineCount");
    return item;
}

UnlockItemInfo readUnlock(const XmlNode& node) {
    node.expect("unlock", {"code", "openLevels"});
    return {node.get<itemNameInCode>("code"), node.get<int>("openLevels")};
}

Restaurant readRestaurant(const XmlNode& root, Content& content) {
    root.expect("restaurant", {"name", "number", "keysRequired"});
    Restaurant restaurant;
    restaurant.restaurantName = root.get("name");
    restaurant.restaurantNumber = root.get<int>("number");
    restaurant.keysRequired = root.get<int>("keysRequired");
    const int position = GameData::positionOf(restaurant.restaurantNumber);
    // This comes before the position is used: firstGlobalLevel takes it next, and load later
    // indexes LevelsInRestaurants with the position of the same number.
    if (position < 0) root.attribute("number").fail("not in the unlock order");
    if (const int keys = GameData::firstGlobalLevel(position); restaurant.keysRequired != keys)
        root.attribute("keysRequired")
            .fail(fmt::format("expected {}, one for each earlier level", keys));

    KitchenUpgrades& upgrades = restaurant.kitchenUpgrades;
    for (const XmlNode& node : root.children) {
        if (node.name == "pool") {
            readPool(node, restaurant);
        } else if (node.name == "ingredient") {
            upgrades.Ingredients.push_back(readUpgrade(node, content, upgrades));
        } else if (node.name == "machine") {
            upgrades.Machines.push_back(readUpgrade(node, content, upgrades));
        } else if (node.name == "unlock") {
            restaurant.itemUnlocks.items.push_back(readUnlock(node));
        } else {
            node.fail(fmt::format("expected <pool>, <ingredient>, <machine> or <unlock>, not <{}>",
                                  node.name));
        }
    }
    return restaurant;
}

} // namespace

// A size outside 1 to 4 throws std::out_of_range; 0 does too, as -1 turns into a huge unsigned
// index.
const std::vector<std::string>& Restaurant::pool(int size) const {
    return this->*poolsBySize.at(size - 1);
}

MegaGameData MegaGameData::load(Content& content, const std::string& folder) {
    const std::string home = "data/restaurants/" + folder;
    const XmlNode root = content.readXml(home + "/restaurant.xml");
    Restaurant restaurant = readRestaurant(root, content);

    const std::string table = home + "/levels.txt";
    if (!content.exists(table)) root.fail("there is no levels.txt beside this file");
    restaurant.levels = parseLevels(content.readFile(table), content.pathOf(table));
    const int expected =
        GameData::LevelsInRestaurants.at(GameData::positionOf(restaurant.restaurantNumber));
    if (std::ssize(restaurant.levels) != expected)
        throw ContentError(fmt::format("{}: {} levels, but this restaurant has {}",
                                       content.pathOf(table), restaurant.levels.size(), expected));
    return {std::move(restaurant)};
}

} // namespace skillet
