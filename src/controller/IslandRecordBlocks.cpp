/*
 * Registers four load and save pairs with the record owners, one for each block of a player's
 * record that belongs to the island. Each pair copies between the record's fields and the island's
 * parts. Loading runs the first lambda and saving the second. The lambdas hold island by
 * reference, so it must outlive the owners' use of them. The static asserts tie the record's array
 * sizes to the scene's, so the element-by-element copies line up.
 */
#include "IslandRecordBlocks.h"

#include "IslandScene.h"
#include "PlayerRecordOwners.h"

static_assert(kIslandObjectSlots == kIslandObjectCount);
static_assert(kShopTabCount == kShopTabs && kShopSlotCount == kShopSlots);
static_assert(kPlantFlagCount == kRecordIslands * kRecordLevels);

void RegisterIslandBlocks(TIslandScene& island, TPlayerRecordOwners& owners, std::function<void()> creaturesSwitch)
{
    owners.Register(TPlayerBlock::IslandObjects,
                    {[&island](const TPlayerRecord& record) { island.Objects.ImportPlaced(record.IslandObjectsPlaced); },
                     [&island](TPlayerRecord& record) { record.IslandObjectsPlaced = island.Objects.ExportPlaced(); }});
    owners.Register(TPlayerBlock::PlantFlags,
                    {[&island](const TPlayerRecord& record) {
                         // The record keeps plant flags per island and level, while the announcer
                         // keeps one flat array. Island i, level l sits at i * kRecordLevels + l,
                         // so island 1, level 0 is at index kRecordLevels.
                         std::array<bool, kPlantFlagCount> flags{};
                         for (int i = 0; i < kRecordIslands; ++i)
                             for (int l = 0; l < kRecordLevels; ++l)
                                 flags[static_cast<std::size_t>(i * kRecordLevels + l)] =
                                     record.PlantAnnounced[static_cast<std::size_t>(i)][static_cast<std::size_t>(l)];
                         island.Announcer.ImportFlags(flags);
                     },
                     [&island](TPlayerRecord& record) {
                         const std::array<bool, kPlantFlagCount> flags = island.Announcer.ExportFlags();
                         for (int i = 0; i < kRecordIslands; ++i)
                             for (int l = 0; l < kRecordLevels; ++l)
                                 record.PlantAnnounced[static_cast<std::size_t>(i)][static_cast<std::size_t>(l)] =
                                     flags[static_cast<std::size_t>(i * kRecordLevels + l)];
                     }});
    owners.Register(TPlayerBlock::ShopFlags,
                    {[&island, creaturesSwitch](const TPlayerRecord& record) {
                         // Two bytes per slot, Available then Bought, tab by tab and slot by slot.
                         // The save lambda reads them back in the same order.
                         std::array<std::uint8_t, kShopFlagBytes> flags{};
                         std::size_t i = 0;
                         for (const auto& tab : record.Shop)
                             for (const TShopSlotFlags& slot : tab) {
                                 flags[i++] = slot.Available ? 1 : 0;
                                 flags[i++] = slot.Bought ? 1 : 0;
                             }
                         island.Shop.ImportFlags(flags);
                         // It runs after ImportFlags, so the creatures see the loaded purchases.
                         // It runs only when a callback was given.
                         if (creaturesSwitch) creaturesSwitch();
                     },
                     [&island](TPlayerRecord& record) {
                         const std::array<std::uint8_t, kShopFlagBytes> flags = island.Shop.ExportFlags();
                         std::size_t i = 0;
                         for (auto& tab : record.Shop)
                             for (TShopSlotFlags& slot : tab) {
                                 slot.Available = flags[i++] != 0;
                                 slot.Bought = flags[i++] != 0;
                             }
                     }});
    owners.Register(TPlayerBlock::ShopTab,
                    {[&island](const TPlayerRecord& record) { island.Shop.SetLastUnlockedTab(record.ShopTab); },
                     [&island](TPlayerRecord& record) { record.ShopTab = island.Shop.LastUnlockedTab(); }});
}
