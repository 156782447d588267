// A frame-by-frame animation written as a string, one character per 30 ms frame:
// "-" is a blank frame, "1".."9" and "A".."Z" are tiles 0.. of the animated image.
#pragma once

#include <string>
#include <string_view>

class TAnimData {
public:
    const std::string& Seq() const { return seq_; }
    // Stored in upper case, at most 255 characters; the position is kept.
    void SetSeq(std::string_view seq);
    bool Looped = true;

    void Step();
    // The tile to draw now; -999 for a blank frame.
    int Current();
    bool IsBlank() { return Current() == -999; }
    bool AtEnd() const { return position_ == static_cast<int>(seq_.size()); }
    void Reset() { position_ = 0; }
    // Ignored outside 1..length.
    void SetPosition(int position);
    int Position() const { return position_; }

private:
    std::string seq_ = "1";
    int position_ = 0;
};
