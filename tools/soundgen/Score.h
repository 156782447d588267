// A piece of music as note data: sections of chords, a melody and an optional counter-line
// written note by note, drum patterns, and the styles in which the harmony and bass parts
// play the chords. Read from the text scores in music/ and turned into timed notes.
//
// A score, one command a line ("#" after a blank starts a comment):
//   tempo 104 | meter 4 | swing 0.12 | loop no | transpose -2 (semitones, every pitched part)
//   melody|counter|harmony|bass|pad|double|drums program N (kit N) volume N pan N reverb N velocity N
//                                 pad holds each chord (strings, a warm pad); double plays the
//                                 melody again on a second instrument (octave N shifts it)
//   style harmony pad|arp8|arp16|stab|pluck|waltz|strum|none
//   style bass root|rootfifth|roots8|bounce|walk|waltz|pulse|none
//   drum kick x...x...            a pattern in sixteenths: x hit, X accent, o soft, . rest
//   section A                     then, for that section:
//   section A2 like A             a section that starts as a copy of A's music; what it states
//                                 anew (chords, melody, counter, drums, fill) replaces A's;
//                                 its mutes and velocities are its own
//     chords F Dm:2 C7/E:2        chords with their length in beats (a bar when left out)
//     melody | A5:2 C6:1 r:1 |    notes with their length in eighths; "|" checks a bar ends
//     counter E4+G4:8             a second line; "+" joins notes struck together
//     drum ... / fill ... / nodrums / style ...   the section's own drums, last-bar fill, styles
//     mute counter pad            parts silent in this section
//     velocity melody 80          a part's velocity in this section
//   form A A B A                  the order the sections play in
#pragma once

#include "FluidRender.h"

#include <map>
#include <set>
#include <string>
#include <vector>

struct TScorePart {
    int program = 0;     // General MIDI program, 0-based; for the drums the kit
    int volume = 100;    // 0..127
    int pan = 64;        // 0 left .. 127 right
    int reverb = 40;     // 0..127
    int velocity = 96;
    int octave = 0;      // the double part: octaves above the melody
    bool used = false;
};

struct TScoreNote {
    double beat = 0.0;     // from the section's start, in quarter notes
    double length = 0.0;   // in quarter notes
    int key = 0;
};

struct TScoreChord {
    double beat = 0.0;
    double length = 0.0;
    int root = 0;                // pitch class 0..11
    std::vector<int> intervals;  // above the root, in semitones
    int bass = 0;                // pitch class of the bass note
};

struct TScoreSection {
    std::vector<TScoreChord> chords;
    std::vector<TScoreNote> melody;
    std::vector<TScoreNote> counter;
    // Drum name to a pattern of sixteenths, repeated bar after bar.
    std::map<std::string, std::string> drums;
    // Replaces the whole pattern in the section's last bar when given.
    std::map<std::string, std::string> fill;
    bool hasDrums = false;
    std::string harmonyStyle;
    std::string bassStyle;
    double beats = 0.0;
    std::set<std::string> muted;
    std::map<std::string, int> velocity;
};

struct TScore {
    double tempo = 100.0;   // quarter notes a minute
    int meter = 4;          // quarter notes a bar
    bool loops = true;
    double swing = 0.0;     // how far an off-beat eighth is late, as a fraction of an eighth
    int transpose = 0;
    TScorePart melody, counter, harmony, bass, pad, dbl, drums;
    std::string harmonyStyle = "pad";
    std::string bassStyle = "root";
    std::map<std::string, std::string> drumPattern;
    std::map<std::string, TScoreSection> sections;
    std::vector<std::string> form;

    double Beats() const;
    std::int64_t SampleAt(double beat) const;
};

// Throws std::runtime_error naming the line on anything it cannot read, including bars
// whose notes do not add up.
TScore ParseScore(const std::string& text);
// Every note of the piece played once through, in samples.
std::vector<TMidiEvent> ScoreEvents(const TScore& score);
