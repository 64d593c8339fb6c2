/*
 * Reads a restaurant's menu from XML and looks up its entries by order code. The code is not
 * stored apart: load uses it to fetch the picture, and find compares it with that picture's name.
 * The ingredient lists must ascend, because ReceiveOrder compares them whole with a sorted plate.
 */
#include "level/customers/CustomerOrderData.h"

#include "engine/content/Content.h"
#include "engine/content/Picture.h"

#include <algorithm>

namespace skillet {

// The pointer leads into CustomerOrdersData, so it lasts only until that vector changes.
const Order* CustomerOrderData::find(std::string_view code) const {
    const auto found = std::ranges::find_if(
        CustomerOrdersData, [&](const Order& order) { return order.OrderSprite->name == code; });
    return found == CustomerOrdersData.end() ? nullptr : &*found;
}

CustomerOrderData CustomerOrderData::load(Content& content, const std::string& folder) {
    const XmlNode root = content.readXml("data/restaurants/" + folder + "/orders.xml");
    root.expect("orders", {"pictures"});
    const std::string pictures = root.get("pictures") + "/";

    CustomerOrderData data;
    for (const XmlNode& node : root.children) {
        node.expect("order", {"code", "ids"});
        const Picture* sprite = node.attribute("code").read([&](std::string_view code) {
            return content.get<Picture>(pictures + std::string(code));
        });
        const auto ids = node.get<std::vector<int>>("ids", {});
        // A list such as 4, 3 could never equal a sorted plate, so the dish could not be served;
        // it is reported at loading instead.
        if (!std::ranges::is_sorted(ids)) node.attribute("ids").fail("the ids must ascend");
        data.CustomerOrdersData.push_back({sprite, ids});
    }
    return data;
}

} // namespace skillet
