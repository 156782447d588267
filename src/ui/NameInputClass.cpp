#include "NameInputClass.h"

#include "board/GeneralDataClass.h"
#include "engine/Cp1252Text.h"
#include "engine/GlobalGameTextClass.h"
#include "platform/GameWindow.h"

namespace {

// Names become file names and are drawn in the panel font: nothing else may enter them.
bool allowedInName(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    return c == ' ' || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || byte == 0xC4 || byte == 0xD6 ||
           byte == 0xDC || byte == 0xDF;
}

}  // namespace

TNameInput::TNameInput(TPlaySound playSound)
    : playSound_(std::move(playSound))
{
}

void TNameInput::KeyPress(char key)
{
    if (key == kKeyBackspace) {
        if (!entry_.empty()) entry_.pop_back();
        if (OnEntryChange) OnEntryChange(*this);
        return;
    }
    if (key == kKeyReturn) {
        if (!OnlySpaces() && OnEntryConfirmed) OnEntryConfirmed(*this);
        return;
    }
    const char upper = Cp1252Upper(key);
    if (!allowedInName(upper)) return;
    if (static_cast<int>(entry_.size()) < MaxEntryLength) entry_ += upper;
    else playSound_("Click");   // the name is full
    if (OnEntryChange) OnEntryChange(*this);
}

void TNameInput::TypeText(std::string_view utf8)
{
    for (char c : Cp1252FromUtf8(utf8)) KeyPress(c);
}

bool TNameInput::OnlySpaces() const
{
    return entry_.find_first_not_of(' ') == std::string::npos;
}

void TNameInput::Update()
{
    blinkClock_ += FrameTime;
    if (blinkClock_ >= BlinkInterval) {
        blinkClock_ = 0;
        cursorVisible_ = !cursorVisible_;
    }
    std::string_view shown = entry_;
    while (!shown.empty() && FontTextWidth(FontKind, shown, 0, LetterSizeRatio) > MaxPrintEntryPixelLength)
        shown.remove_prefix(1);
    shownText_ = std::string(shown);
    if (cursorVisible_) shownText_ += '|';
}

void TNameInput::Draw(TGlobalGameText& text) const
{
    text.DrawText(Left, Top, shownText_, 1.0f, -1, 250, 0, 0);
}
