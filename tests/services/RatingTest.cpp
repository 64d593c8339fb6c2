/*
 * Answers the rating popup three times in one run and measures what each answer adds to the coin
 * balance. The order matters: the first "Rate" runs without the reward setting, the second with
 * it.
 */
#include "core/SharedPreferences.h"
#include "frontend/widgets/PopupReferences.h"
#include "support/GameTest.h"

namespace skillet {
namespace {

using RatingTest = GameTest;

TEST_F(RatingTest, OnlyRatingIsRecordedAndItPaysOnlyWhereTheConfigurationSaysSo) {
    launch({.settings = {.storePageUrl = "https://example.org/store"}}).run(1);
    const auto coinsGainedBy = [&](std::string_view button) {
        const int before = prefs().getInt(SharedPreferences::coinsCount);
        Scene::instantiate(PopupReferences::instance->RateUsPopup);
        game->tap(button);
        game->run(1);
        // A popup left open would offer the same button path to the next round.
        EXPECT_FALSE(game->see(button));
        return prefs().getInt(SharedPreferences::coinsCount) - before;
    };
    EXPECT_EQ(coinsGainedBy("RateUs/Later"), 0);
    EXPECT_FALSE(prefs().isSet(SharedPreferences::RateUs));
    EXPECT_TRUE(game->opener.urls.empty());

    EXPECT_EQ(coinsGainedBy("RateUs/Rate"), 0);
    EXPECT_TRUE(prefs().isSet(SharedPreferences::RateUs));
    EXPECT_EQ(game->opener.urls, std::vector<std::string>{"https://example.org/store"});

    // RateUs is already set here, so the 200 coins follow from this setting and not from a first
    // rating.
    prefs().setString(SharedPreferences::Rewarded_Rate_Ios, "YES");
    EXPECT_EQ(coinsGainedBy("RateUs/Rate"), 200);
}

} // namespace
} // namespace skillet
