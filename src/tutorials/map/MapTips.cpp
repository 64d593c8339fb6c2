/*
 * Holds the wording, delay and marking rule of the map's tips in constant tables and gives
 * read-only access to them. TutorialLevelScreen finds a tip by number, waits waitSeconds, passes
 * the message on if showsMessage is set, and reads marked to decide when to call markDone. The two
 * smaller tables tie tips to booster levels and to target codes. The tables have static storage,
 * so pointers and spans into them stay valid after the call that returned them.
 */
#include "tutorials/map/MapTips.h"

#include "core/GameData.h"

#include <algorithm>

namespace skillet {
namespace {

using enum MapTip::Id;
using enum MapTip::Marked;

// clang-format off
constexpr MapTip tips[] = {
    //                wait  marked       message
    {FirstRestaurant, 0.2f, WhenPressed, false, "Let's go to the Concha Restaurant and serve some Delicious Food."},
    {SecondLevel,     0,    WhenPressed, false, "Let’s Play Level 02. Your Customers are waiting for their Favourite Chef."},
    {CoinsTarget,     0.2f, WhenPressed, false, "Beat your target to Win this level! Always Check it, It may change on every level."},
    {NoLostCustomer,  0.2f, WhenPressed, true,  "Don’t let any customer Go without Food."},
    {LikesTarget,     0.2f, WhenPressed, true,  "Serve Customers Fast to Get a Thumbs Up."},
    {NoTrash,         0.2f, WhenPressed, true,  "This is your New Target, don’t Trash any Food! It’s a Bad Habit.."},
    {NoBurn,          0.2f, WhenPressed, true,  "Your new Target is Here! Don’t let any Food Burn."},
    {ReplayForKey,    0.2f, Elsewhere,   true,  "Key are important to unlock next restaurants. Replay this level to get key"},
    {LifeLost,        0.2f, WhenPressed, true,  "You will Lose a Life if you Fail to Achieve your Win Target. They will Restore Automatically."},
    {NoLives,         0.2f, WhenPressed, true,  "Loosing all Lives will require you to wait until at least one life is Restored or buy Lifes with Gems."},
    {KeysNeeded,      0.2f, WhenPressed, true,  "You don't have enough Keys to Move Forward, Replay Level to move forward"},
    {BurnProof,       0.2f, WhenShown,   true,  "Congratulations! A new Booster is Unlocked. This will help slow down Food burning time"},
    {FastCook,        0.2f, WhenShown,   true,  "Congratulations You Just Unlocked Fast Hand Booster. This Booster Helps You Make Food Fast."},
    {DoubleCredit,    0.2f, WhenShown,   true,  "Congratulations You Just Unlocked Double Credit Booster. This Booster Gives you Double Cash."},
    {AutoServe,       0.2f, WhenShown,   true,  "Congratulations You Just Unlocked Auto Serve Booster. Select it."},
    {OpenUpgrades,    0.2f, Elsewhere,   true,  "Upgrade your Kitchen to Cook with greater Delicacy!"},
    {FirstItem,       1.2f, Elsewhere,   true,  "You can Upgrade each item Twice."},
    {FirstUpgrade,    1,    Elsewhere,   false, "Press Here To get your First Upgrade!"},
    // The first item's popup has to close before the second one's can open.
    {SecondItem,      0.5f, WhenPressed, true,  "Select plate"},
    {SecondUpgrade,   0.2f, WhenPressed, false, "Press Here To get your second Upgrade!"},
    {Achievement,     0.2f, WhenPressed, true,  "Congratulations! You Got a reward. Click here to receive it!"},
    {Challenge,       0.5f, WhenPressed, true,  "You have a New Challenge. Tap here to View."},
};

// Row order is shared with TutorialLevelScreen::boosterSlots, which is indexed by position here:
// AutoServe is row 0 and so uses slot 0, BurnProof row 3 and slot 3. Reordering the rows without
// the slots would light the wrong booster.
constexpr BoosterTip boosters[] = {
    {AutoServe,    GameData::ASUnlockLevel,        Booster::AutoServe,    "Booster04"},
    {DoubleCredit, GameData::DCUnlockLevel,        Booster::DoubleCredit, "Booster03"},
    {FastCook,     GameData::FCUnlockLevel,        Booster::FastCook,     "Booster02"},
    {BurnProof,    GameData::BPBoosterUnlockLevel, Booster::BurnProof,    "Booster01"},
};

// The codes are compared with the entries of GameData::TargetType, and the first row that matches
// and is not done wins. With "nlc" and "burn" both present, NoLostCustomer is shown first and
// NoBurn has to wait for a later call.
constexpr TargetTip targets[] = {
    {CoinsTarget, "coins"}, {NoLostCustomer, "nlc"}, {LikesTarget, "likes"}, {NoTrash, "trash"}, {NoBurn, "burn"},
};
// clang-format on

} // namespace

const MapTip* MapTip::find(int id) {
    // Ids have gaps, so a number is not a row index: LifeLost is 13 but sits in row 8. Hence the
    // search by id, which also copes with the initial tutorialID of -1.
    const MapTip* tip = std::ranges::find(tips, id, &MapTip::id);
    return tip == std::end(tips) ? nullptr : tip;
}

std::span<const BoosterTip> boosterTips() {
    return boosters;
}

std::span<const TargetTip> targetTips() {
    return targets;
}

} // namespace skillet
