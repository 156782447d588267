/*
 * Converts a TPlayerRecord to and from the fixed 1360-byte layout of the progress file. Each field
 * has a fixed offset: integers go through PutInt32 and GetInt32, flags take one byte each,
 * per-level flags run island by island in rows of 30, and shop slots take two bytes each. Encoding
 * fills every byte from the record. Decoding first checks the size. It then keeps each integer or
 * enum byte only when it is in range and otherwise takes the value from the defaults; flags count
 * any non-zero byte as true.
 */
#include "PlayerRecordClass.h"

#include "SaveFileAccess.h"
#include "platform/PlatformError.h"

namespace {

// Offsets of name + ".sav".
constexpr int kBestTimesAt = 0;
// Best times take 5 islands × 30 levels × 4 bytes = 600 bytes from offset 0, so the score starts
// at 600.
constexpr int kScoreAt = 600;
constexpr int kMoneyAt = 604;
// 50 one-byte object flags fill 608..657; the 6 story flags follow at 658 and end at 663.
constexpr int kIslandObjectsAt = 608;
constexpr int kStorySeenAt = 658;
constexpr int kTrophyEarnedAt = 664;
// Five 4-byte counters fill 684..703.
constexpr int kTrophyCountersAt = 684;
constexpr int kVisitedAt = 704;
// Unlocked has 6 bytes (709..714) because it includes the heroine's island; visited and announced
// have 5 each.
constexpr int kUnlockedAt = 709;
constexpr int kAnnouncedAt = 715;
constexpr int kLastIslandAt = 720;
constexpr int kLastLevelsAt = 724;
constexpr int kMagicKeysAt = 744;
constexpr int kBroomsAt = 748;
constexpr int kAerosolsAt = 752;
// Each per-level flag block is 5 × 30 = 150 bytes: bonus 756..905, incentive 906..1055, plant
// 1056..1205.
constexpr int kBonusPlayedAt = 756;
constexpr int kIncentiveShownAt = 906;
constexpr int kPlantAnnouncedAt = 1056;
constexpr int kToolStageAt = 1206;
// 4 tabs × 16 slots × 2 bytes = 128 bytes, 1207..1334, so the shop tab byte lands at 1335.
constexpr int kShopAt = 1207;
constexpr int kShopTabAt = 1335;
// 19 lesson bytes fill 1336..1354.
constexpr int kLessonsAt = 1336;
constexpr int kTutorialEnabledAt = 1355;
constexpr int kIslandLessonAt = 1356;
constexpr int kShopLessonAt = 1357;
constexpr int kRelaxedModeAt = 1358;
// The last byte of the 1360-byte record.
constexpr int kPaddingAt = 1359;

// A stored enum byte is accepted only when it is below these counts.
constexpr int kToolKindCount = toAerosol + 1;
constexpr int kRelaxedModeCount = rmNo + 1;

template <std::size_t N>
void putFlags(std::vector<std::uint8_t>& bytes, int offset, const std::array<bool, N>& flags)
{
    for (std::size_t i = 0; i < N; ++i) bytes[static_cast<std::size_t>(offset) + i] = flags[i] ? 1 : 0;
}

template <std::size_t N>
void getFlags(const std::vector<std::uint8_t>& bytes, int offset, std::array<bool, N>& flags)
{
    for (std::size_t i = 0; i < N; ++i) flags[i] = bytes[static_cast<std::size_t>(offset) + i] != 0;
}

// Island i starts at offset + i × 30; for example, island index 2 of the bonus flags starts at 756
// + 60 = 816.
void putPerLevelFlags(std::vector<std::uint8_t>& bytes, int offset, const TPerLevel<bool>& flags)
{
    for (int island = 0; island < kRecordIslands; ++island)
        putFlags(bytes, offset + island * kRecordLevels, flags[static_cast<std::size_t>(island)]);
}

void getPerLevelFlags(const std::vector<std::uint8_t>& bytes, int offset, TPerLevel<bool>& flags)
{
    for (int island = 0; island < kRecordIslands; ++island)
        getFlags(bytes, offset + island * kRecordLevels, flags[static_cast<std::size_t>(island)]);
}

// A value outside low..high gives the fallback; for example, a stored Money of -1 becomes the
// default's Money.
std::int32_t intIn(const std::vector<std::uint8_t>& bytes, int offset, std::int32_t low, std::int32_t high,
                   std::int32_t fallback)
{
    const std::int32_t value = GetInt32(bytes, offset);
    return value >= low && value <= high ? value : fallback;
}

// The largest int32, so a 0..kNoLimit range rejects only negative values.
constexpr std::int32_t kNoLimit = 0x7FFFFFFF;

}  // namespace

