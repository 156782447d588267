#include "LevelFileClass.h"

#include "GameBoardClass.h"
#include "engine/GameRounding.h"
#include "platform/Files.h"

#include <cstdio>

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

// The integer fields, all counts, times or probabilities that the game divides or draws
// by, so none may be negative. Time is checked on its own: it must be above 0.
struct TIntField {
    const char* name;
    int offset;
    int TLevelData::*field;
};
constexpr TIntField kIntFields[] = {
    {"FruitKinds", kFruitKindsAt, &TLevelData::FruitKinds},
    {"Time", kTimeAt, &TLevelData::Time},
    {"ShuffleFruits", kShuffleFruitsAt, &TLevelData::ShuffleFruits},
    {"UniFruitProb", kUniFruitProbAt, &TLevelData::UniFruitProb},
    {"BlasterProb", kBlasterProbAt, &TLevelData::BlasterProb},
    {"FruitBombProb", kFruitBombProbAt, &TLevelData::FruitBombProb},
    {"HammerProb", kHammerProbAt, &TLevelData::HammerProb},
    {"MagicKeyProb", kMagicKeyProbAt, &TLevelData::MagicKeyProb},
    {"BroomProb", kBroomProbAt, &TLevelData::BroomProb},
    {"AerosolProb", kAerosolProbAt, &TLevelData::AerosolProb},
    {"FruitCountTarget", kFruitCountTargetAt, &TLevelData::FruitCountTarget},
    {"TargetBananas", kTargetBananasAt, &TLevelData::TargetBananas},
    {"TargetStrawberries", kTargetStrawberriesAt, &TLevelData::TargetStrawberries},
    {"TargetApples", kTargetApplesAt, &TLevelData::TargetApples},
    {"TargetPlums", kTargetPlumsAt, &TLevelData::TargetPlums},
    {"TargetGrapes", kTargetGrapesAt, &TLevelData::TargetGrapes},
    {"TargetOranges", kTargetOrangesAt, &TLevelData::TargetOranges},
    {"TargetSpidersToHunt", kTargetSpidersAt, &TLevelData::TargetSpidersToHunt},
    {"FlowerSlots", kFlowerSlotsAt, &TLevelData::FlowerSlots},
    {"FlowerMin", kFlowerMinAt, &TLevelData::FlowerMin},
    {"FlowerMax", kFlowerMaxAt, &TLevelData::FlowerMax},
    {"SpiderFruitsInterval", kSpiderFruitsIntervalAt, &TLevelData::SpiderFruitsInterval},
    {"MaxSpiders", kMaxSpidersAt, &TLevelData::MaxSpiders},
    {"MaxWebs", kMaxWebsAt, &TLevelData::MaxWebs},
    {"WebProb", kWebProbAt, &TLevelData::WebProb},
    {"WormFruitsInterval", kWormFruitsIntervalAt, &TLevelData::WormFruitsInterval},
    {"MaxWorms", kMaxWormsAt, &TLevelData::MaxWorms},
    {"MaxEatenFruits", kMaxEatenFruitsAt, &TLevelData::MaxEatenFruits},
    {"WormEntryProb", kWormEntryProbAt, &TLevelData::WormEntryProb},
};
struct TMonsterField {
    const char* name;
    int offset;
    int TMonsterValues::*field;
};
constexpr TMonsterField kMonsterFields[] = {
    {"Monster.Energy", kMonsterEnergyAt, &TMonsterValues::Energy},
    {"Monster.RefTimeForAbsorbAttempt", kMonsterRefTimeAt, &TMonsterValues::RefTimeForAbsorbAttempt},
    {"Monster.HitsToCancelAbsorbAttempt", kMonsterHitsAt, &TMonsterValues::HitsToCancelAbsorbAttempt},
    {"Monster.OneAbsorbedTime", kMonsterAbsorbedTimeAt, &TMonsterValues::OneAbsorbedTime},
    {"Monster.PreparingTime", kMonsterPreparingTimeAt, &TMonsterValues::PreparingTime},
    {"Monster.FinishingTime", kMonsterFinishingTimeAt, &TMonsterValues::FinishingTime},
};
struct TByteField {
    const char* name;
    int offset;
    std::uint8_t TLevelData::*field;
};
constexpr TByteField kByteFields[] = {
    {"MaxUniFruits", kMaxUniFruitsAt, &TLevelData::MaxUniFruits},
    {"MaxBlasters", kMaxBlastersAt, &TLevelData::MaxBlasters},
    {"MaxFruitBombs", kMaxFruitBombsAt, &TLevelData::MaxFruitBombs},
    {"MaxHammers", kMaxHammersAt, &TLevelData::MaxHammers},
};

