// The big animated words of a level ("LOS!", "LEVEL KOMPLETT!"): the letters fly in from
// all round the screen, wave in place for a while, then fade out.
#pragma once

#include "GameFontTables.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>

class TOmegaImageList;

enum TGameCommentType {
    coGo,
    coTimeUp,
    coGameRoundClear,
    coBonusRoundClear,
    coBossVictory,
    coShuffling,
    coNoMoreMoves,
    coTimeRunningOut,
    coCustomText,
    coNone
};
enum TShiftAdjListKind { slNormal, slShorter };
enum TGameCommentAlignment { alCenter, alDefined };

// The words of the standard comments, in Windows-1252.
std::string_view GameCommentText(TGameCommentType type);

class TGameComment;
// The main window's three comments, all drawn from "CommentFont": the level comment for
// every standard word, the smaller one for a found flower, and the map's new-island line.
void ConfigureLevelComment(TGameComment& comment);
void ConfigureFlowerComment(TGameComment& comment);
void ConfigureMapComment(TGameComment& comment);

class TGameComment {
public:
    static constexpr int MaxLetters = 30;

    explicit TGameComment(TOmegaImageList& images);

    bool Visible = true;
    std::string LettersImg;
    TGameFontKind FontKind = fkAirstripComment;
    float LetterSizeRatio = 0.68f;
    TShiftAdjListKind ShiftAdjListKind = slNormal;
    int WavingTime = 1500;        // ms
    int SpreadingTime = 0;        // kept for the controller; the fly-in is paced by distance
    int LetterWidth = 35;         // replaced by the tile size of LettersImg once loaded
    int LetterHeight = 35;
    int CenterAdjustX = 35;
    int CenterAdjustY = -50;
    int AdditionalHorzSpace = 8;
    int LetterAlphaInc = 10;
    int LetterAlphaDec = 20;
    bool WaveOnly = false;        // appear in place and wave until told to finish
    TGameCommentAlignment Alignment = alCenter;
    int DefinedLeft = 0;
    int DefinedTop = 0;

    std::function<void(TGameComment& sender, TGameCommentType commentType)> OnWavingFinished;

    void ShowComment(TGameCommentType type);
    void ShowText(std::string_view text);
    // Ends the waving now; the fade starts with the next frame.
    void FinishWaving();
    void Hide();
    void LoadSizes();
    void Frame();   // advances and draws, once per 30 ms frame

    TGameCommentType CommentType() const { return type_; }
    bool IsIdle() const { return phase_ == Phase::Idle; }
    bool IsWaving() const { return phase_ == Phase::Waving; }
    bool IsFading() const { return phase_ == Phase::Fading; }
    const std::string& Text() const { return text_; }

private:
    enum class Phase { Idle, Spreading, Waving, Fading };
    struct Letter {
        double X = 0, Y = 0;
        double TargetX = 0, TargetY = 0;
        double StepX = 0, StepY = 0;
        int Alpha = 0;
        int WaveIndex = 1;   // 1..8, never reset, so a word's wave runs on from the last one
    };

    void start(TGameCommentType type, std::string_view text);
    bool moveLetters();
    void waveLetters();
    void drawLetters() const;

    TOmegaImageList& images_;
    Phase phase_ = Phase::Idle;
    TGameCommentType type_ = coNone;
    std::string text_;
    std::array<Letter, MaxLetters> letters_;
    int wavingClock_ = 0;
};
