/*
 * Chooses one of three forms for the keys popup and carries out what its buttons do. Each time it
 * is enabled, it copies the latest restaurant and the key count, lists the won levels that lack a
 * key, and then picks the form from these and the stored flag for a new restaurant. Buying pays
 * for the whole list at once, grants the keys, and either turns the same popup into the
 * announcement of the next restaurant or closes it. The other buttons end in HideThis, which may
 * lead on to the level list.
 */
#include "frontend/keys/MedalsInfoPop.h"

#include "core/GameData.h"
#include "core/SharedPreferences.h"
#include "core/audio/AudioController.h"
#include "engine/draw/Text.h"
#include "frontend/levels/LevelProgress.h"
#include "frontend/loading/LoadingScript.h"
#include "frontend/map/ResSceneControler.h"
#include "frontend/widgets/PopupOpenClose.h"
#include "services/shop/BuyCoinsPop.h"

namespace skillet {

using Pref = SharedPreferences;

void MedalsInfoPop::describe(Fields& fields) {
    REQUIRED(unlockPlayTxt);
    REQUIRED(buyMadelsBtn);
    REQUIRED(closeBtnObject);
    REQUIRED(titleText);
    REQUIRED(details);
    REQUIRED(mLevelsCountText);
    REQUIRED(buyGemsPrice);
    REQUIRED(player);
    REQUIRED(previewName);
    REQUIRED(confetti);
    FIELD(pricePerLevel);
    OPERATION(BtnBuyClick);
    OPERATION(BtnClose);
    OPERATION(MainBtnClick);
}

void MedalsInfoPop::onEnable() {
    lUR = ResSceneControler::lUR;
    lURIndex = ResSceneControler::lURIndex;
    keys = prefs().getInt(Pref::Keys);
    Log::info("latest and res index: {} .. {}", lURIndex, ResSceneControler::resIndex);
    // Has to run before a form is shown, since the title, the price and the choice of form depend
    // on the list.
    IsKeyMising();
    // The flag stays set until "Lets Play" is pressed, so an announcement that was not answered
    // appears again.
    if (prefs().isSet(Pref::NewResUnlocked)) {
        showNewRestaurantForm(lUR);
    } else {
        showFindKeyForm();
    }
}

void MedalsInfoPop::IsKeyMising() {
    missinglevelsNumbers.clear();
    for (int level = 0; level < GameData::LevelsInRestaurants.at(lURIndex); ++level) {
        // A level that was never won is not for sale. The state is stored by restaurant and level,
        // while the key goes by the global level number.
        if (LevelProgress::state(lUR, level) > 0 &&
            !LevelProgress::hasKey(GameData::globalLevel(lURIndex, level))) {
            missinglevelsNumbers.push_back(level);
        }
    }
}

int MedalsInfoPop::calculatedPrice() const {
    // Three missing keys at the default price cost 30 gems.
    return static_cast<int>(missinglevelsNumbers.size()) * pricePerLevel;
}

void MedalsInfoPop::showFindKeyForm() {
    playPreview(ResSceneControler::resID);
    const int missing = static_cast<int>(missinglevelsNumbers.size());
    const std::string_view title = missing > 0 ? "Keys Needed!" : "Keys Info";
    // The selected restaurant lies beyond the latest one in the unlock order, so buying or finding
    // keys is not offered here.
    if (GameData::positionOf(ResSceneControler::resID) > lURIndex) {
        showForm(Form::Info, title, "Play previous levels to unlock this Restaurant.", "Ok");
    } else if (missing > 0) {
        buyGemsPrice->setNumber(calculatedPrice());
        mLevelsCountText->setNumber(missing);
        showForm(
            Form::MissingKeys, title,
            fmt::format("You haven't got Keys in {} levels.\nGet missing Keys or buy them now!",
                        missing),
            "Find");
    } else {
        // No won level lacks its key, so the rest must come from levels not yet won. With 40
        // needed and 37 owned, the text asks for 3.
        const int needed = GameData::LevelsNumByRes.at(lURIndex);
        Log::info("Candies Needed: {} current Candies: {} lur index: {}", needed, keys, lURIndex);
        showForm(Form::Info, title,
                 fmt::format("Collect {} remaining Keys to clear this Restaurant.", needed - keys),
                 "Ok");
    }
}

void MedalsInfoPop::showNewRestaurantForm(int restaurant) {
    playPreview(restaurant);
    showForm(Form::NewRestaurant, "New Restaurant!",
             "Congratulations! You have Unlocked a New Restaurant", "Lets Play");
}

void MedalsInfoPop::showForm(Form next, std::string_view title, std::string text,
                             std::string_view button) {
    form = next;
    titleText->text = title;
    details->text = std::move(text);
    unlockPlayTxt->text = button;
    buyMadelsBtn->setActive(form == Form::MissingKeys);
    // The announcement has no close button. It is left through the main button, which clears the
    // stored flag.
    closeBtnObject->setActive(form != Form::NewRestaurant);
    confetti->setActive(form == Form::NewRestaurant);
}

void MedalsInfoPop::playPreview(int restaurant) {
    // Exactly the preview named after the number is shown, so "3" matches restaurant 3 and the
    // others are hidden.
    for (const auto& preview : player->children())
        preview->setActive(preview->name == std::to_string(restaurant));
    previewName->text = GameData::restaurant(restaurant).restaurantName;
}

void MedalsInfoPop::BtnBuyClick() {
    // With nothing missing the price would be 0, and the code below would still go on to the
    // unlocking.
    if (missinglevelsNumbers.empty()) return;
    if (prefs().getInt(Pref::diamondsCount) < calculatedPrice()) {
        AudioController::play(Sound::ButtonClickError, object());
        BuyCoinsPop::open(BuyCoinsPop::lacksGems, object()->parent());
        return;
    }
    AudioController::click(object());
    // The payment has to come before the grant: the price is computed from the list, which the
    // grant empties.
    prefs().increment(Pref::diamondsCount, -calculatedPrice());
    grantMissingKeys();

    if (keys >= GameData::totalLevels) prefs().setFlag(Pref::HasGameEnded);
    // `keys` was brought up to date by the grant. Reaching the restaurant's number opens the next
    // one, unless all keys of the game are now owned, which sets the end flag instead.
    if (keys >= GameData::LevelsNumByRes.at(lURIndex) && keys < GameData::totalLevels) {
        openNextRestaurant();
    } else {
        HideThis(false);
    }
    prefs().flush();
}

void MedalsInfoPop::grantMissingKeys() {
    // Emptying the list first means that the same levels cannot be sold twice during one showing.
    for (const int level : std::exchange(missinglevelsNumbers, {})) {
        prefs().setFlag(Pref::keyCollected(GameData::globalLevel(lURIndex, level)));
        // A bought key also raises its level to full stars.
        LevelProgress::setState(lUR, level, LevelProgress::maxStars);
        keys = prefs().increment(Pref::Keys);
        prefs().increment(Pref::AC_twoStar);
    }
    // A level list that is open behind this popup would still show the keys as missing.
    ResSceneControler::Instance->newLevelPopp->setActive(false);
}

void MedalsInfoPop::openNextRestaurant() {
    // lURIndex is still the position of the restaurant just completed. The member keeps that
    // value, and only the shared index moves on.
    const int nextRestaurant = GameData::restaurantUnlockOrder.at(lURIndex + 1);
    LevelProgress::setState(nextRestaurant, 0, LevelProgress::open);
    ResSceneControler::lURIndex = lURIndex + 1;
    prefs().setInt(Pref::latestUnlockedRestaurant, nextRestaurant);
    prefs().setFlag(Pref::NewResUnlocked);
    prefs().increment(Pref::AC_restUnlock);
    // The key count becomes the highest unlocked global level: with 40 keys, MedilManger takes
    // level 40 and above as new.
    prefs().setInt(Pref::HighestLevelUnlocked, keys);
    showNewRestaurantForm(nextRestaurant);
    Log::info("Set scroller position here");
}

void MedalsInfoPop::MainBtnClick() {
    AudioController::click(object());
    if (form == Form::NewRestaurant) {
        UnlockNewRestaurent();
    } else {
        HideThis(true);
    }
}

void MedalsInfoPop::UnlockNewRestaurent() {
    LoadingScript::load(ResSceneControler::sceneName);
    Log::info("New res unlock pref set ot false");
    // Without this, the next showing would announce the same restaurant again.
    prefs().setFlag(Pref::NewResUnlocked, false);
    HideThis(false);
}

void MedalsInfoPop::BtnClose(bool didFindClicked) {
    AudioController::click(object());
    HideThis(didFindClicked);
}

void MedalsInfoPop::HideThis(bool find) {
    object()->get<PopupOpenClose>()->HandlePopup([this, find] {
        // "Ok" passes `find` as well, so the form decides: only "Find" on the missing-keys form
        // leads to the level list.
        if (!find || form != Form::MissingKeys) return;
        // The list that is open may be that of an older restaurant.
        ResSceneControler::Instance->newLevelPopp->setActive(false);
        ResSceneControler::Instance->SelectRestaurant(lUR, false);
        prefs().setFlag(Pref::FindKeyPressed);
    });
}

} // namespace skillet