[[noreturn]] void reject(const std::string& sourceName, const std::string& field, long long value)
{
    throw TLevelFileError("level file " + sourceName + ": invalid " + field + " (" + std::to_string(value) + ")");
}

std::string tileField(int x, int y, const char* field)
{
    return "Board tile (" + std::to_string(x) + ", " + std::to_string(y) + ") " + field;
}

// The starting board: only what reaches play is checked; contents are drawn anew at level start.
void checkBoard(const std::uint8_t* board, const std::string& sourceName)
{
    for (int x = 1; x <= kBoardSize; ++x)
        for (int y = 1; y <= kBoardSize; ++y) {
            const std::uint8_t* tile = board + TileIndex(x, y) * kTileRecordSize;
            const TTileObject t = ReadTile(tile);
            if (tile[0] >= kTileObjectKindCount) reject(sourceName, tileField(x, y, "Kind"), tile[0]);
            if ((t.Kind == okLocker || t.Kind == okFruit) && (t.LockerStyle < 1 || t.LockerStyle > 3))
                reject(sourceName, tileField(x, y, "LockerStyle"), t.LockerStyle);
            if (t.Web > 1) reject(sourceName, tileField(x, y, "Web"), t.Web);
            if (t.FruitBomb > 1) reject(sourceName, tileField(x, y, "FruitBomb"), t.FruitBomb);
            if (t.WormState > 2) reject(sourceName, tileField(x, y, "WormState"), t.WormState);
            if (t.WormTimer < 0) reject(sourceName, tileField(x, y, "WormTimer"), t.WormTimer);
            if (t.DropOffset < 0 || t.DropOffset >= kTilePixels)
                reject(sourceName, tileField(x, y, "DropOffset"), t.DropOffset);
        }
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
    return LevelFileName(ProgramFolder() + "Levels/", island, level);
}

std::vector<std::uint8_t> EncodeLevel(const TLevelData& data)
{
    std::vector<std::uint8_t> bytes(kLevelRecordSize, 0);
    std::uint8_t* out = bytes.data();
    out[kObjectiveAt] = data.Objective;
    WriteBoard(data.Board, out + kBoardAt);
    WriteMask(data.LockerFrames, out + kLockerFramesAt);
    for (const TIntField& f : kIntFields) WriteInt32(data.*f.field, out + f.offset);
    for (const TMonsterField& f : kMonsterFields) WriteInt32(data.Monster.*f.field, out + f.offset);
    for (const TByteField& f : kByteFields) out[f.offset] = data.*f.field;
    out[kLevelKindAt] = data.LevelKind;
    return bytes;
}

