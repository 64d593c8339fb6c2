/// Types a story panel's line into its object's text, then offers to continue and, unless the
/// player hurried the line, continues by itself after a while.
#pragma once

#include "engine/Engine.h"

namespace skillet {

class Animator;
class Button;

class TextWriteEffect : public Component {
public:
    void StartTyping();
    /// Shows the whole line at the next letter.
    void SkipDialogueAnim() { skipPressed = true; }
    /// Forgets the line.
    void stopTyping();
    void ContinueStory();

    void describe(Fields& fields) override;
    void check() const override;

private:
    Routine ShowDialogue();
    void offerToContinue();
    Ref<Button> continueButton() const;
    std::string& shownText();

    std::string DialogueText;
    /// The line ends with the state "LastAnim" of `SpecialAnim` instead of the offer.
    bool isSpecial1 = false;
    /// The continue button is the second child of the fourth ancestor instead of the parent.
    bool isSpecial2 = false;
    Ref<Animator> SpecialAnim;
    Ref<Animator> ContinueStoryAnim;
    bool skipPressed = false;
};

} // namespace skillet
