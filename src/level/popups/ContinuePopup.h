/// What the popups that rescue a level have in common: each takes a booster from the stock, or
/// sends the player to the shop when there is none, or takes a watched video instead.
#pragma once

#include "core/Booster.h"
#include "core/SavedKey.h"
#include "engine/Engine.h"

namespace skillet {

class Text;

class ContinuePopup : public Component {
public:
    void UseBoooster();
    void ContinueWithAds();

    void describe(Fields& fields) override;
    void check() const override;

protected:
    enum class Payment { Free, Booster, Video };

    explicit ContinuePopup(Booster booster) : booster(booster) {}

    virtual void carryOn(Payment payment) = 0;
    /// Shrinks the popup away and then runs `afterwards`.
    void close(std::function<void()> afterwards = {});
    /// The stock changes while the shop is open over this popup.
    void onUpdate() override;
    void onDisable() override;

private:
    int stock() const;

    Ref<Text> amountTxt;

    Booster booster;
};

/// A continue that is free the first time in the player's life, and mutes the level while it is
/// open.
class FirstFreeContinuePopup : public ContinuePopup {
public:
    void ContinueFree() { carryOn(Payment::Free); }

    void describe(Fields& fields) override;

protected:
    /// `usesKey` names the entry that counts how often this continue was taken.
    FirstFreeContinuePopup(Booster booster, const SavedKey& usesKey)
        : ContinuePopup(booster), usesKey(usesKey) {}

    // The player's answers, as analytics number them. A free continue counts as a booster.
    static constexpr int reportedDecline = 0;
    static constexpr int reportedBooster = 1;
    static constexpr int reportedVideo = 2;
    static int reported(Payment payment) {
        return payment == Payment::Video ? reportedVideo : reportedBooster;
    }

    bool isFree() const { return prefs().getInt(usesKey) == 0; }
    void countUse() const { prefs().increment(usesKey); }
    void onEnable() override;
    void onDisable() override;

private:
    Ref<SceneObject> btnFree;
    Ref<SceneObject> btnAds;
    Ref<SceneObject> btnBooster;
    Ref<SceneObject> tut;

    SavedKey usesKey;
};

} // namespace skillet
