/// What a customer says, and when.
#include "core/audio/AudioController.h"
#include "level/customers/CustomerController.h"

namespace skillet {
namespace {

using enum SoundsNames::Sound;
using Choice = std::vector<Sound>;

/// A first sound, a pause, and one of the lines for that kind of customer.
struct Utterance {
    // Empty when the occasion has no opening sound.
    std::optional<Sound> first;
    float pauseSeconds;
    // An empty choice in this or the next three fields means that this kind of customer says
    // nothing.
    Choice man;
    Choice boy;
    Choice woman;
    Choice girl;
};

// The occasion's numeric value is the row index, so the rows must keep the order of SoundsType,
// and a new occasion needs a row of its own. The table is static, so the returned reference stays
// valid while speak waits.
const Utterance& utteranceFor(CustomerController::SoundsType occasion) {
    static const Choice praise{fUmmm, fThisisDelicious, fPerfect, fIloveIt, fFabulas};
    static const Choice farewell{fGoodByeHappy, fGoodByeNormal};
    static const Choice complaint{fIcantTakeThis, fGoodByeNormal};
    // clang-format off
    static const std::array<Utterance, 4> byOccasion{{
        // first            pause  man                           boy        woman                        girl
        {CustomerArive,     0.7f,  {mHello},                     {},        {fHello1, fHello2, fHello3}, {}},
        {{},                0,     {mGoodByeSad1, mGoodBySad2},  {mSigh1},  complaint,                   complaint},
        {OrderRecieveSound, 0.75f, {mUmmm, mThatsIt},            {},        praise,                      praise},
        {OrderRecieveSound, 0.75f, {mGoodByeNormal},             {mByeBye}, farewell,                    farewell},
    }};
    // clang-format on
    return byOccasion.at(static_cast<std::size_t>(occasion));
}

} // namespace

Routine CustomerController::speak(SoundsType type) {
    const Utterance& utterance = utteranceFor(type);
    if (utterance.first) AudioController::playCustomer(*utterance.first, object());
    // Men and boys get this sound in place of the opening one, which the angry row lacks; with no
    // pause there, their line follows straight on.
    if (type == SoundsType::Angry && ismale) AudioController::playCustomer(mhuhh, object());
    AWAIT(Wait::seconds(utterance.pauseSeconds));

    const Choice& lines = ismale ? (isSmallBoy ? utterance.boy : utterance.man)
                                 : (isSmallGal ? utterance.girl : utterance.woman);
    // Random::pick needs something to choose from. A boy who arrives, for instance, has no line
    // and is heard only through the opening sound.
    if (!lines.empty()) AudioController::playCustomer(Random::pick(lines), object());
}

} // namespace skillet
