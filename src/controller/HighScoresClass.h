// The high-score table: five ranks by descending score, one rank per player with their best
// running total. Kept in "HighScores.dat" (five short strings of 255 characters, then five
// Integer scores: 1300 bytes).
#pragma once

#include "SaveFileAccess.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class TSaveFiles;

constexpr int kHighScoreRanks = 5;
constexpr int kHighScoresRecordSize = 1300;

struct THighScoreRank {
    std::string Name;        // Windows-1252, upper case
    std::int32_t Score = 0;
    std::string ScoreText;   // the score as decimal text, for display
    friend bool operator==(const THighScoreRank&, const THighScoreRank&) = default;
};
using THighScoreTable = std::array<THighScoreRank, kHighScoreRanks>;

// Five times "ANONYM" with 0.
THighScoreTable InitialHighScores();
std::vector<std::uint8_t> EncodeHighScores(const THighScoreTable& table);
// A short record gives the initial table; a name longer than its capacity is empty, a
// negative score 0, and ranks out of order are sorted again (equal scores keep their order).
THighScoreTable DecodeHighScores(const std::vector<std::uint8_t>& bytes);

class THighScores {
public:
    THighScores(TSaveFiles& files, std::string normalModeFileName);

    std::string NormalModeFileName;   // save folder + "HighScores.dat"
    TSaveFileErrorEvent OnFileError;

    // Reads the table; when there is no file it is created with the initial table.
    void LoadHighScores();
    bool SaveHighScores();
    // The table differs from the one last read or written.
    bool Changed() const { return table_ != savedTable_; }

    // Offers a player's running total: a player keeps at most one rank, with their best
    // total; a score equal to the lowest shown one does not enter. The file is written at
    // once when the table changed. True when it changed.
    bool AddScore(std::string_view name, std::int32_t score);

    const THighScoreRank& Rank(int n) const { return table_[static_cast<std::size_t>(n - 1)]; }   // 1..5
    const THighScoreTable& Table() const { return table_; }
    // "1. ANNA - 500": rank, ". ", name, " - ", score.
    std::string DisplayLine(int n) const;

private:
    TSaveFiles& files_;
    THighScoreTable table_ = InitialHighScores();
    THighScoreTable savedTable_ = InitialHighScores();
};
