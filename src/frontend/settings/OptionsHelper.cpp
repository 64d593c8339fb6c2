/*
 * Moves the menu between two animator states and remembers which it is in. Showing, hiding and
 * switching all end in slide(), so OptionsShown and the animation change together.
 */
#include "frontend/settings/OptionsHelper.h"

#include "core/audio/AudioController.h"
#include "engine/animation/Animator.h"

namespace skillet {
namespace {

constexpr std::string_view showState = "OptionsShow";
constexpr std::string_view hideState = "OptionsHide";
constexpr float tipDelaySeconds = 0.2f;

} // namespace

void OptionsHelper::describe(Fields& fields) {
    FIELD(Achievemnttutorial);
    OPERATION(ShowOptions);
    OPERATION(HideOptions);
    OPERATION(SwitchOptionsMenu);
}

void OptionsHelper::check() const {
    // slide() uses this animator without a test, so a missing one is reported here.
    const Ref<Animator> animator = object()->get<Animator>();
    if (!animator) throw ValueError("the options menu needs an Animator");
    animator->require({showState, hideState});
}

void OptionsHelper::ShowOptions(bool show) {
    // The tip is optional. The menu starts to slide at once and the tip follows 0.2 seconds later;
    // with show false, the tip is left as it is.
    if (show && Achievemnttutorial) {
        after(Wait::seconds(tipDelaySeconds), [this] { Achievemnttutorial->setActive(true); });
    }
    slide(true);
}

void OptionsHelper::HideOptions(bool hide) {
    if (hide && Achievemnttutorial) Achievemnttutorial->setActive(false);
    slide(false);
}

void OptionsHelper::SwitchOptionsMenu() {
    slide(!OptionsShown);
    AudioController::click(object());
}

void OptionsHelper::slide(bool open) {
    OptionsShown = open;
    object()->get<Animator>()->play(open ? showState : hideState);
}

} // namespace skillet
