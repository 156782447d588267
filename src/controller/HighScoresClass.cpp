/*
 * Keeps the five-rank high-score table in memory and in its save file, and encodes and decodes the
 * fixed 1300-byte record. LoadHighScores fills the table from the file or writes a new one.
 * AddScore merges a player's total into the ranks and saves at once when they change. savedTable_
 * follows every successful read or write, so Changed() compares the table with what the file last
 * held.
 */
#include "HighScoresClass.h"

#include "platform/Cp1252Text.h"
#include "platform/PlatformError.h"

#include <algorithm>
#include <utility>

namespace {

// Offsets of "HighScores.dat".
constexpr int kNameCapacity = 255;
// Each name takes 256 bytes, its capacity plus one, so name n starts at n * 256.
constexpr int kNameSize = kNameCapacity + 1;
// Scores follow the five names: 5 * 256 = 1280, so score n is at 1280 + 4n and the last ends at
// 1300, the record size.
constexpr int kScoresAt = kHighScoreRanks * kNameSize;

THighScoreRank rankOf(std::string name, std::int32_t score)
{
    // ScoreText is made from the score here, so the two always agree.
    return {std::move(name), score, std::to_string(score)};
}

}  // namespace

THighScoreTable InitialHighScores()
{
    THighScoreTable table;
    for (THighScoreRank& rank : table) rank = rankOf("ANONYM", 0);
    return table;
}

std::vector<std::uint8_t> EncodeHighScores(const THighScoreTable& table)
{
    std::vector<std::uint8_t> bytes(kHighScoresRecordSize, 0);
    for (int n = 0; n < kHighScoreRanks; ++n) {
        const THighScoreRank& rank = table[static_cast<std::size_t>(n)];
        PutShortString(bytes, n * kNameSize, kNameCapacity, rank.Name);
        PutInt32(bytes, kScoresAt + 4 * n, rank.Score);
    }
    return bytes;
}

THighScoreTable DecodeHighScores(const std::vector<std::uint8_t>& bytes)
{
    // Too short a record could not hold all five ranks, so the whole file counts as the initial
    // table.
    if (bytes.size() < static_cast<std::size_t>(kHighScoresRecordSize)) return InitialHighScores();
    THighScoreTable table;
    for (int n = 0; n < kHighScoreRanks; ++n) {
        const std::optional<std::string> name = GetShortString(bytes, n * kNameSize, kNameCapacity);
        const std::int32_t score = GetInt32(bytes, kScoresAt + 4 * n);
        // A name over 255 characters reads as empty, and a negative score as 0.
        table[static_cast<std::size_t>(n)] = rankOf(name.value_or(std::string()), std::max(score, 0));
    }
    std::stable_sort(table.begin(), table.end(),
                     [](const THighScoreRank& a, const THighScoreRank& b) { return a.Score > b.Score; });
    return table;
}

THighScores::THighScores(TSaveFiles& files, std::string normalModeFileName)
    : NormalModeFileName(std::move(normalModeFileName)), files_(files)
{
}

void THighScores::LoadHighScores()
{
    // Starts from the initial table, so a failed read still leaves five valid ranks.
    table_ = InitialHighScores();
    try {
        const auto bytes = ReadSaveFile(files_, NormalModeFileName);
        if (bytes) {
            table_ = DecodeHighScores(*bytes);
            savedTable_ = table_;
            return;
        }
    } catch (const TFileError& error) {
        // A damaged file is reported and handed to KeepBadFileAside, and it is not overwritten
        // here. The initial table counts as saved, so Changed() stays false until a real change.
        if (OnFileError) OnFileError(NormalModeFileName, error.what());
        KeepBadFileAside(files_, NormalModeFileName, OnFileError);
        savedTable_ = table_;
        return;
    }
    // The read gave no bytes, so the initial table is written to create the file.
    SaveHighScores();
}

bool THighScores::SaveHighScores()
{
    if (!WriteSaveFile(files_, NormalModeFileName, EncodeHighScores(table_), OnFileError)) return false;
    // savedTable_ moves only after a successful write, so Changed() stays true when writing fails.
    savedTable_ = table_;
    return true;
}

bool THighScores::AddScore(std::string_view name, std::int32_t score)
{
    const std::string upperName = Cp1252Upper(name);
    // The loop does not stop at a match, so found is the last rank whose name matches, compared in
    // upper case.
    int found = -1;
    for (int n = 0; n < kHighScoreRanks; ++n)
        if (Cp1252Upper(table_[static_cast<std::size_t>(n)].Name) == upperName) found = n;
    if (found >= 0) {
        // A player keeps only their best total. Their existing rank is removed, the lower ranks
        // move up and rank 5 becomes an empty 0, before the new score is placed.
        if (table_[static_cast<std::size_t>(found)].Score >= score) return false;
        for (int n = found; n < kHighScoreRanks - 1; ++n)
            table_[static_cast<std::size_t>(n)] = table_[static_cast<std::size_t>(n + 1)];
        table_[kHighScoreRanks - 1] = rankOf(std::string(), 0);
    }
    bool changed = found >= 0;
    for (int n = 0; n < kHighScoreRanks; ++n) {
        // The new score goes above the first rank it beats. With 500, 400, 300, 200, 100, a score
        // of 350 lands at index 2 and 100 falls off. A score of exactly 100 beats nothing and does
        // not enter.
        if (table_[static_cast<std::size_t>(n)].Score >= score) continue;
        for (int m = kHighScoreRanks - 1; m > n; --m)
            table_[static_cast<std::size_t>(m)] = table_[static_cast<std::size_t>(m - 1)];
        table_[static_cast<std::size_t>(n)] = rankOf(upperName, score);
        changed = true;
        break;
    }
    if (changed) SaveHighScores();
    return changed;
}

std::string THighScores::DisplayLine(int n) const
{
    const THighScoreRank& rank = Rank(n);
    return std::to_string(n) + ". " + rank.Name + " - " + rank.ScoreText;
}
