// Level files: one fixed 2276-byte record per level in "Levels/" beside the program, and the
// level start's step that hands its values to the board and the in-level features.
#pragma once

#include "GeneralDataClass.h"
#include "platform/PlatformError.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

class TGameBoard;

struct TMonsterValues {
    int Energy = 0;
    int RefTimeForAbsorbAttempt = 0;
    int HitsToCancelAbsorbAttempt = 0;
    int OneAbsorbedTime = 0;
    int PreparingTime = 0;
    int FinishingTime = 0;
    friend bool operator==(const TMonsterValues&, const TMonsterValues&) = default;
};

// Everything a level file holds, field by field (offsets in LevelFileClass.cpp).
struct TLevelData {
    TGameObjective Objective = goTargetFruits;
    TBoardData Board;
    TSimpleObjectArray LockerFrames;
    int FruitKinds = 5;
    int Time = 120;
    int ShuffleFruits = 0;
    int UniFruitProb = 0, BlasterProb = 0, FruitBombProb = 0, HammerProb = 0;
    std::uint8_t MaxUniFruits = 0, MaxBlasters = 0, MaxFruitBombs = 0, MaxHammers = 0;
    int MagicKeyProb = 0, BroomProb = 0, AerosolProb = 0;
    int FruitCountTarget = 0;
    int TargetBananas = 0, TargetStrawberries = 0, TargetApples = 0, TargetPlums = 0, TargetGrapes = 0,
        TargetOranges = 0, TargetSpidersToHunt = 0;
    TMonsterValues Monster;
    int FlowerSlots = 0, FlowerMin = 0, FlowerMax = 0;
    int SpiderFruitsInterval = 0, MaxSpiders = 0, MaxWebs = 0, WebProb = 0;
    int WormFruitsInterval = 0, MaxWorms = 0, MaxEatenFruits = 0, WormEntryProb = 0;
    TLevelKind LevelKind = lkNormal;
    friend bool operator==(const TLevelData&, const TLevelData&) = default;
};
constexpr int kLevelRecordSize = 2276;

// The levels the game ships per island 1..5; the map's dot path has exactly these slots,
// and the last slot of each island is its boss level.
constexpr int kIslandCount = 5;
constexpr int kIslandLevelCount[kIslandCount] = {15, 18, 20, 22, 25};
// The spiders' table holds 20 records.
constexpr int kMaxSpidersAtOnce = 20;
// The time tube counts a level's time in milliseconds; an hour keeps that well inside an int.
constexpr int kMaxLevelTime = 3600;

// Every number of the record by the name its faults and the level sources use, with its
// offset and the largest value the game accepts; in record order. Each bound leaves room for
// any level worth playing while keeping every sum, product and random range inside an int.
struct TLevelIntField {
    const char* Name;
    int Offset;
    int TLevelData::*Field;
    int Max;
};
struct TLevelMonsterField {
    const char* Name;   // "Monster.Energy" …
    int Offset;
    int TMonsterValues::*Field;
    int Max;
};
struct TLevelByteField {
    const char* Name;
    int Offset;
    std::uint8_t TLevelData::*Field;
};
std::span<const TLevelIntField> LevelIntFields();
std::span<const TLevelMonsterField> LevelMonsterFields();
std::span<const TLevelByteField> LevelByteFields();

// What makes a level unplayable: the field by name, for board faults the tile and which of
// its values, the value, and why when the name alone does not say.
struct TLevelFault {
    std::string Field;
    TPoint Tile;
    std::string Detail;
    long long Value = 0;
    std::string Rule;
};
// "WebProb (0): enabled spiders draw webs by it, at least 1", "Board tile (2, 4) LockerStyle (0)".
std::string LevelFaultText(const TLevelFault& fault);
// The first fault of a level; none for a level the game can play. Every
// reader of level files rejects by it, and so does the level compiler.
std::optional<TLevelFault> FindLevelFault(const TLevelData& data);

// A level file that is too short or holds a value the game cannot play; the message names
// the file and the field.
class TLevelFileError : public TFileError {
public:
    using TFileError::TFileError;
};

// levelsFolder + "2-07.qbl" for island 2, level 7. The folder ends with '/'.
std::string LevelFileName(const std::string& levelsFolder, int island, int level);
// The same in "Levels/" beside the program.
std::string LevelFileName(int island, int level);

// Exactly one record; bytes after it are ignored. `sourceName` names the file in errors.
std::vector<std::uint8_t> EncodeLevel(const TLevelData& data);
TLevelData DecodeLevel(const std::vector<std::uint8_t>& bytes, const std::string& sourceName);

