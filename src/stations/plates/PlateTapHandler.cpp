/*
 * A tap and the automatic server share one route: canOffer() asks for a finished dish and somebody
 * in the restaurant, then serve() looks for a customer by the dish's code. A match empties the
 * plate before the dish is handed over. A tap that finds no taker counts towards the bin, which
 * the automatic server never does. Serving and trashing both end in clear(), which gives back the
 * capacity and restores the empty look.
 */
#include "stations/plates/PlateTapHandler.h"

#include "core/SharedPreferences.h"
#include "core/audio/AudioController.h"
#include "engine/draw/Image.h"
#include "engine/tween/Tween.h"
#include "level/MainGameController.h"
#include "level/customers/CustomerController.h"
#include "level/delivery/Serving.h"
#include "platform/Log.h"
#include "stations/FoodLooks.h"
#include "stations/main/TipSteps.h"

namespace skillet {
namespace {

constexpr float lateSoundSeconds = 0.15f;
constexpr int lastTipOfFirstPlay = 7;

} // namespace

void PlateTapHandler::describe(Fields& fields) {
    REQUIRED(factoryID);
}

void PlateTapHandler::onCreate() {
    // What the plate goes back to: clear() shows this picture, and backToRest() uses the position.
    orignalMat = object()->get<Sprite>()->picture;
    Kitchen::loadLook(orignalMat, FoodLooks::of(rules_.restaurant, course()).emptyPlate);
    currentPosition = object()->position;
}

// The ids pile up, but stage, code and look replace what was there, so a caller must give them for
// the whole dish, as in "MD1", and not for the part it adds.
void PlateTapHandler::add(const std::vector<int>& ids, PlateStage stage, std::string_view code,
                          const Picture* look) {
    deliveryItemsContent.insert(deliveryItemsContent.end(), ids.begin(), ids.end());
    stage_ = stage;
    code_ = code;
    showDish(look);
}

void PlateTapHandler::showDish(const Picture* look) {
    object()->get<Sprite>()->picture = look;
}

void PlateTapHandler::onTap() {
    if (!rules_.has(PlateRules::QuietWhenIdle))
        AudioController::play(Sound::IngCookedTap, object());
    if (Kitchen::takesTaps() && !MainGameController::gameIsFinished) PlaceServingPlate();
}

void PlateTapHandler::PlaceServingPlate() {
    if (!canOffer()) return;
    if (rules_.has(PlateRules::QuietWhenIdle)) AudioController::play(Sound::IngCookedTap, object());
    // Serving is tried first, so a tap counts towards the bin only when nobody takes the dish.
    // With no customers at all, canOffer() has already failed and nothing is counted.
    if (!serve() && trashTaps_.count(*this, DoubleTap::Clock::Real)) MoveToTrash();
}

void PlateTapHandler::AutoServe() {
    if (!MainGameController::Instance->AutoServe || MainGameController::gameIsFinished) return;
    if (rules_.has(PlateRules::AutoServeWaits) && !Kitchen::takesTaps()) return;
    if (canOffer()) serve();
}

bool PlateTapHandler::canOffer() const {
    if (readyToServe() && Serving::hasCustomers()) return true;
    Log::info("No customer or plate is empty or only 1 part is added to plate");
    return false;
}

bool PlateTapHandler::serve() {
    const Ref<CustomerController> customer = Serving::chooseCustomer(code_);
    if (!customer) {
        Log::info("Not delivered to customer");
        return false;
    }
    Log::info("Delivered to customer");
    // Without this, a refused tap from before the serve could pair with one on the next dish.
    if (!rules_.has(PlateRules::KeepsTrashTaps)) trashTaps_.ClearDishTapsData();
    MoveDishToCustomer(*customer);
    return true;
}

void PlateTapHandler::MoveDishToCustomer(CustomerController& customer) {
    // Counting and copying come before clear(), which wipes the code and the ids that they read.
    countServedDish();
    const std::string icon = iconName();
    const std::vector<int> ids = deliveryItemsContent;
    // Emptied first, so that nothing which the serve sets off can find the dish again.
    clear();
    if (Serving::serveDish(customer, icon, ids, object()->worldPosition())) finishTips();
}

void PlateTapHandler::countServedDish() const {
    const PlateRules::Counter& counter = rules_.counters[course()];
    if (counter.key && (counter.onlyCode.empty() || counter.onlyCode == code_))
        prefs().increment(*counter.key);
}

void PlateTapHandler::finishTips() const {
    if (!TextTutorial::isActive()) return;
    const int step = TextTutorial::step();
    const FormedKey completed = SharedPreferences::isResTutorialCompleted.at(rules_.restaurant);
    // With this trait the tips stay open until step 7. Without it they close at whatever step they
    // are, and only the two serve steps record anything.
    if (rules_.has(PlateRules::EndsFirstPlay)) {
        if (step != lastTipOfFirstPlay) return;
        prefs().setFlag(completed);
        prefs().setFlag(SharedPreferences::DirectedGamePlay);
        TextTutorial::close();
        prefs().setFlag(SharedPreferences::isPatienceFreezed, false);
        return;
    }
    if (step == TipSteps::serve.main) prefs().setFlag(completed);
    if (step == TipSteps::serve.entree) prefs().setFlag(rules_.tipSteps->at(step));
    TextTutorial::close();
}

void PlateTapHandler::MoveToTrash() {
    if (code_.empty()) return;
    if (TextTutorial::isActive() && !rules_.has(PlateRules::TrashesDuringTips)) return;
    Kitchen::countTrashedDish();
    Log::info("Product thrown in bin.");
    start(showTrashing());
    clear();
}

Vec2 PlateTapHandler::binPosition() {
    return Scene::findWithTag("trashbin")->worldPosition();
}

// AtOnce sounds immediately, and the other audible kinds after 0.15 s. A flying plate needs 0.3 s
// to the bin but returns at 0.15 + 0.3 = 0.45 s. If a second dish is thrown meanwhile, flights_
// goes from 1 to 2, so the first routine leaves the plate alone and the second brings it back.
Routine PlateTapHandler::showTrashing() {
    using enum PlateRules::Trash;
    if (rules_.trash == Silent) co_return;
    const int flight = ++flights_;
    if (rules_.trash == PlateFlies) Tween::move(object(), binPosition(), trashFlightSeconds);
    if (rules_.trash != AtOnce) AWAIT(Wait::seconds(lateSoundSeconds));
    AudioController::play(Sound::Trash, object());
    if (rules_.trash != PlateFlies) co_return;
    AWAIT(Wait::seconds(trashFlightSeconds));
    // Taps and serves leave a flying plate be. Only the last flight brings it back.
    if (flight == flights_) backToRest();
}

void PlateTapHandler::clear() {
    Kitchen::releaseCapacity(factoryID);
    if (rules_.has(PlateRules::ReleasesBothCourses)) Kitchen::releaseCapacity(EntreeBase);
    stage_ = PlateStage::Empty;
    code_.clear();
    deliveryItemsContent.clear();
    showDish(orignalMat);
}

void PlateTapHandler::backToRest() {
    if (object()->position == currentPosition) return;
    // Stopped before the position is set, or a running tween could move the plate off again.
    Tween::kill(object());
    object()->position = currentPosition;
}

} // namespace skillet
