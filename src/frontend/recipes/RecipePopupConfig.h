/// The page of one recipe. All of it fits the screen, so that a shared picture can be cooked from.
#pragma once

#include "engine/Engine.h"

namespace skillet {

class Image;
class Text;
struct RecipeInfo;

class RecipePopupConfig : public Component {
public:
    void open(const RecipeInfo& recipe);
    void CloseRecipePopup();

    void describe(Fields& fields) override;
    void check() const override;

private:
    void Share();

    Ref<Image> recpImg;
    Ref<Text> titleTxt;
    Ref<Text> summaryTxt;
    Ref<Text> servesTxt;
    Ref<Text> timeTxt;
    Ref<Text> ingrediantsTxt;
    Ref<Text> methodTxt;
};

} // namespace skillet
