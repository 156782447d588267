#include "LevelFileClass.h"

#include "engine/GameRounding.h"
#include "platform/Files.h"

#include <cstdio>
#include <utility>

namespace {

// Offsets of the level record.
constexpr int kObjectiveAt = 0;
constexpr int kBoardAt = 4;
constexpr int kLockerFramesAt = 2004;
constexpr int kFruitKindsAt = 2104;
constexpr int kTimeAt = 2108;
constexpr int kShuffleFruitsAt = 2112;
constexpr int kUniFruitProbAt = 2124;
constexpr int kBlasterProbAt = 2128;
constexpr int kFruitBombProbAt = 2132;
constexpr int kHammerProbAt = 2136;
constexpr int kMaxUniFruitsAt = 2140;
constexpr int kMaxBlastersAt = 2144;
constexpr int kMaxFruitBombsAt = 2148;
constexpr int kMaxHammersAt = 2152;
constexpr int kMagicKeyProbAt = 2156;
constexpr int kBroomProbAt = 2160;
constexpr int kAerosolProbAt = 2164;
constexpr int kFruitCountTargetAt = 2168;
constexpr int kTargetBananasAt = 2172;
constexpr int kTargetStrawberriesAt = 2176;
constexpr int kTargetApplesAt = 2180;
constexpr int kTargetPlumsAt = 2184;
constexpr int kTargetGrapesAt = 2188;
constexpr int kTargetOrangesAt = 2192;
constexpr int kTargetSpidersAt = 2196;
constexpr int kMonsterEnergyAt = 2200;
constexpr int kMonsterRefTimeAt = 2204;
constexpr int kMonsterHitsAt = 2208;
constexpr int kMonsterAbsorbedTimeAt = 2212;
constexpr int kMonsterPreparingTimeAt = 2216;
constexpr int kMonsterFinishingTimeAt = 2224;
constexpr int kFlowerSlotsAt = 2228;
constexpr int kFlowerMinAt = 2232;
constexpr int kFlowerMaxAt = 2236;
constexpr int kSpiderFruitsIntervalAt = 2240;
constexpr int kMaxSpidersAt = 2244;
constexpr int kMaxWebsAt = 2248;
constexpr int kWebProbAt = 2252;
constexpr int kWormFruitsIntervalAt = 2256;
constexpr int kMaxWormsAt = 2260;
constexpr int kMaxEatenFruitsAt = 2264;
constexpr int kWormEntryProbAt = 2268;
constexpr int kLevelKindAt = 2272;

// Upper bounds of the integer fields. "One in N" chances, fruit counts and intervals are
// drawn, added and compared; times in milliseconds are added up frame by frame.
constexpr int kMaxOneEvery = 100000;
constexpr int kMaxFruitCount = 9999;
constexpr int kMaxMilliseconds = 600000;
constexpr int kBoardTiles = kBoardSize * kBoardSize;

// The integer fields, all counts, times or probabilities that the game divides or draws
// by, so none may be negative or beyond its bound. Time is checked on its own: it must be above 0.
constexpr TLevelIntField kIntFields[] = {
    {"FruitKinds", kFruitKindsAt, &TLevelData::FruitKinds, 6},
    {"Time", kTimeAt, &TLevelData::Time, kMaxLevelTime},
    {"ShuffleFruits", kShuffleFruitsAt, &TLevelData::ShuffleFruits, kMaxFruitCount},
    {"UniFruitProb", kUniFruitProbAt, &TLevelData::UniFruitProb, kMaxOneEvery},
    {"BlasterProb", kBlasterProbAt, &TLevelData::BlasterProb, kMaxOneEvery},
    {"FruitBombProb", kFruitBombProbAt, &TLevelData::FruitBombProb, kMaxOneEvery},
    {"HammerProb", kHammerProbAt, &TLevelData::HammerProb, kMaxOneEvery},
    {"MagicKeyProb", kMagicKeyProbAt, &TLevelData::MagicKeyProb, kMaxOneEvery},
    {"BroomProb", kBroomProbAt, &TLevelData::BroomProb, kMaxOneEvery},
    {"AerosolProb", kAerosolProbAt, &TLevelData::AerosolProb, kMaxOneEvery},
    {"FruitCountTarget", kFruitCountTargetAt, &TLevelData::FruitCountTarget, kMaxFruitCount},
    {"TargetBananas", kTargetBananasAt, &TLevelData::TargetBananas, kMaxFruitCount},
    {"TargetStrawberries", kTargetStrawberriesAt, &TLevelData::TargetStrawberries, kMaxFruitCount},
    {"TargetApples", kTargetApplesAt, &TLevelData::TargetApples, kMaxFruitCount},
    {"TargetPlums", kTargetPlumsAt, &TLevelData::TargetPlums, kMaxFruitCount},
    {"TargetGrapes", kTargetGrapesAt, &TLevelData::TargetGrapes, kMaxFruitCount},
    {"TargetOranges", kTargetOrangesAt, &TLevelData::TargetOranges, kMaxFruitCount},
    {"TargetSpidersToHunt", kTargetSpidersAt, &TLevelData::TargetSpidersToHunt, kMaxFruitCount},
    {"FlowerSlots", kFlowerSlotsAt, &TLevelData::FlowerSlots, kFlowerKinds},
    // Lockers checked between two flowers: the board draws Min + Random(Max − Min + 1).
    {"FlowerMin", kFlowerMinAt, &TLevelData::FlowerMin, kMaxOneEvery},
    {"FlowerMax", kFlowerMaxAt, &TLevelData::FlowerMax, kMaxOneEvery},
    {"SpiderFruitsInterval", kSpiderFruitsIntervalAt, &TLevelData::SpiderFruitsInterval, kMaxFruitCount},
    {"MaxSpiders", kMaxSpidersAt, &TLevelData::MaxSpiders, kMaxSpidersAtOnce},
    {"MaxWebs", kMaxWebsAt, &TLevelData::MaxWebs, kBoardTiles},
    {"WebProb", kWebProbAt, &TLevelData::WebProb, kMaxOneEvery},
    {"WormFruitsInterval", kWormFruitsIntervalAt, &TLevelData::WormFruitsInterval, kMaxFruitCount},
    {"MaxWorms", kMaxWormsAt, &TLevelData::MaxWorms, kBoardTiles},
    {"MaxEatenFruits", kMaxEatenFruitsAt, &TLevelData::MaxEatenFruits, kBoardTiles},
    {"WormEntryProb", kWormEntryProbAt, &TLevelData::WormEntryProb, kMaxOneEvery},
};
constexpr TLevelMonsterField kMonsterFields[] = {
    {"Monster.Energy", kMonsterEnergyAt, &TMonsterValues::Energy, kMaxFruitCount},
    {"Monster.RefTimeForAbsorbAttempt", kMonsterRefTimeAt, &TMonsterValues::RefTimeForAbsorbAttempt, kMaxMilliseconds},
    // Levels without a boss carry 99999: hits never cancel an attempt there.
    {"Monster.HitsToCancelAbsorbAttempt", kMonsterHitsAt, &TMonsterValues::HitsToCancelAbsorbAttempt, kMaxOneEvery},
    {"Monster.OneAbsorbedTime", kMonsterAbsorbedTimeAt, &TMonsterValues::OneAbsorbedTime, kMaxLevelTime},
    {"Monster.PreparingTime", kMonsterPreparingTimeAt, &TMonsterValues::PreparingTime, kMaxMilliseconds},
    {"Monster.FinishingTime", kMonsterFinishingTimeAt, &TMonsterValues::FinishingTime, kMaxMilliseconds},
};
constexpr TLevelByteField kByteFields[] = {
    {"MaxUniFruits", kMaxUniFruitsAt, &TLevelData::MaxUniFruits},
    {"MaxBlasters", kMaxBlastersAt, &TLevelData::MaxBlasters},
    {"MaxFruitBombs", kMaxFruitBombsAt, &TLevelData::MaxFruitBombs},
    {"MaxHammers", kMaxHammersAt, &TLevelData::MaxHammers},
};

// The collect targets by fruit colour 1..6; the record keeps plums before grapes and oranges.
struct TColourTarget {
    const char* name;
    int TLevelData::*field;
};
constexpr TColourTarget kColourTargets[] = {
    {"TargetBananas", &TLevelData::TargetBananas}, {"TargetStrawberries", &TLevelData::TargetStrawberries},
    {"TargetApples", &TLevelData::TargetApples},   {"TargetGrapes", &TLevelData::TargetGrapes},
    {"TargetOranges", &TLevelData::TargetOranges}, {"TargetPlums", &TLevelData::TargetPlums},
};

[[noreturn]] void reject(const std::string& sourceName, const TLevelFault& fault)
{
    throw TLevelFileError("level file " + sourceName + ": invalid " + LevelFaultText(fault));
}

TLevelFault tileFault(int x, int y, const char* detail, long long value, std::string rule = {})
{
    return TLevelFault{"Board", TPoint{x, y}, detail, value, std::move(rule)};
}

// The starting board: only what reaches play is checked; contents are drawn anew at level start.
std::optional<TLevelFault> findBoardFault(const TBoardData& board)
{
    for (int x = 1; x <= kBoardSize; ++x)
        for (int y = 1; y <= kBoardSize; ++y) {
            const TTileObject& t = board.At(x, y);
            const bool holdsContent = t.Kind == okLocker || t.Kind == okFruit;
            if (t.Kind >= kTileObjectKindCount) return tileFault(x, y, "Kind", t.Kind);
            if (holdsContent && (t.LockerStyle < 1 || t.LockerStyle > 3))
                return tileFault(x, y, "LockerStyle", t.LockerStyle);
            if (t.Web > 1) return tileFault(x, y, "Web", t.Web);
            // A spider only webs lockers and fruits; a web elsewhere could never be torn.
            if (t.Web == 1 && !holdsContent) return tileFault(x, y, "Web", t.Web, "a web covers only a locker or a fruit");
            if (t.FruitBomb > 1) return tileFault(x, y, "FruitBomb", t.FruitBomb);
            if (t.WormState > 2) return tileFault(x, y, "WormState", t.WormState);
            if (t.WormTimer < 0) return tileFault(x, y, "WormTimer", t.WormTimer);
            if (t.DropOffset < 0 || t.DropOffset >= kTilePixels) return tileFault(x, y, "DropOffset", t.DropOffset);
        }
    return std::nullopt;
}

TLevelFault fieldFault(const char* field, long long value, std::string rule = {})
{
    return TLevelFault{field, TPoint{}, {}, value, std::move(rule)};
}

std::optional<TLevelFault> rangeFault(const char* field, int value, int max)
{
    if (value < 0) return fieldFault(field, value);
    if (value > max) return fieldFault(field, value, "at most " + std::to_string(max));
    return std::nullopt;
}

}  // namespace

