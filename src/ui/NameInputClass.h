// The one-line entry of a player's name: capitals, digits, blanks and the German capitals
// only, at most 16 of them, with a blinking cursor. A long name is shown by its end.
#pragma once

#include "audio/PlaySound.h"
#include "engine/GameFontTables.h"

#include <functional>
#include <string>
#include <string_view>

class TGlobalGameText;

class TNameInput {
public:
    static constexpr int MaxEntryLength = 16;

    explicit TNameInput(TPlaySound playSound);

    TGameFontKind FontKind = fkAirstripNormal;
    int Left = 0;
    int Top = 0;
    int BlinkInterval = 350;   // ms
    float LetterSizeRatio = 1.0f;
    int MaxPrintEntryPixelLength = 250;

    std::function<void(TNameInput& sender)> OnEntryChange;
    std::function<void(TNameInput& sender)> OnEntryConfirmed;

    // One typed character as a Windows-1252 byte (Backspace 8, Return 13).
    void KeyPress(char key);
    // Typed text as the platform's text input delivers it, in UTF-8.
    void TypeText(std::string_view utf8);

    void SetEntry(std::string_view text) { entry_ = std::string(text.substr(0, MaxEntryLength)); }
    const std::string& Entry() const { return entry_; }
    bool OnlySpaces() const;

    void Update();   // the cursor's blink and the shown text, once per frame
    // What the name scene draws: the end of the entry that fits, then the cursor.
    const std::string& ShownText() const { return shownText_; }
    bool CursorVisible() const { return cursorVisible_; }
    void Draw(TGlobalGameText& text) const;

private:
    TPlaySound playSound_;
    std::string entry_;   // Windows-1252
    std::string shownText_;
    int blinkClock_ = 0;
    bool cursorVisible_ = true;
};
