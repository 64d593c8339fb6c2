/*
 * Lists the text name of each Sound. A name's position is its enum value, so the list has to keep
 * the enum's order: ButtonClick is value 10 and stands at index 10.
 */
#include "core/audio/SoundsNames.h"

namespace skillet::SoundsNames {

// The parameter has no name because only its type matters: it picks this overload.
std::span<const std::string_view> enumNames(Sound) {
    // clang-format off
    static constexpr std::string_view names[] = {
        "MainMenu", "Res1", "Res2", "Res3", "Res4", "Res5", "Res6", "Res7", "Res8", "Res9",
        "ButtonClick", "PlaySound", "ButtonClickError", "KUSucess", "ChalkSound",
        "TimeEndClockTick", "CoinCollect", "RewardCollect", "GameWin", "GameLose", "IngRawTap",
        "IngCookedTap", "CookingBoiler", "CookingBurner", "CookingFryer", "BurnFryer", "BurnBurner",
        "BurnOven", "OvenTimer", "OvenReady", "DrinkPouringStart", "DrinkPouringContinus",
        "DrinkTeaPouring", "DrinkTeaPotSound", "SaladMaker", "Trash", "DrinkReady", "TimeEndBell",
        "CustomerArive", "OrderRecieveSound", "fFabulas", "fGoodByeHappy", "fGoodByeNormal",
        "fHelloSigh", "fHello1", "fHello2", "fHello3", "fIloveIt", "fIcantTakeThis", "fPerfect",
        "fThisisDelicious", "fUmmm", "mSigh1", "mSigh2", "mClearThroth", "mComeon", "mHello",
        "mhuhh", "mUmmm", "mByeBye", "mGoodByeNormal", "mGoodByeSad1", "mGoodBySad2", "mPlease",
        "mThatsIt", "Test1", "Test2", "Test3", "chain", "Carstop", "c1", "c2", "c3", "c4", "c5",
        "res1_1", "res2_1", "res3_1", "res4_1", "res5_1",
    };
    // clang-format on
    static_assert(std::size(names) == static_cast<std::size_t>(Sound::res5_1) + 1);
    // The assertion above compares the count with the last enum value, so a sound appended after
    // res5_1 has to take its place there. Two swapped names keep the count and would pass.
    return names;
}

} // namespace skillet::SoundsNames