std::string LevelFileName(const std::string& levelsFolder, int island, int level)
{
    char name[48];
    std::snprintf(name, sizeof name, "%d-%2.2d.qbl", island, level);
    return levelsFolder + name;
}

std::string LevelFileName(int island, int level)
{
    return LevelFileName(GameDataFolder() + "Levels/", island, level);
}

std::vector<std::uint8_t> EncodeLevel(const TLevelData& data)
{
    std::vector<std::uint8_t> bytes(kLevelRecordSize, 0);
    std::uint8_t* out = bytes.data();
    out[kObjectiveAt] = data.Objective;
    WriteBoard(data.Board, out + kBoardAt);
    WriteMask(data.LockerFrames, out + kLockerFramesAt);
    for (const TLevelIntField& f : kIntFields) WriteInt32(data.*f.Field, out + f.Offset);
    for (const TLevelMonsterField& f : kMonsterFields) WriteInt32(data.Monster.*f.Field, out + f.Offset);
    for (const TLevelByteField& f : kByteFields) out[f.Offset] = data.*f.Field;
    out[kLevelKindAt] = data.LevelKind;
    return bytes;
}

std::span<const TLevelIntField> LevelIntFields() { return kIntFields; }
std::span<const TLevelMonsterField> LevelMonsterFields() { return kMonsterFields; }
std::span<const TLevelByteField> LevelByteFields() { return kByteFields; }

