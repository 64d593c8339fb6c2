/// The keys popup of the map. It says what stands between the player and the next restaurant, sells
/// the keys that won levels did not give, and announces a restaurant that has just opened.
#pragma once

#include "engine/Engine.h"

namespace skillet {

class Text;

class MedalsInfoPop : public Component {
public:
    void BtnBuyClick();
    void BtnClose(bool didFindClicked);
    /// "Ok", "Find" or "Lets Play".
    void MainBtnClick();

    void describe(Fields& fields) override;

private:
    enum class Form { Info, MissingKeys, NewRestaurant };

    void onEnable() override;

    /// Fills `missinglevelsNumbers`.
    void IsKeyMising();
    int calculatedPrice() const;
    void showFindKeyForm();
    void showNewRestaurantForm(int restaurant);
    void showForm(Form next, std::string_view title, std::string text, std::string_view button);
    void playPreview(int restaurant);
    void grantMissingKeys();
    void openNextRestaurant();
    void UnlockNewRestaurent();
    void HideThis(bool find);

    Ref<Text> unlockPlayTxt;
    Ref<SceneObject> buyMadelsBtn;
    Ref<SceneObject> closeBtnObject;
    Ref<Text> titleText;
    Ref<Text> details;
    Ref<Text> mLevelsCountText;
    Ref<Text> buyGemsPrice;
    /// Its children are the previews, each named after its restaurant's number.
    Ref<SceneObject> player;
    Ref<Text> previewName;
    Ref<SceneObject> confetti;
    int pricePerLevel = 10; ///< gems

    Form form = Form::Info;
    int lUR = 0;
    int lURIndex = 0;
    int keys = 0;
    /// The levels of the latest restaurant that were won without their key.
    std::vector<int> missinglevelsNumbers;
};

} // namespace skillet