// Reads and checks one level (FindLevelFault); on any failure throws (TFileError, TLevelFileError) and
// leaves `data` untouched, so nothing of a bad file reaches play.
void ReadLevel(const std::string& path, TLevelData& data);
// For the level compiler and the tests: the record, written whole or not at all.
void WriteLevel(const std::string& path, const TLevelData& data);

// Medal times of a level: 65 % and 40 % of its time, halves to even (130 s → 84 s silver).
int SilverTimeOf(int levelTime);
int GoldTimeOf(int levelTime);

// What a level start hands to the components other than the board, in this order. The
// controller implements it by passing each group to the component that owns it.
struct TFruitTargets {
    int Bananas = 0, Strawberries = 0, Apples = 0, Grapes = 0, Oranges = 0, Plums = 0, SpidersToHunt = 0;
    friend bool operator==(const TFruitTargets&, const TFruitTargets&) = default;
};
struct TSpiderValues {
    int FruitsInterval = 0, MaxSpidersOnBoard = 0, MaxWebs = 0, OneWebEveryProb = 0;
    friend bool operator==(const TSpiderValues&, const TSpiderValues&) = default;
};
struct TWormValues {
    int FruitsInterval = 0, MaxWormsOnBoard = 0, MaxEatenFruits = 0, OneEntryEveryProb = 0;
    friend bool operator==(const TWormValues&, const TWormValues&) = default;
};
struct TLevelTimes {
    int Time = 0;            // the level timer's Time
    int SilverReqTime = 0;   // the result medal's
    int GoldReqTime = 0;
    friend bool operator==(const TLevelTimes&, const TLevelTimes&) = default;
};

class TLevelReceiver {
public:
    virtual ~TLevelReceiver() = default;
    virtual void SetObjective(TGameObjective objective) = 0;
    virtual void SetLockerFrames(const TSimpleObjectArray& frames) = 0;   // locker frames' SetFrames
    virtual void SetTimes(const TLevelTimes& times) = 0;
    virtual void SetShuffleFruits(int fullRequiredFruits) = 0;             // shuffle button
    virtual void SetFruitCountTarget(int target) = 0;                     // progress tube
    virtual void SetFruitTargets(const TFruitTargets& targets) = 0;       // fruit gather
    virtual void SetMonster(const TMonsterValues& monster) = 0;           // the island's boss
    virtual void SetFlowerSlots(int slots) = 0;                           // flower collection
    virtual void SetSpiders(const TSpiderValues& spiders) = 0;
    virtual void SetWorms(const TWormValues& worms) = 0;
};

// Keeps what it is handed, for the components that do not exist yet and for tests.
class TKeptLevelValues final : public TLevelReceiver {
public:
    TGameObjective Objective = goTargetFruits;
    TSimpleObjectArray LockerFrames;
    TLevelTimes Times;
    int ShuffleFruits = 0;
    int FruitCountTarget = 0;
    TFruitTargets FruitTargets;
    TMonsterValues Monster;
    int FlowerSlots = 0;
    TSpiderValues Spiders;
    TWormValues Worms;

    void SetObjective(TGameObjective objective) override { Objective = objective; }
    void SetLockerFrames(const TSimpleObjectArray& frames) override { LockerFrames = frames; }
    void SetTimes(const TLevelTimes& times) override { Times = times; }
    void SetShuffleFruits(int fullRequiredFruits) override { ShuffleFruits = fullRequiredFruits; }
    void SetFruitCountTarget(int target) override { FruitCountTarget = target; }
    void SetFruitTargets(const TFruitTargets& targets) override { FruitTargets = targets; }
    void SetMonster(const TMonsterValues& monster) override { Monster = monster; }
    void SetFlowerSlots(int slots) override { FlowerSlots = slots; }
    void SetSpiders(const TSpiderValues& spiders) override { Spiders = spiders; }
    void SetWorms(const TWormValues& worms) override { Worms = worms; }
};

// Hands a checked level to the board and, through `receiver`, to everything else, and sets
// FruitKindCount. `quickTest` is the controller's switch that makes every objective reachable
// at once (targets of 1, a single locker frame). The level start then sets the board's
// ActiveMode and calls RandomizeContents: the file's content codes never reach play.
void ApplyLevel(const TLevelData& data, TGameBoard& board, TLevelReceiver& receiver, bool quickTest = false);
