/*
 * Turns a read level source into the game's record after two gates: FindLevelFault, the checks the
 * game's reader makes, then FindRuleBreak, the content rules for the slot. Either failure is
 * thrown as a TLevelSourceError carrying the path, a source line picked by lineOfFault and the
 * rule's name. CompileLevelFile works out the slot from the path before reading, so a file in the
 * wrong place is refused without being read.
 */
#include "LevelCompiler.h"

namespace {

// A value that was not given has no line of its own; the fault is shown at the field that
// called for it (enabled spiders ask for WebProb), else at the objective.
int lineOfFault(const TLevelSource& source, const std::string& field, TPoint tile)
{
    // A tile fault points at its row: the frame row's own line when the source gave one (a
    // positive line), else the board row with the same Y. A tile whose Y lies outside
    // 1..kBoardSize falls through to the lookup by field.
    if (tile.Y >= 1 && tile.Y <= kBoardSize) {
        if (field == "LockerFrames" && source.FrameRowLines[tile.Y - 1] > 0) return source.FrameRowLines[tile.Y - 1];
        if (field == "Board" || field == "LockerFrames") return source.BoardRowLines[tile.Y - 1];
    }
    if (field.empty()) return 0;
    struct TCause {
        const char* field;
        const char* cause;
    };
    constexpr TCause kCauses[] = {
        {"WebProb", "SpiderFruitsInterval"}, {"MaxSpiders", "SpiderFruitsInterval"},
        {"MaxWebs", "SpiderFruitsInterval"}, {"WormEntryProb", "WormFruitsInterval"},
        {"MaxWorms", "WormFruitsInterval"},  {"MaxEatenFruits", "WormFruitsInterval"},
    };
    if (const int line = source.LineOf(field)) return line;
    for (const TCause& c : kCauses)
        if (field == c.field)
            if (const int line = source.LineOf(c.cause)) return line;
    return source.LineOf("Objective");
}

}  // namespace

TLevelData CompileLevel(const TLevelSource& source, TLevelSlot slot, const std::string& path)
{
    if (const auto fault = FindLevelFault(source.Data))
        throw TLevelSourceError(path, lineOfFault(source, fault->Field, fault->Tile), kRuleReader,
                                "invalid " + LevelFaultText(*fault));
    if (const auto broken = FindRuleBreak(source.Data, slot))
        throw TLevelSourceError(path, lineOfFault(source, broken->Field, broken->Tile), broken->Rule,
                                (broken->Field.empty() ? "" : broken->Field + ": ") + broken->Detail);
    return source.Data;
}

TLevelData CompileLevelFile(const std::string& path)
{
    const auto slot = SlotOfSourcePath(path);
    if (!slot) throw TLevelSourceError(path, 0, kRuleSlot, "a level source is levels/<island 1-5>/<two-digit level>.toml");
    return CompileLevel(ReadLevelSource(path), *slot, path);
}
