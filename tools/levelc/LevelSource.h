// A level source: one TOML file per level (levels/<island>/<nn>.toml) that names every value
// of the level record and draws the board as a grid of short tokens. Read here into the
// record, with the line of every value so a broken rule can be shown where it stands.
#pragma once

#include "board/LevelFileClass.h"

#include <array>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

struct TLevelSource {
    TLevelData Data;
    std::map<std::string, int> FieldLines;   // the given fields: "Time" → 4, "Monster.Energy" → 20
    std::array<int, kBoardSize> BoardRowLines{};
    std::array<int, kBoardSize> FrameRowLines{};   // all 0 when no frames are given
    // The line of a given field, else 0.
    int LineOf(const std::string& field) const;
};

// A source that cannot become a level: the file, the line (0 when the fault has none) and the
// rule it breaks. what() reads "levels/1/04.toml:12: rule: detail".
class TLevelSourceError : public std::runtime_error {
public:
    TLevelSourceError(const std::string& path, int line, const std::string& rule, const std::string& detail);
    const std::string& Rule() const { return rule_; }
    int Line() const { return line_; }

private:
    std::string rule_;
    int line_;
};

// The values a source need not give. Everything not listed here is 0 ("never", "none").
TLevelData DefaultLevelValues();

// Reads the text of a source; `path` names it in errors. Throws TLevelSourceError for TOML
// syntax, unknown fields, wrong types, values out of the record's range and bad grid tokens.
TLevelSource ParseLevelSource(std::string_view text, const std::string& path);
TLevelSource ReadLevelSource(const std::string& path);
