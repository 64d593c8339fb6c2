/*
 * Reads the book from XML and works out which recipes a key total unlocks. load() passes each node
 * to readRecipe and then prices the recipe by its position, so keysNeeded rises through the list.
 * firstLocked relies on that order for its binary search.
 */
#include "frontend/recipes/RecipeData.h"

#include "engine/content/Content.h"
#include "engine/content/Picture.h"

#include <algorithm>

namespace skillet {
namespace {

RecipeInfo readRecipe(Content& content, const XmlNode& node) {
    node.expect("recipe", {"name", "restaurant", "picture", "serves", "minutes"});
    RecipeInfo recipe;
    recipe.name = node.get("name");
    recipe.serves = node.get<int>("serves");
    recipe.minutes = node.get<int>("minutes");
    recipe.myImg = node.attribute("picture").read(
        [&](std::string_view path) { return content.get<Picture>(path); });
    for (const XmlNode& line : node.children) {
        if (line.name == "summary") {
            recipe.summary = line.text;
        } else if (line.name == "ingredient") {
            recipe.ingrediants.push_back(line.text);
        } else {
            line.expect("step", {});
            recipe.methodSteps.push_back(line.text);
        }
    }
    if (recipe.ingrediants.empty() || recipe.methodSteps.empty())
        node.fail("a recipe needs ingredients and steps");
    return recipe;
}

} // namespace

// For a recipe at 6 keys: 3 keys give 0, 5 give 2, and 9 give 6, held at 3.
int RecipeInfo::keysTowards(int keys) const {
    return std::clamp(keys - keysNeeded + RecipeData::keysPerRecipe, 0, RecipeData::keysPerRecipe);
}

const RecipeInfo* RecipeData::firstLocked(int keys) const {
    // Finds the first price above keys, so 3 keys unlock the recipe at 3 and lead to the one at 6.
    // The result points into recipes and lasts only while that vector is unchanged.
    const auto found = std::ranges::upper_bound(recipes, keys, {}, &RecipeInfo::keysNeeded);
    return found == recipes.end() ? nullptr : &*found;
}

RecipeData RecipeData::load(Content& content, const std::string& name) {
    const XmlNode root = content.readXml("data/" + name + ".xml");
    root.expect("recipes", {});
    RecipeData book;
    for (const XmlNode& node : root.children) {
        book.recipes.push_back(readRecipe(content, node));
        // The size already counts this recipe, so the first costs 3 and the second 6.
        book.recipes.back().keysNeeded = keysPerRecipe * static_cast<int>(book.recipes.size());
    }
    return book;
}

} // namespace skillet
