/// The recipes of the book, a resource named by its file in the data folder.
#pragma once

#include <string>
#include <vector>

namespace skillet {

class Content;
struct Picture;

struct RecipeInfo {
    std::string name;
    std::string summary;
    /// The total of keys at which it is unlocked.
    int keysNeeded = 0;
    int serves = 0;
    int minutes = 0;
    const Picture* myImg = nullptr;
    std::vector<std::string> ingrediants;
    std::vector<std::string> methodSteps;

    /// Of the keys between the recipe before it and this one, how many a total of `keys` covers.
    int keysTowards(int keys) const;
};

struct RecipeData {
    static constexpr int keysPerRecipe = 3;

    /// In book order, which is also the order of unlocking.
    std::vector<RecipeInfo> recipes;

    /// The first recipe that `keys` do not unlock; null when they unlock all.
    const RecipeInfo* firstLocked(int keys) const;

    static RecipeData load(Content& content, const std::string& name);
};

} // namespace skillet