TLevelData DecodeLevel(const std::vector<std::uint8_t>& bytes, const std::string& sourceName)
{
    if (bytes.size() < static_cast<std::size_t>(kLevelRecordSize))
        throw TLevelFileError("level file " + sourceName + ": too short (" + std::to_string(bytes.size()) +
                              " bytes, a level has " + std::to_string(kLevelRecordSize) + ")");
    const std::uint8_t* in = bytes.data();
    TLevelData data;

    if (in[kObjectiveAt] >= kObjectiveCount) reject(sourceName, "Objective", in[kObjectiveAt]);
    data.Objective = static_cast<TGameObjective>(in[kObjectiveAt]);
    if (in[kLevelKindAt] >= kLevelKindCount) reject(sourceName, "LevelKind", in[kLevelKindAt]);
    data.LevelKind = static_cast<TLevelKind>(in[kLevelKindAt]);

    checkBoard(in + kBoardAt, sourceName);
    data.Board = ReadBoard(in + kBoardAt);
    for (int i = 0; i < kMaskRecordSize; ++i) {
        const std::uint8_t cell = in[kLockerFramesAt + i];
        if (cell > 1) reject(sourceName, "LockerFrames byte " + std::to_string(i), cell);
    }
    data.LockerFrames = ReadMask(in + kLockerFramesAt);

    for (const TIntField& f : kIntFields) {
        const std::int32_t value = ReadInt32(in + f.offset);
        if (value < 0) reject(sourceName, f.name, value);
        data.*f.field = value;
    }
    for (const TMonsterField& f : kMonsterFields) {
        const std::int32_t value = ReadInt32(in + f.offset);
        if (value < 0) reject(sourceName, f.name, value);
        data.Monster.*f.field = value;
    }
    for (const TByteField& f : kByteFields) data.*f.field = in[f.offset];

    // Fruit colours index the six fruit images and bound every random colour.
    if (data.FruitKinds < 1 || data.FruitKinds > 6) reject(sourceName, "FruitKinds", data.FruitKinds);
    if (data.Time <= 0) reject(sourceName, "Time", data.Time);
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

void ApplyLevel(const TLevelData& data, TGameBoard& board, TLevelReceiver& receiver, bool quickTest)
{
    receiver.SetObjective(data.Objective);
    board.LoadBoard(data.Board);

    TSimpleObjectArray frames = data.LockerFrames;
    if (quickTest) {
        // One frame left: the first found scanning rows from the top, columns from the left.
        TSimpleObjectArray single;
        for (int y = 1; y <= kBoardSize && !single.Any(); ++y)
            for (int x = 1; x <= kBoardSize; ++x)
                if (frames.At(x, y)) {
                    single.At(x, y) = true;
                    break;
                }
        frames = single;
    }
    receiver.SetLockerFrames(frames);

    FruitKindCount = data.FruitKinds;

    receiver.SetTimes(TLevelTimes{data.Time, SilverTimeOf(data.Time), GoldTimeOf(data.Time)});
    receiver.SetShuffleFruits(data.ShuffleFruits);

    board.OneUniFruitEveryProb = data.UniFruitProb;
    board.OneMultiBubbleEveryProb = data.BlasterProb;
    board.OneFruitBombEveryProb = data.FruitBombProb;
    board.OneHammerEveryProb = data.HammerProb;
    board.MaxUniFruitOnBoard = data.MaxUniFruits;
    board.MaxMultiBubbleOnBoard = data.MaxBlasters;
    board.MaxFruitBombsOnBoard = data.MaxFruitBombs;
    board.MaxHammersOnBoard = data.MaxHammers;
    board.OneMagicKeyEveryProb = data.MagicKeyProb;
    board.OneBroomEveryProb = data.BroomProb;
    board.OneAerosolEveryProb = data.AerosolProb;

    TFruitTargets targets{data.TargetBananas, data.TargetStrawberries, data.TargetApples, data.TargetGrapes,
                          data.TargetOranges,  data.TargetPlums,         data.TargetSpidersToHunt};
    if (data.Objective == goSpiderHunt) targets = TFruitTargets{0, 0, 0, 0, 0, 0, data.TargetSpidersToHunt};
    TMonsterValues monster = data.Monster;
    int fruitCountTarget = data.FruitCountTarget;
    int flowerSlots = data.FlowerSlots;
    int flowerMin = data.FlowerMin;
    int flowerMax = data.FlowerMax;
    if (quickTest) {
        fruitCountTarget = 1;
        targets = TFruitTargets{};
        if (data.Objective == goSpiderHunt)
            targets.SpidersToHunt = 1;
        else
            targets.Bananas = 1;
        monster.Energy = 1;
        flowerSlots = 1;
        flowerMin = 1;
        flowerMax = 1;
    }
    receiver.SetFruitCountTarget(fruitCountTarget);
    receiver.SetFruitTargets(targets);
    receiver.SetMonster(monster);
    receiver.SetFlowerSlots(flowerSlots);
    board.OneFlowerPerLockersMin = flowerMin;
    board.OneFlowerPerLockersMax = flowerMax;

    receiver.SetSpiders(TSpiderValues{data.SpiderFruitsInterval, data.MaxSpiders, data.MaxWebs, data.WebProb});
    receiver.SetWorms(TWormValues{data.WormFruitsInterval, data.MaxWorms, data.MaxEatenFruits, data.WormEntryProb});
}