TPlayerRecord NewPlayerRecord()
{
    TPlayerRecord record;
    // Index 0 is island 1 and index kRecordMapIslands - 1 is island 6; everything else keeps the
    // struct defaults, such as LastIsland 1 and ShopTab 1.
    record.IslandUnlocked[0] = true;
    record.IslandUnlocked[kRecordMapIslands - 1] = true;
    record.LastSelectedLevels.fill(1);
    return record;
}

std::vector<std::uint8_t> EncodePlayerRecord(const TPlayerRecord& r)
{
    std::vector<std::uint8_t> bytes(kPlayerRecordSize, 0);
    for (int island = 0; island < kRecordIslands; ++island)
        for (int level = 0; level < kRecordLevels; ++level)
            PutInt32(bytes, kBestTimesAt + island * kRecordLevels * 4 + level * 4,
                     r.BestTimes[static_cast<std::size_t>(island)][static_cast<std::size_t>(level)]);
    PutInt32(bytes, kScoreAt, r.ScoreTotal);
    PutInt32(bytes, kMoneyAt, r.Money);
    putFlags(bytes, kIslandObjectsAt, r.IslandObjectsPlaced);
    putFlags(bytes, kStorySeenAt, r.StorySeen);
    putFlags(bytes, kTrophyEarnedAt, r.TrophyEarned);
    for (int i = 0; i < kTrophyCounterCount; ++i)
        PutInt32(bytes, kTrophyCountersAt + 4 * i, r.TrophyCounters[static_cast<std::size_t>(i)]);
    putFlags(bytes, kVisitedAt, r.IslandVisited);
    putFlags(bytes, kUnlockedAt, r.IslandUnlocked);
    putFlags(bytes, kAnnouncedAt, r.IslandAnnounced);
    PutInt32(bytes, kLastIslandAt, r.LastIsland);
    for (int i = 0; i < kRecordIslands; ++i)
        PutInt32(bytes, kLastLevelsAt + 4 * i, r.LastSelectedLevels[static_cast<std::size_t>(i)]);
    PutInt32(bytes, kMagicKeysAt, r.MagicKeys);
    PutInt32(bytes, kBroomsAt, r.Brooms);
    PutInt32(bytes, kAerosolsAt, r.Aerosols);
    putPerLevelFlags(bytes, kBonusPlayedAt, r.BonusPlayed);
    putPerLevelFlags(bytes, kIncentiveShownAt, r.IncentiveShown);
    putPerLevelFlags(bytes, kPlantAnnouncedAt, r.PlantAnnounced);
    // Stored as its enum value in one byte; decoding accepts it only below kToolKindCount.
    bytes[kToolStageAt] = r.ToolStage;
    for (int tab = 0; tab < kShopTabs; ++tab)
        for (int slot = 0; slot < kShopSlots; ++slot) {
            const TShopSlotFlags& flags = r.Shop[static_cast<std::size_t>(tab)][static_cast<std::size_t>(slot)];
            const auto at = static_cast<std::size_t>(kShopAt + tab * kShopSlots * 2 + slot * 2);
            bytes[at] = flags.Available ? 1 : 0;
            bytes[at + 1] = flags.Bought ? 1 : 0;
        }
    // One byte; decoding accepts only 1..kShopTabs.
    bytes[kShopTabAt] = static_cast<std::uint8_t>(r.ShopTab);
    putFlags(bytes, kLessonsAt, r.LessonsGiven);
    bytes[kTutorialEnabledAt] = r.TutorialEnabled ? 1 : 0;
    bytes[kIslandLessonAt] = r.IslandLessonGiven ? 1 : 0;
    bytes[kShopLessonAt] = r.ShopLessonGiven ? 1 : 0;
    bytes[kRelaxedModeAt] = r.RelaxedMode;
    // Written back exactly as it was decoded, so an unknown byte survives a load and a save.
    bytes[kPaddingAt] = r.Padding;
    return bytes;
}

