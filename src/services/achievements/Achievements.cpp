/*
 * Holds the fixed table of achievements and works out the progress of each from the preferences,
 * so the rows themselves never change. Two saved entries drive it: a level that counts the tiers
 * collected, and a state text that tells whether the running tier's reward waits. `markReached`
 * sets the state once the counter has reached the target, `isCollectable` checks it, and `collect`
 * pays, raises the level and resets the state. The caller checks `isCollectable` before `collect`,
 * which does not check for itself.
 */
#include "services/achievements/Achievements.h"

#include "core/GameTimeManager.h"
#include "core/SharedPreferences.h"

#include <algorithm>

namespace skillet {
namespace {

using Keys = SharedPreferences;

// clang-format off
constexpr std::array<Achievement, Achievement::count> achievements{{
//   id  counter                 title                  targets                gems
    { 1, Keys::AC_ServdCust,     "Best Chef Ever",      {1000, 5000, 20000},   {10, 15, 20},
         "Serve More Then TAV Customers."},
    { 2, Keys::AC_ServdDrnk,     "Icy Thirst",          {500, 2500, 5000},     {5, 10, 15},
         "Sell a Total of TAV Drinks or Tea"},
    { 3, Keys::AC_ServdDishs,    "Super Chef",          {1000, 5000, 10000},   {10, 15, 25},
         "Sell TAV Dish Servings."},
    { 4, Keys::AC_ErndCoins,     "Coins Goblin",        {1000, 10000, 100000}, {5, 10, 20},
         "Earn TAV Total In-Game Coins."},
    { 5, Keys::AC_ErndTip,       "Tips for Cooking",    {500, 1500, 5000},     {2, 5, 10},
         "Earn TAV Total Coins as Tip."},
    { 6, Keys::AC_DishsBurn,     "Win by Burn",         {50, 250, 500},        {5, 10, 20},
         "Burn TAV Dishes"},
    { 7, Keys::AC_LossCust,      "Mismanagement",       {20, 70, 200},         {2, 5, 10},
         "Lose TAV Customers"},
    { 8, Keys::AC_kitchenUp,     "The Chef Tycoon",     {1, 4, 8},             {5, 10, 20},
         "Fully Upgrade TAV Restaurant kitchen"},
    { 9, Keys::AC_threeStar,     "Victory Revised",     {30, 80, 150},         {20, 40, 60},
         "Get 3 Stars in TAV Already Played Levels."},
    {10, Keys::AC_twoStar,       "Cooking Play",        {50, 120, 180},        {10, 15, 25},
         "Get 2 or More Stars in TAV Levels with Key"},
    {11, Keys::AC_likeCustomers, "5 Star Chef",         {100, 500, 1000},      {10, 20, 30},
         "Liked by TAV Customers"},
    {12, Keys::AC_burnBWin,      "Nothing Burned",      {30, 90, 200},         {10, 20, 30},
         "Win TAV Times Using Burn Proof"},
    {13, Keys::AC_insCookWin,    "The Flash Chef",      {30, 90, 200},         {20, 30, 40},
         "Win TAV Times Using Instant Cook"},
    {14, Keys::AC_doubleBWin,    "Money Everywhere",    {20, 70, 150},         {20, 30, 40},
         "Double Your Credit with Double Credit Booster TAV Times"},
    {15, Keys::AC_cupCakeWin,    "Sweet Cupcake",       {30, 100, 250},        {10, 20, 30},
         "Use Cupcake booster TAV Times"},
    {16, Keys::AC_candyBWin,     "Delicious sweets",    {30, 100, 250},        {10, 20, 30},
         "Use Candy booster TAV Times"},
    {17, Keys::AC_playDays,      "Cooking Mentor",      {10, 20, 30},          {30, 60, 100},
         "Join us and play for TAV Days "},
    {18, Keys::AC_trashDishes,   "Clean the Mess",      {50, 250, 600},        {10, 20, 30},
         "Trash TAV Dishes"},
    {19, Keys::AC_restUnlock,    "Super Restaurant",    {2, 4, 7},             {20, 30, 40},
         "Unlock TAV Restaurants"},
    {20, Keys::AC_buyCustomer,   "Golden Chance",       {20, 60, 150},         {20, 30, 40},
         "Buy more customers TAV times"},
    {21, Keys::AC_buyTime,       "Time is Money",       {20, 60, 150},         {20, 30, 40},
         "Use Extra Time booster TAV times "},
    {22, Keys::AC_nlcWin,        "The Perfectionist",   {50, 190, 300},        {10, 20, 30},
         "Win TAV Times without losing any customer"},
    {23, Keys::AC_LevelsWon,     "Winning Star",        {50, 110, 230},        {10, 20, 30},
         "Win a total of TAV levels in the game."},
    {24, Keys::AC_tipCollect,    "Suggestions",         {50, 200, 500},        {5, 10, 15},
         "Collect Tip From TAV Customers."},
    {25, Keys::AC_Res6C,         "Pancake Time",        {20, 50, 100},         {5, 10, 15},
         "Serve TAV Pancakes."},
    {26, Keys::AC_Res1MD1,       "Sugary Cake",         {50, 200, 500},        {5, 10, 15},
         "Serve TAV Yummy Chocolate Cakes."},
    {27, Keys::AC_Res1A,         "Expert Cook",         {60, 300, 600},        {5, 10, 15},
         "Serve Strawberry Cakes TAV Times."},
    {28, Keys::AC_Res4AIng,      "Skewer Bucket",       {60, 300, 600},        {5, 10, 15},
         "Boil TAV Skewers."},
    {29, Keys::AC_Res4S,         "The Sweet Apple Pie", {50, 100, 200},        {5, 10, 15},
         "Bake Yummy Apple Pies TAV Times."},
    {30, Keys::AC_Res2AD1,       "Food Champ",          {60, 300, 600},        {5, 10, 15},
         "Serve TAV Chicken Piece with topping."},
    {31, Keys::AC_Res2S,         "Spicy Dishes",        {60, 300, 600},        {5, 10, 15},
         "Serve TAV Hot Mashed Potatos Servings to customers."},
    {32, Keys::AC_Res0MD2,       "Burger Master",       {60, 300, 600},        {5, 10, 15},
         "Server TAV Salad Burgurs in Fast Food Restaurants."},
    {33, Keys::AC_Res0A,         "Cooking Management",  {50, 150, 300},        {5, 10, 15},
         "Serve TAV Hotdogs."},
    {34, Keys::AC_Res7MD2,       "The Kitchen Runner",  {40, 150, 500},        {5, 10, 15},
         "Serve TAV Ice-Cream Shake With Topping."},
    {35, Keys::AC_Res7A,         "Cook to Serve",       {70, 250, 500},        {5, 10, 15},
         "Serve TAV Tawa Ice-Cream."},
}};
// clang-format on

FormedKey stateKey(int id) {
    return Keys::A_Collectable.at(id);
}

// The text names the tier, counted from 1: tier 0 gives "true1". A text left from an earlier tier
// therefore does not match the running one.
std::string reachedState(int tier) {
    return "true" + std::to_string(tier + 1);
}

} // namespace

const Achievement& Achievement::withId(int id) {
    // Ids start at 1 and the rows stand in their order, so id 1 is row 0. An id outside the table
    // throws `std::out_of_range`.
    return achievements.at(id - 1);
}

int Achievement::tiersLeft() {
    int left = 0;
    for (const Achievement& achievement : achievements)
        left += tiers - achievement.tiersCollected();
    return left;
}

int Achievement::tiersCollected() const {
    const int collected = prefs().getInt(Keys::AchievementLevel.at(id));
    // A negative level counts as finished, and one above `tiers` is cut down to it, so callers
    // need no range check of their own.
    return collected < 0 ? tiers : std::min(collected, tiers);
}

bool Achievement::isFinished() const {
    return tiersCollected() == tiers;
}

int Achievement::tier() const {
    // Stays on the last tier once all are collected, so that it remains a valid index and a
    // finished achievement still has a target to show.
    return std::min(tiersCollected(), tiers - 1);
}

std::string Achievement::describe() const {
    constexpr std::string_view mark = "TAV";
    // Puts the running target in place of the first mark: the fifth row reads "Earn 500 Total
    // Coins as Tip." at tier 0. Every description must contain the mark, since `replace` throws
    // when `find` comes back without a position.
    return std::string(description)
        .replace(description.find(mark), mark.size(), std::to_string(target()));
}

bool Achievement::isCollectable() const {
    // The check for finished is needed because `tier` stops at the last one, so a leftover text
    // for that tier would still match.
    return !isFinished() && prefs().getString(stateKey(id)) == reachedState(tier());
}

void Achievement::markReached() const {
    if (GameTimeManager::instance && GameTimeManager::instance->isGameCentreLoggedIn) {
        // One entry per achievement and tier, written only while logged in. The first index counts
        // from 0 and the second from 1, so the second tier of id 4 is (3, 2), whereas `stateKey`
        // takes the id as it is.
        prefs().setInt(Keys::A_CollectableGC.at(id - 1, tier() + 1), 1);
    }
    // Writing the same text again changes nothing, so marking a tier that was already marked in an
    // earlier run does no harm.
    prefs().setString(stateKey(id), reachedState(tier()));
}

void Achievement::collect() const {
    // Paid before the level goes up, because the level decides which tier is running: the first
    // row owes 10 gems at level 0, but 15 at level 1.
    prefs().increment(Keys::diamondsCount, reward());
    prefs().increment(Keys::AchievementLevel.at(id));
    // `isFinished` already sees the raised level here. After the last tier the state becomes "NO",
    // before that "false", and neither matches a reached state, so the reward cannot be collected
    // twice.
    prefs().setString(stateKey(id), isFinished() ? "NO" : "false");
    prefs().increment(Keys::C_CollectAchiev);
}

} // namespace skillet
