/*
 * Keys go through TypeNameKey, which edits the entry and returns one of several results, and
 * KeyPress turns that result into callbacks: a confirmation fires only OnEntryConfirmed, an
 * ignored key fires nothing, and every other result fires OnEntryChange. Update must run once per
 * frame, because Draw only prints the text that Update last built.
 */
#include "NameInputClass.h"

#include "engine/GlobalGameTextClass.h"
#include "engine/NameTyping.h"
#include "engine/SharedGameTypes.h"
#include "platform/Cp1252Text.h"
#include "platform/InputCodes.h"

TNameInput::TNameInput(TPlaySound playSound)
    : playSound_(std::move(playSound))
{
}

void TNameInput::KeyPress(char key)
{
    switch (TypeNameKey(entry_, key, MaxEntryLength)) {
    case TNameKeyResult::Confirmed:
        if (OnEntryConfirmed) OnEntryConfirmed(*this);
        return;
    case TNameKeyResult::Ignored:
        return;
    // A refused key plays the click and then still reaches OnEntryChange below, as any result not
    // handled above does.
    case TNameKeyResult::Refused:
        playSound_(Sfx("Click"));   // the name is full
        break;
    default:
        break;
    }
    if (OnEntryChange) OnEntryChange(*this);
}

void TNameInput::TypeText(std::string_view utf8)
{
    // Every converted byte goes through KeyPress, so pasted text follows the same rules and fires
    // one callback per character.
    for (char c : Cp1252FromUtf8(utf8)) KeyPress(c);
}

bool TNameInput::OnlySpaces() const
{
    // This is also true for an empty entry, since find_first_not_of then finds nothing.
    return entry_.find_first_not_of(' ') == std::string::npos;
}

void TNameInput::Update()
{
    blinkClock_ += FrameTime;
    if (blinkClock_ >= BlinkInterval) {
        // The clock goes back to 0 instead of losing only BlinkInterval, so any time past the
        // interval is dropped.
        blinkClock_ = 0;
        cursorVisible_ = !cursorVisible_;
    }
    std::string_view shown = entry_;
    // Characters are dropped from the front until the width fits, so a long name shows its end.
    // The cursor is added afterwards and is not counted in the width.
    while (!shown.empty() && FontTextWidth(FontKind, shown, 0, LetterSizeRatio) > MaxPrintEntryPixelLength)
        shown.remove_prefix(1);
    shownText_ = std::string(shown);
    if (cursorVisible_) shownText_ += '|';
}

void TNameInput::Draw(TGlobalGameText& text) const
{
    text.DrawText(Left, Top, shownText_, 1.0f, -1, 250, 0, 0);
}
