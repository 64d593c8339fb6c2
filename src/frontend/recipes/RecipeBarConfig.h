/// One row of the recipe list: a recipe to view and share, or the keys that it still needs.
#pragma once

#include "engine/Engine.h"

namespace skillet {

class Image;
class Text;
struct RecipeInfo;

class RecipeBarConfig : public Component {
public:
    /// For a player with that many keys.
    void show(const RecipeInfo& recipe, int keys);

    void describe(Fields& fields) override;

private:
    void View();
    void Share();

    Ref<Text> titleTxt;
    Ref<Text> discpTxt;
    Ref<Image> picture;
    Ref<Image> fillBarFg;
    Ref<Text> progressTxt;
    Ref<SceneObject> lockBtn;
    Ref<SceneObject> ShareBtn;
    Ref<SceneObject> viewRecpBtn;

    const RecipeInfo* shown = nullptr;
};

} // namespace skillet
