/*
 * Holds time at zero while the player decides whether to save a level whose condition was broken.
 * Either answer clears the breaches and reports each to analytics. Acceptance lets the level go
 * on, while a refusal also stores the reason for losing before the level is marked finished. Time
 * runs again only after the popup has closed.
 */
#include "level/popups/SaveMeMessagePopup.h"

#include "core/SharedPreferences.h"
#include "core/audio/AudioController.h"
#include "engine/draw/Text.h"
#include "level/MainGameController.h"
#include "level/TargetHandler.h"
#include "level/customers/CustomerController.h"
#include "level/hud/ShowBurnMsg.h"
#include "services/analytics/TrackAnalytics.h"

namespace skillet {
namespace {

using Keys = SharedPreferences;
using Reason = MainGameController::GameOverReason;

// By `messageID`.
constexpr std::array<std::string_view, 3> titleMessage{
    "No Customer Should Leave", "Do Not Trash Food", "Don't Burn a single Dish"};
// Entries follow the order of `titleMessage`, and `clearBrokenConditions` builds its list of
// breaches in the same order. A new condition needs its place in all of them.
constexpr std::array reasons{Reason::NLC, Reason::TRASH, Reason::BURN};
constexpr std::array logLines{"in Customer leaving condition", "in trash dish condition",
                              "in dish burning condition"};

/// Whether the level forbids what the counter counts, and it has happened. Clears the counter if
/// so.
bool takeBreaches(int threshold, Keys::Key counter) {
    // A level without this condition leaves the counter as it is. With the condition, a count of 3
    // gives true and becomes 0, so a second call gives false.
    if (threshold == TargetHandler::unset || prefs().getInt(counter) <= 0) return false;
    prefs().setInt(counter, 0);
    return true;
}

} // namespace

void SaveMeMessagePopup::describe(Fields& fields) {
    ContinuePopup::describe(fields);
    REQUIRED(titleTxt);
    REQUIRED(conditionIcon);
    REQUIRED(conditionIcons);
    OPERATION(HideGameFinishMsg);
}

void SaveMeMessagePopup::check() const {
    ContinuePopup::check();
    if (conditionIcons.size() != titleMessage.size())
        throw ValueError("conditionIcons must name one picture for each message");
}

void SaveMeMessagePopup::onEnable() {
    Time::setScale(0);
    // Without a message the old title and picture stay, but time has been stopped all the same.
    if (messageID == noMessage) return;
    titleTxt->text = titleMessage.at(messageID);
    conditionIcon->picture = conditionIcons.at(messageID);
}

/// Another popup that closes behind this one must not start the level again.
void SaveMeMessagePopup::onUpdate() {
    Time::setScale(0);
    if (MainGameController::gameIsFinished) ClosePopup();
    ContinuePopup::onUpdate();
}

void SaveMeMessagePopup::carryOn(Payment payment) {
    if (payment == Payment::Video) AudioController::click(object());
    MainGameController::gameIsFinished = false;
    // `Payment::Free` does not occur here, because this popup has no free continue; whatever is
    // not a video was a booster.
    clearBrokenConditions(payment == Payment::Video ? Answer::Video : Answer::Booster);
    ClosePopup();
}

void SaveMeMessagePopup::HideGameFinishMsg() {
    AudioController::click(object());
    MainGameController::Instance->getSetDontShowMessageStatus(true, true);
    messageID = noMessage;
    clearBrokenConditions(Answer::Declined);
    // The level is declared finished only after `clearBrokenConditions` has stored the reason for
    // it.
    MainGameController::gameIsFinished = true;
    ClosePopup();
}

void SaveMeMessagePopup::clearBrokenConditions(Answer answer) {
    // All three are tested and cleared before the loop, so breaches that happened together are
    // settled by one answer. The leaving flag is lowered only if the level has that condition, as
    // the exchange stands behind the `&&`.
    const std::array broken{TargetHandler::nlc != TargetHandler::unset &&
                                std::exchange(CustomerController::canShowLeavingMsg, false),
                            takeBreaches(TargetHandler::trash, Keys::TrashedDishes),
                            takeBreaches(TargetHandler::burn, Keys::BurnedDishes)};
    for (int message = 0; message < std::ssize(broken); ++message) {
        if (!broken.at(message)) continue;
        TrackAnalytics::MetricaAnalyticsSaveMe(static_cast<int>(answer), message + 1);
        // The last breach decides. A lost customer and a burned dish give true, false, true:
        // analytics get messages 1 and 3, and the reason ends up as `BURN`.
        if (answer == Answer::Declined)
            MainGameController::gameoverReason = reasons.at(message);
        else
            Log::error("{}", logLines.at(message));
    }
}

/// Time stands still until the popup has gone, so nothing can burn behind it unannounced.
void SaveMeMessagePopup::ClosePopup() {
    if (ShowBurnMsg::Instance) ShowBurnMsg::Instance->burnBlack->setActive(false);
    close([] { Time::setScale(1); });
}

} // namespace skillet
