/// The level list of the chosen restaurant. It builds its rows from the saved game each time it
/// opens and destroys them when it closes. Its class-wide fields name the chosen level.
#pragma once

#include "engine/Engine.h"

namespace skillet {

class Image;
class LevelButtonConfig;
class ScrollView;
class Text;
struct Picture;

class NewLevelPopup : public Component {
public:
    /// The chosen level, counted through all restaurants and within its own.
    static inline int& levelNum = perRun(0);
    static inline int& resLevel = perRun(0);
    /// The highest unlocked global level.
    static inline int& hUL = perRun(0);
    static inline bool& ispopupLoaded = perRun(false);

    /// Whether the player may start a level. One who has no life gets the no-lives popup under
    /// `popupParent` instead.
    static bool requireLife(SceneObject* popupParent);

    /// Takes a global level of this list's restaurant.
    void SelectedLevel(int currentLevel);
    /// Its index within the restaurant, which also becomes `resLevel`.
    int GetLevelIndex(int global) const;
    /// Absent while the list does not show that global level.
    Ref<SceneObject> buttonOf(int global) const;
    void FindBtnPressed();
    void CloseThisPopup();
    void PlayBtnSound();

    void describe(Fields& fields) override;
    void check() const override;

private:
    void onEnable() override;
    void onDisable() override;

    void buildRows();
    void fillSlot(LevelButtonConfig& slot, int level);
    void showKeyCount();
    void scrollToMarkedRow();
    void ScrollNow();
    Routine findMissingKeys();
    Routine animateNewKey();
    void offerFirstTip();

    /// A row: its background, then a slot for each level.
    Ref<SceneObject> levelSlabBarPref;
    Ref<SceneObject> levelDescpPopup;
    /// Locked, open and current.
    std::vector<const Picture*> levelStateIcons;
    Ref<Text> restuName;
    Ref<Text> findBtnTxt;
    Ref<Image> progressBar;
    Ref<ScrollView> scrollerView;

    int restId = 0;
    int resindex = 0;
    int levelsinRes = 0;
    /// The row to scroll to; -1 for the end of the list.
    int uLSN = -1;
    std::vector<Ref<SceneObject>> slabsAreas;
    std::vector<Ref<LevelButtonConfig>> levelBtns;
};

} // namespace skillet