std::string LevelFaultText(const TLevelFault& fault)
{
    std::string text = fault.Field;
    if (fault.Tile.X != 0) text += " tile (" + std::to_string(fault.Tile.X) + ", " + std::to_string(fault.Tile.Y) + ")";
    if (!fault.Detail.empty()) text += " " + fault.Detail;
    text += " (" + std::to_string(fault.Value) + ")";
    if (!fault.Rule.empty()) text += ": " + fault.Rule;
    return text;
}

std::optional<TLevelFault> FindLevelFault(const TLevelData& data)
{
    if (data.Objective >= kObjectiveCount) return fieldFault("Objective", data.Objective);
    // A bonus stage is set up by the level flow after chosen levels; as a board level it
    // would show no meter and could never be won.
    if (data.Objective == goBonusStage)
        return fieldFault("Objective", data.Objective, "a bonus stage is never a level file");
    if (data.LevelKind >= kLevelKindCount) return fieldFault("LevelKind", data.LevelKind);
    if (auto fault = findBoardFault(data.Board)) return fault;

    // Counts, times and probabilities that the game divides or draws by: none may be
    // negative, and none so large that a sum or a random range of them overflows.
    for (const TLevelIntField& f : kIntFields)
        if (auto fault = rangeFault(f.Name, data.*f.Field, f.Max)) return fault;
    for (const TLevelMonsterField& f : kMonsterFields)
        if (auto fault = rangeFault(f.Name, data.Monster.*f.Field, f.Max)) return fault;

    // Fruit colours index the six fruit images and bound every random colour.
    if (data.FruitKinds < 1 || data.FruitKinds > 6) return fieldFault("FruitKinds", data.FruitKinds);
    if (data.Time <= 0) return fieldFault("Time", data.Time);
    if (data.Time > kMaxLevelTime)
        return fieldFault("Time", data.Time, "at most " + std::to_string(kMaxLevelTime) + " seconds");
    // The shuffle button's fill divides by it.
    if (data.ShuffleFruits < 1) return fieldFault("ShuffleFruits", data.ShuffleFruits, "the shuffle button fills by it, at least 1");
    // The progress tube divides by its target; the flower collection has six roots. Other
    // objectives never use these two, and the level start clamps them there.
    if (data.Objective == goTargetFruits && data.FruitCountTarget < 1)
        return fieldFault("FruitCountTarget", data.FruitCountTarget, "the progress tube fills by it, at least 1");
    if (data.Objective == goFindFlowers && (data.FlowerSlots < 1 || data.FlowerSlots > kFlowerKinds))
        return fieldFault("FlowerSlots", data.FlowerSlots, "a flower level has 1 to 6 flowers to find");
    // A frame is cleared only with its tile; on an unused slot it would stay for good, and a
    // clear-tiles level without frames would have nothing to clear.
    for (int y = 1; y <= kBoardSize; ++y)
        for (int x = 1; x <= kBoardSize; ++x)
            if (data.LockerFrames.At(x, y) && data.Board.At(x, y).Kind == okUnused)
                return TLevelFault{"LockerFrames", TPoint{x, y}, {}, 1, "a frame on an unused slot is never cleared"};
    if (data.Objective == goClearTiles && !data.LockerFrames.Any())
        return fieldFault("LockerFrames", 0, "a clear-tiles level needs at least one frame");

    if (data.Objective == goBeatMonster) {
        // The energy bar divides by the energy; an absorb attempt every 0 ms would drain the time at once.
        if (data.Monster.Energy < 1)
            return fieldFault("Monster.Energy", data.Monster.Energy, "a boss needs at least 1 energy");
        if (data.Monster.RefTimeForAbsorbAttempt < 1)
            return fieldFault("Monster.RefTimeForAbsorbAttempt", data.Monster.RefTimeForAbsorbAttempt,
                              "a boss needs a pause between absorb attempts");
    }
    const bool spidersEnabled = data.SpiderFruitsInterval > 0 || data.Objective == goSpiderHunt;
    if (spidersEnabled) {
        if (data.WebProb < 1) return fieldFault("WebProb", data.WebProb, "enabled spiders draw webs by it, at least 1");
        if (data.MaxSpiders > kMaxSpidersAtOnce)
            return fieldFault("MaxSpiders", data.MaxSpiders, "at most " + std::to_string(kMaxSpidersAtOnce) + " spiders");
    }
    if (data.WormFruitsInterval > 0 && data.WormEntryProb < 1)
        return fieldFault("WormEntryProb", data.WormEntryProb, "enabled worms draw their entry by it, at least 1");

    if (data.Objective == goCollectFruits) {
        // A target for a colour that is not in play could never be met.
        for (int colour = data.FruitKinds + 1; colour <= 6; ++colour) {
            const TColourTarget& target = kColourTargets[colour - 1];
            if (data.*target.field > 0)
                return fieldFault(target.name, data.*target.field,
                                  "colour " + std::to_string(colour) + " is not in play with FruitKinds " +
                                      std::to_string(data.FruitKinds));
        }
    }
    return std::nullopt;
}

