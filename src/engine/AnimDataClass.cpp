#include "AnimDataClass.h"

#include <cctype>

void TAnimData::SetSeq(std::string_view seq)
{
    seq_.assign(seq.substr(0, 255));
    for (char& c : seq_) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}

// A looped sequence wraps when it reaches its last character, so the last character shows
// only when stepping starts from it; authored sequences are timed with that in mind.
void TAnimData::Step()
{
    const int length = static_cast<int>(seq_.size());
    ++position_;
    if (position_ >= length) position_ = Looped ? 1 : length;
}

int TAnimData::Current()
{
    if (position_ < 1) position_ = 1;
    if (position_ > static_cast<int>(seq_.size())) return -999;
    const char c = seq_[static_cast<std::size_t>(position_ - 1)];
    if (c >= '1' && c <= '9') return c - '1';
    if (c >= 'A' && c <= 'Z') return c - 'A';
    return -999;
}

void TAnimData::SetPosition(int position)
{
    if (position >= 1 && position <= static_cast<int>(seq_.size())) position_ = position;
}