TPlayerRecord DecodePlayerRecord(const std::vector<std::uint8_t>& bytes, const TPlayerRecord& d)
{
    // A short record is the game's file error, never an escape from reading past its end.
    if (bytes.size() < static_cast<std::size_t>(kPlayerRecordSize))
        throw TFileError("a player's progress has " + std::to_string(kPlayerRecordSize) + " bytes, not " +
                         std::to_string(bytes.size()));
    // Starts from the struct defaults, but every field below is overwritten from the bytes or from
    // d.
    TPlayerRecord r;
    for (int island = 0; island < kRecordIslands; ++island)
        for (int level = 0; level < kRecordLevels; ++level) {
            const auto i = static_cast<std::size_t>(island), l = static_cast<std::size_t>(level);
            r.BestTimes[i][l] =
                intIn(bytes, kBestTimesAt + island * kRecordLevels * 4 + level * 4, 0, kNoLimit, d.BestTimes[i][l]);
        }
    r.ScoreTotal = intIn(bytes, kScoreAt, 0, kNoLimit, d.ScoreTotal);
    r.Money = intIn(bytes, kMoneyAt, 0, kNoLimit, d.Money);
    getFlags(bytes, kIslandObjectsAt, r.IslandObjectsPlaced);
    getFlags(bytes, kStorySeenAt, r.StorySeen);
    getFlags(bytes, kTrophyEarnedAt, r.TrophyEarned);
    for (int i = 0; i < kTrophyCounterCount; ++i) {
        const auto k = static_cast<std::size_t>(i);
        r.TrophyCounters[k] = intIn(bytes, kTrophyCountersAt + 4 * i, 0, kNoLimit, d.TrophyCounters[k]);
    }
    getFlags(bytes, kVisitedAt, r.IslandVisited);
    getFlags(bytes, kUnlockedAt, r.IslandUnlocked);
    getFlags(bytes, kAnnouncedAt, r.IslandAnnounced);
    // LastIsland must be 1..5, so a stored 0 or 6 becomes d.LastIsland; each selected level must
    // be 1..30.
    r.LastIsland = intIn(bytes, kLastIslandAt, 1, kRecordIslands, d.LastIsland);
    for (int i = 0; i < kRecordIslands; ++i) {
        const auto k = static_cast<std::size_t>(i);
        r.LastSelectedLevels[k] = intIn(bytes, kLastLevelsAt + 4 * i, 1, kRecordLevels, d.LastSelectedLevels[k]);
    }
    // Tool counts are kept only in 0..9.
    r.MagicKeys = intIn(bytes, kMagicKeysAt, 0, kMaxToolCount, d.MagicKeys);
    r.Brooms = intIn(bytes, kBroomsAt, 0, kMaxToolCount, d.Brooms);
    r.Aerosols = intIn(bytes, kAerosolsAt, 0, kMaxToolCount, d.Aerosols);
    getPerLevelFlags(bytes, kBonusPlayedAt, r.BonusPlayed);
    getPerLevelFlags(bytes, kIncentiveShownAt, r.IncentiveShown);
    getPerLevelFlags(bytes, kPlantAnnouncedAt, r.PlantAnnounced);
    // A byte at or above the enum count falls back to d.ToolStage instead of being cast.
    r.ToolStage = bytes[kToolStageAt] < kToolKindCount ? static_cast<TToolKind>(bytes[kToolStageAt]) : d.ToolStage;
    for (int tab = 0; tab < kShopTabs; ++tab)
        for (int slot = 0; slot < kShopSlots; ++slot) {
            TShopSlotFlags& flags = r.Shop[static_cast<std::size_t>(tab)][static_cast<std::size_t>(slot)];
            const auto at = static_cast<std::size_t>(kShopAt + tab * kShopSlots * 2 + slot * 2);
            // Shop flags have no fallback: any non-zero byte is true.
            flags.Available = bytes[at] != 0;
            flags.Bought = bytes[at + 1] != 0;
        }
    // Tab 0 or any value above 4 falls back to d.ShopTab.
    r.ShopTab = bytes[kShopTabAt] >= 1 && bytes[kShopTabAt] <= kShopTabs ? bytes[kShopTabAt] : d.ShopTab;
    getFlags(bytes, kLessonsAt, r.LessonsGiven);
    r.TutorialEnabled = bytes[kTutorialEnabledAt] != 0;
    r.IslandLessonGiven = bytes[kIslandLessonAt] != 0;
    r.ShopLessonGiven = bytes[kShopLessonAt] != 0;
    r.RelaxedMode = bytes[kRelaxedModeAt] < kRelaxedModeCount ? static_cast<TRelaxedMode>(bytes[kRelaxedModeAt])
                                                              : d.RelaxedMode;
    // Copied unchecked, since no range applies to it.
    r.Padding = bytes[kPaddingAt];
    return r;
}
