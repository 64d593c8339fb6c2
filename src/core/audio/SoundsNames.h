/// The name of every effect, voice line and piece of music. The tables in data/sounds give each its
/// clip. Code picks some by number, so the order stays.
#pragma once

#include <span>
#include <string_view>

namespace skillet {

namespace SoundsNames {

// clang-format off
enum class Sound {
    // Music
    MainMenu, Res1, Res2, Res3, Res4, Res5, Res6, Res7, Res8, Res9,
    // Effects
    ButtonClick, PlaySound, ButtonClickError, KUSucess, ChalkSound, TimeEndClockTick, CoinCollect,
    RewardCollect, GameWin, GameLose, IngRawTap, IngCookedTap, CookingBoiler, CookingBurner,
    CookingFryer, BurnFryer, BurnBurner, BurnOven, OvenTimer, OvenReady, DrinkPouringStart,
    DrinkPouringContinus, DrinkTeaPouring, DrinkTeaPotSound, SaladMaker, Trash, DrinkReady,
    TimeEndBell, CustomerArive, OrderRecieveSound,
    // The women's voices
    fFabulas, fGoodByeHappy, fGoodByeNormal, fHelloSigh, fHello1, fHello2, fHello3, fIloveIt,
    fIcantTakeThis, fPerfect, fThisisDelicious, fUmmm,
    // The men's voices
    mSigh1, mSigh2, mClearThroth, mComeon, mHello, mhuhh, mUmmm, mByeBye, mGoodByeNormal,
    mGoodByeSad1, mGoodBySad2, mPlease, mThatsIt,
    // Later additions
    Test1, Test2, Test3, chain, Carstop, c1, c2, c3, c4, c5,
    // Second tracks of the restaurants
    res1_1, res2_1, res3_1, res4_1, res5_1,
};
// clang-format on

std::span<const std::string_view> enumNames(Sound);

} // namespace SoundsNames

using Sound = SoundsNames::Sound;

} // namespace skillet