TLevelData DecodeLevel(const std::vector<std::uint8_t>& bytes, const std::string& sourceName)
{
    if (bytes.size() < static_cast<std::size_t>(kLevelRecordSize))
        throw TLevelFileError("level file " + sourceName + ": too short (" + std::to_string(bytes.size()) +
                              " bytes, a level has " + std::to_string(kLevelRecordSize) + ")");
    const std::uint8_t* in = bytes.data();
    TLevelData data;
    data.Objective = static_cast<TGameObjective>(in[kObjectiveAt]);
    data.LevelKind = static_cast<TLevelKind>(in[kLevelKindAt]);
    data.Board = ReadBoard(in + kBoardAt);
    for (int i = 0; i < kMaskRecordSize; ++i) {
        const std::uint8_t cell = in[kLockerFramesAt + i];
        if (cell > 1) reject(sourceName, fieldFault(("LockerFrames byte " + std::to_string(i)).c_str(), cell));
    }
    data.LockerFrames = ReadMask(in + kLockerFramesAt);
    for (const TLevelIntField& f : kIntFields) data.*f.Field = ReadInt32(in + f.Offset);
    for (const TLevelMonsterField& f : kMonsterFields) data.Monster.*f.Field = ReadInt32(in + f.Offset);
    for (const TLevelByteField& f : kByteFields) data.*f.Field = in[f.Offset];

    if (auto fault = FindLevelFault(data)) reject(sourceName, *fault);
    return data;
}

void ReadLevel(const std::string& path, TLevelData& data)
{
    data = DecodeLevel(ReadFileHead(path, kLevelRecordSize), path);
}

void WriteLevel(const std::string& path, const TLevelData& data)
{
    WriteFileBytes(path, EncodeLevel(data));
}

int SilverTimeOf(int levelTime)
{
    // 65/100 in whole numbers first, so 130 s is exactly 84.5 before rounding.
    return RoundHalfEven(static_cast<double>(levelTime) * 65 / 100);
}

int GoldTimeOf(int levelTime)
{
    return RoundHalfEven(static_cast<double>(levelTime) * 4 / 10);
}
