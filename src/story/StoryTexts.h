// What the narrator says over the six comic strips: one short text per narration of each
// strip, in German, its lines separated by "|", in the story font's characters.
#pragma once

#include <string_view>

constexpr int kComicStripCount = 6;
constexpr int kMaxStripNarrations = 15;

// Where the narration is told: in the band under the picture, centred, at most four lines of
// at most 720 pixels in the story font.
constexpr int kNarrationTop = 446;
constexpr int kNarrationVertSpace = 34;
constexpr int kNarrationMaxLines = 4;
constexpr int kNarrationMaxWidth = 720;
constexpr int kNarrationHorzSpaceAdd = 1;

struct TNarrationPlace {
    int X = 0;
    int Y = 0;
};

// Narrations a strip tells: 9, 6, 6, 9, 6, 15; 0 for a strip outside 1..6.
int StoryNarrationCount(int strip);
// The text of narration 1..count of strip 1..6; empty outside.
std::string_view StoryNarration(int strip, int narration);

// Pixels one line takes in the story font, as the narration draws it (kerning and spacing).
int StoryLineWidth(std::string_view line);
// The widest line of a text and its number of lines.
int StoryTextWidth(std::string_view text);
int StoryTextLines(std::string_view text);
// The top-left a text starts at so that it sits centred in the band.
TNarrationPlace StoryNarrationPlace(std::string_view text);
