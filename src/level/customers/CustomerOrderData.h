/// What can be ordered in one restaurant: a resource named by its folder in data/restaurants, read
/// from the orders.xml there.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace skillet {

class Content;
struct Picture;

struct Order {
    /// Its name is the order code, such as "MD1D2".
    const Picture* OrderSprite = nullptr;
    /// Ascending. A drink and a side order have none.
    std::vector<int> IngredientIDs;
};

struct CustomerOrderData {
    std::vector<Order> CustomerOrdersData;

    /// Null for a code that this restaurant does not serve.
    const Order* find(std::string_view code) const;

    static CustomerOrderData load(Content& content, const std::string& folder);
};

} // namespace skillet
