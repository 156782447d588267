/*
 * Turns the TOML text of one level into a TLevelSource: the level record, plus the source line of
 * every given field and of every grid row. ReadLevelSource loads the file and hands its text to
 * ParseLevelSource. That function starts from DefaultLevelValues and sends each top-level key
 * through readField; each key under a Monster table goes as "Monster.<key>". readField records the
 * line and then dispatches to the enum lookups, the two grid readers or the numeric field tables.
 * Every fault throws TLevelSourceError with the rule "source format" and, where one is known, the
 * line at fault.
 */
#include "LevelSource.h"

#include "LevelTokens.h"

#include <toml++/toml.h>

#include <cstdint>
#include <fstream>
#include <limits>
#include <sstream>
#include <vector>

namespace {

constexpr const char* kFormatRule = "source format";

// toml++ counts lines from 1, so a parsed node never yields 0, the value LineOf uses for an absent
// field.
int lineOf(const toml::node& node) { return static_cast<int>(node.source().begin.line); }

[[noreturn]] void formatError(const std::string& path, int line, const std::string& detail)
{
    throw TLevelSourceError(path, line, kFormatRule, detail);
}

std::int64_t integerValue(const toml::node& node, const std::string& name, const std::string& path)
{
    const auto* value = node.as_integer();
    if (!value) formatError(path, lineOf(node), name + " must be a whole number");
    return value->get();
}

int intValue(const toml::node& node, const std::string& name, const std::string& path)
{
    const std::int64_t value = integerValue(node, name, path);
    // Negative values pass here: the game's own checks reject them, naming the field.
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
        formatError(path, lineOf(node), name + " " + std::to_string(value) + " does not fit the record's 32 bits");
    return static_cast<int>(value);
}

std::uint8_t byteValue(const toml::node& node, const std::string& name, const std::string& path)
{
    const std::int64_t value = integerValue(node, name, path);
    // Both ends are checked: -1 and 256 are refused, while 0 and 255 pass.
    if (value < 0 || value > 255)
        formatError(path, lineOf(node), name + " " + std::to_string(value) + " does not fit the record's byte (0..255)");
    return static_cast<std::uint8_t>(value);
}

std::string stringValue(const toml::node& node, const std::string& name, const std::string& path)
{
    const auto* value = node.as_string();
    if (!value) formatError(path, lineOf(node), name + " must be a quoted name");
    return value->get();
}

std::vector<std::string> splitTokens(const std::string& row)
{
    // Any run of whitespace separates tokens, so "L1   F2" and "L1 F2" both give two tokens, and
    // leading or trailing spaces add none.
    std::istringstream in(row);
    std::vector<std::string> tokens;
    for (std::string token; in >> token;) tokens.push_back(token);
    return tokens;
}

// A grid is an array of 10 strings, one per row from the top, of 10 tokens each.
std::vector<std::vector<std::string>> gridRows(const toml::node& node, const std::string& name, const std::string& path,
                                               std::array<int, kBoardSize>& rowLines)
{
    const auto* rows = node.as_array();
    // A non-array or an array of the wrong length fails before any row is touched, so the loop
    // below can fetch every index up to kBoardSize.
    if (!rows || rows->size() != kBoardSize)
        formatError(path, lineOf(node), name + " must be an array of " + std::to_string(kBoardSize) + " rows");
    std::vector<std::vector<std::string>> grid;
    for (std::size_t y = 0; y < rows->size(); ++y) {
        const toml::node& row = *rows->get(y);
        const std::string rowName = name + " row " + std::to_string(y + 1);
        std::vector<std::string> tokens = splitTokens(stringValue(row, rowName, path));
        if (tokens.size() != kBoardSize)
            formatError(path, lineOf(row),
                        rowName + " has " + std::to_string(tokens.size()) + " tokens, not " + std::to_string(kBoardSize));
        // Single tokens carry no position, so readBoard and readFrames report a bad tile against
        // the line kept here for its row.
        rowLines[y] = lineOf(row);
        grid.push_back(std::move(tokens));
    }
    return grid;
}

void readBoard(const toml::node& node, const std::string& path, TLevelSource& source)
{
    const auto grid = gridRows(node, "Board", path, source.BoardRowLines);
    // The record counts from 1 and the grid from 0: the fifth token of the third row is
    // grid[2][4], lands in Board.At(5, 3), and an error names it tile (5, 3).
    for (int y = 1; y <= kBoardSize; ++y)
        for (int x = 1; x <= kBoardSize; ++x) {
            std::string error;
            const auto tile = ParseTileToken(grid[y - 1][x - 1], error);
            if (!tile)
                formatError(path, source.BoardRowLines[y - 1],
                            "Board tile (" + std::to_string(x) + ", " + std::to_string(y) + "): " + error);
            source.Data.Board.At(x, y) = *tile;
        }
}

void readFrames(const toml::node& node, const std::string& path, TLevelSource& source)
{
    const auto grid = gridRows(node, "LockerFrames", path, source.FrameRowLines);
    for (int y = 1; y <= kBoardSize; ++y)
        for (int x = 1; x <= kBoardSize; ++x) {
            const std::string& token = grid[y - 1][x - 1];
            // The whole token is compared, so "##" or "#." is refused rather than read by its
            // first character.
            if (token != std::string(1, kFrameToken) && token != std::string(1, kNoFrameToken))
                formatError(path, source.FrameRowLines[y - 1],
                            "LockerFrames tile (" + std::to_string(x) + ", " + std::to_string(y) + "): \"" + token +
                                "\" is neither " + kFrameToken + " (frame) nor " + kNoFrameToken + " (none)");
            source.Data.LockerFrames.At(x, y) = token[0] == kFrameToken;
        }
}

// Sets one named number of the record; false when the name is not one.
bool setNumber(const std::string& name, const toml::node& node, const std::string& path, TLevelData& data)
{
    // The three tables are searched in order and the first matching name wins; int and Monster
    // fields take the 32-bit range, byte fields take 0..255.
    for (const TLevelIntField& f : LevelIntFields())
        if (name == f.Name) {
            data.*f.Field = intValue(node, name, path);
            return true;
        }
    for (const TLevelMonsterField& f : LevelMonsterFields())
        if (name == f.Name) {
            data.Monster.*f.Field = intValue(node, name, path);
            return true;
        }
    for (const TLevelByteField& f : LevelByteFields())
        if (name == f.Name) {
            data.*f.Field = byteValue(node, name, path);
            return true;
        }
    return false;
}

void readField(const std::string& name, const toml::node& node, const std::string& path, TLevelSource& source)
{
    // The line is stored before the value is checked, so every field that returns without error
    // has an entry; the required-field check in ParseLevelSource relies on this.
    source.FieldLines[name] = lineOf(node);
    if (name == "Objective") {
        const std::string value = stringValue(node, name, path);
        const auto objective = ObjectiveByName(value);
        if (!objective) formatError(path, lineOf(node), "unknown objective \"" + value + "\"");
        source.Data.Objective = *objective;
    } else if (name == "LevelKind") {
        const std::string value = stringValue(node, name, path);
        const auto kind = LevelKindByName(value);
        if (!kind) formatError(path, lineOf(node), "unknown level kind \"" + value + "\"");
        source.Data.LevelKind = *kind;
    } else if (name == "Board") {
        readBoard(node, path, source);
    } else if (name == "LockerFrames") {
        readFrames(node, path, source);
    } else if (!setNumber(name, node, path, source.Data)) {
        formatError(path, lineOf(node), "unknown field " + name);
    }
}

}  // namespace

