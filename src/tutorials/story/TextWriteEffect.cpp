/*
 * Types one line of the story into its Text and then moves the story on. ShowDialogue reveals the
 * line, offers the continue button and, if nobody skips, calls StoryHandler::ContinueStory after
 * seven seconds. skipPressed is the signal into the running routine, which looks at it between its
 * waits.
 */
#include "tutorials/story/TextWriteEffect.h"

#include "engine/animation/Animator.h"
#include "engine/draw/Text.h"
#include "engine/ui/Button.h"
#include "tutorials/story/StoryHandler.h"

namespace skillet {
namespace {

constexpr float secondsBeforeSpecial = 2.6f;
constexpr float secondsToRead = 7;

// In UTF-8, bytes of the form 10xxxxxx belong to a character begun earlier.
bool continuesACharacter(char utf8) {
    return (utf8 & 0xc0) == 0x80;
}

} // namespace

void TextWriteEffect::describe(Fields& fields) {
    REQUIRED(DialogueText);
    FIELD(isSpecial1);
    FIELD(isSpecial2);
    FIELD(SpecialAnim);
    REQUIRED(ContinueStoryAnim);
    OPERATION(StartTyping);
    OPERATION(SkipDialogueAnim);
    OPERATION(stopTyping);
    OPERATION(ContinueStory);
}

void TextWriteEffect::check() const {
    if (!object()->get<Text>() || !continueButton())
        throw ValueError("it needs a Text and a continue button");
    if (isSpecial1 && !SpecialAnim) throw ValueError("a special line needs SpecialAnim");
    if (isSpecial1) SpecialAnim->require({"LastAnim"});
}

std::string& TextWriteEffect::shownText() {
    return object()->get<Text>()->text;
}

Ref<Button> TextWriteEffect::continueButton() const {
    // A special2 line sits deeper in the scene, so its button is on the second child of an object
    // four levels up; otherwise it is on the parent.
    Ref<SceneObject> holder = object()->find(isSpecial2 ? "../../../.." : "..");
    if (holder && isSpecial2) holder = holder->child(1);
    return holder ? holder->get<Button>() : Ref<Button>{};
}

void TextWriteEffect::StartTyping() {
    skipPressed = false;
    shownText().clear();
    start(ShowDialogue());
}

void TextWriteEffect::stopTyping() {
    skipPressed = true;
    // Also cancels the pending automatic ContinueStory, which would otherwise advance the story a
    // second time.
    stopAllRoutines();
    DialogueText.clear();
    shownText().clear();
}

void TextWriteEffect::ContinueStory() {
    StoryHandler::instance->ContinueStory();
}

Routine TextWriteEffect::ShowDialogue() {
    for (std::size_t length = 1; length <= DialogueText.size(); ++length) {
        // Skips a length that would cut a character in half. For "é" (C3 A9), length 1 is followed
        // by A9, a continuation byte, so only length 2 is shown. At the full length the index
        // reads the string's terminating null, which is valid and lets the whole line through.
        if (continuesACharacter(DialogueText[length])) continue;
        // Reading the flag also resets it, so one skip is spent on completing the line.
        if (std::exchange(skipPressed, false)) {
            shownText() = DialogueText;
            offerToContinue();
            co_return;
        }
        shownText() = DialogueText.substr(0, length);
        AWAIT(Wait::endOfFrame());
        AWAIT(Wait::endOfFrame());
    }
    if (isSpecial1) {
        AWAIT(Wait::seconds(secondsBeforeSpecial));
        SpecialAnim->play("LastAnim");
    }
    // A special1 line offers no button and goes on by itself, unless a skip came during its wait.
    // A skip also ends the routine here, leaving the next step to the button.
    if (!isSpecial1 || skipPressed) offerToContinue();
    if (skipPressed) co_return;
    AWAIT(Wait::seconds(secondsToRead));
    ContinueStory();
}

void TextWriteEffect::offerToContinue() {
    ContinueStoryAnim->setEnabled(true);
    continueButton()->interactable = true;
}

} // namespace skillet