int TLevelSource::LineOf(const std::string& field) const
{
    const auto found = FieldLines.find(field);
    return found == FieldLines.end() ? 0 : found->second;
}

TLevelSourceError::TLevelSourceError(const std::string& path, int line, const std::string& rule,
                                     const std::string& detail)
    : std::runtime_error(path + (line > 0 ? ":" + std::to_string(line) : std::string()) + ": " + rule + ": " + detail),
      rule_(rule),
      line_(line)
{
}

TLevelData DefaultLevelValues()
{
    TLevelData data;
    data.FruitKinds = 5;
    data.ShuffleFruits = 200;   // the shuffle button's own fill
    // The bosses' own tuning: an absorb attempt every 10 to 14 s that drains a minute.
    data.Monster = TMonsterValues{60, 10000, 99999, 60, 3000, 3500};
    return data;
}

TLevelSource ParseLevelSource(std::string_view text, const std::string& path)
{
    toml::table table;
    try {
        table = toml::parse(text, path);
    } catch (const toml::parse_error& error) {
        // The parser's own position and description become the same error type, so callers need to
        // catch only TLevelSourceError.
        formatError(path, static_cast<int>(error.source().begin.line), std::string(error.description()));
    }

    TLevelSource source;
    // Defaults are laid down first, so any field the file gives overwrites them and any field it
    // omits keeps them.
    source.Data = DefaultLevelValues();
    for (auto&& [key, node] : table) {
        const std::string name(key.str());
        if (name == "Monster" && node.is_table()) {
            // "Monster.Energy = 40": TOML's dotted keys make a table of the boss values.
            for (auto&& [monsterKey, monsterNode] : *node.as_table())
                readField("Monster." + std::string(monsterKey.str()), monsterNode, path, source);
        } else {
            readField(name, node, path, source);
        }
    }
    // Whether a field was given is taken from FieldLines, not from its value, so a field set to 0
    // still counts; the error has no line because the field appears nowhere.
    for (const char* required : {"Objective", "Time", "Board"})
        if (source.LineOf(required) == 0) formatError(path, 0, std::string(required) + " must be given");
    return source;
}

TLevelSource ReadLevelSource(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) throw TLevelSourceError(path, 0, kFormatRule, "cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    return ParseLevelSource(text.str(), path);
}
