// The shop's catalogue and list: the catalogue against the island's objects, what a player
// sees on each tab as levels unlock items and purchases are made, the scrolling of short
// lists, and the decoration percent.
#include "engine/GlobalGameTextClass.h"
#include "engine/ImageTable.h"
#include "progression/ElowaIslandObjectsClass.h"
#include "progression/PlantAnnouncerClass.h"
#include "progression/ShopItemListClass.h"
#include "support/Headless.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <utility>

namespace {

// Records what the list reports through its two callbacks, so tests can check buttons and
// purchases without a screen.
struct TShopFixture : ::testing::Test {
    THeadless h;
    TGlobalGameText text{h.Images};
    TShopItemList shop{h.Images, text};
    struct TButtons {
        bool Avail = false, Enabled = false, Pending = false;
    };
    std::map<int, TButtons> buttons;
    std::vector<std::pair<TElowaIslandItemType, int>> bought;

    TShopFixture()
    {
        // Keyed by button slot k, so a later report for the same slot replaces the earlier one.
        shop.OnUpdateSlotButtons = [this](TShopItemList&, int k, bool avail, bool enabled, bool pending) {
            buttons[k] = {avail, enabled, pending};
        };
        // Only type and part are kept; the last argument is ignored.
        shop.OnItemBought = [this](TShopItemList&, TElowaIslandItemType type, std::uint8_t part, int) {
            bought.emplace_back(type, part);
        };
    }
    // The item at visible position p: its name and description.
    std::string shown(int p) const
    {
        const TShopSlot* item = shop.VisibleItem(p);
        // VisibleItem gives null past the end of the tab's list, shown here as "(none)".
        return item ? item->Name + " / " + item->Description : "(none)";
    }
    // Buys every item of the current tab that can be had, from the top.
    void buyAllOnTab(int money = 100000)
    {
        // Refreshing after each purchase brings the list and buttons up to date. The loop stops
        // when the tab is empty or its top item cannot be bought, so blocked or locked items stay.
        shop.Refresh(money);
        while (shop.VisibleCount() > 0 && shop.Buy(1)) shop.Refresh(money);
    }
};

bool drawnImage(std::string_view name)
{
    // Looks a name up in the image table. A name not in the table counts as not drawn.
    for (const TImageRow& row : ImageTableRows())
        if (row.Name == name) return row.Drawn;
    return false;
}

}  // namespace

TEST_F(TShopFixture, CatalogueWalkAgainstTheIslandObjects)
{
    THeadless& hh = h;
    TElowaIslandObjects objects(hh.Images);
    std::set<std::pair<int, int>> typeParts;
    int items = 0, weight = 0;
    // Walks every tab and slot, empty ones included, so the totals below cover the whole
    // catalogue.
    for (int tab = 1; tab <= kShopTabCount; ++tab)
        for (int s = 1; s <= kShopSlotCount; ++s) {
            const TShopSlot& slot = shop.Slot(tab, s);
            // An empty slot must carry no item and no price.
            if (!slot.Exists) {
                EXPECT_EQ(slot.ItemType, eiNone);
                EXPECT_EQ(slot.Price, 0);
                continue;
            }
            ++items;
            weight += slot.Weight;
            EXPECT_EQ(slot.Icon, slot.ItemType) << slot.Name;
            // Each type and part pair may appear in only one slot.
            EXPECT_TRUE(typeParts.insert({slot.ItemType, slot.PartNumber}).second) << slot.Name;
            int placedBy = 0;
            for (int o = 1; o <= kIslandObjectSlots; ++o)
                if (objects.Object(o).ItemType == slot.ItemType && objects.Object(o).PartNumber == slot.PartNumber &&
                    !objects.Object(o).ImageName.empty())
                    ++placedBy;
            // Butterflies and fairies are placed by no island object; every other item is placed
            // by exactly one.
            const bool creature = slot.ItemType == eiPinkButterflies || slot.ItemType == eiBlueButterflies ||
                                  slot.ItemType == eiSmallFairies;
            EXPECT_EQ(placedBy, creature ? 0 : 1) << slot.Name << " " << int(slot.PartNumber);
        }
    // 44 items with a weight of 160 in all, and TotalWeight must agree.
    EXPECT_EQ(items, 44);
    EXPECT_EQ(weight, 160);
    EXPECT_EQ(shop.TotalWeight(), 160);
    for (int o = 1; o <= kIslandObjectSlots; ++o) {
        const TIslandObject& object = objects.Object(o);
        // Objects without an image may only come after the defined ones. Each defined object must
        // match a catalogue item and a drawn image.
        if (object.ImageName.empty()) {
            EXPECT_GT(o, kDefinedIslandObjects);
            continue;
        }
        EXPECT_TRUE(typeParts.count({object.ItemType, object.PartNumber})) << object.ImageName;
        EXPECT_TRUE(drawnImage(object.ImageName)) << object.ImageName;
    }
    // Every type from 1 upward needs a drawn plant image and a non-empty name.
    for (int type = 1; type < kElowaIslandItemTypeCount; ++type) {
        const TPlantDisplay display = PlantDisplayOf(static_cast<TElowaIslandItemType>(type));
        EXPECT_TRUE(drawnImage(display.Image)) << type;
        EXPECT_STRNE(display.Name, "");
    }
}

TEST(UnlockTable, EveryItemTypeComesFromExactlyOneLevel)
{
    std::map<int, int> levels;
    for (int island = 1; island <= kUnlockIslands; ++island)
        for (int level = 1; level <= kUnlockLevels; ++level) ++levels[UnlockedItemOf(island, level)];
    for (int type = 1; type < kElowaIslandItemTypeCount; ++type) EXPECT_EQ(levels[type], 1) << type;
    // Island 0 and island 6 give no item.
    EXPECT_EQ(UnlockedItemOf(0, 1), eiNone);
    EXPECT_EQ(UnlockedItemOf(6, 1), eiNone);
}

TEST_F(TShopFixture, NewPlayerSeesSevenLockedEntriesAndNoBuyButton)
{
    // A new player's first tab lists seven entries, all locked, and no button slot is offered.
    shop.Refresh(100000);
    EXPECT_EQ(shop.CurrentTab(), 1);
    ASSERT_EQ(shop.VisibleCount(), 7);
    for (int p = 1; p <= 7; ++p) EXPECT_FALSE(shop.VisibleItem(p)->Unlocked);
    for (int k = 1; k <= 3; ++k) EXPECT_FALSE(buttons[k].Avail) << k;
    EXPECT_FALSE(shop.Buy(1));
    EXPECT_TRUE(bought.empty());
}

TEST_F(TShopFixture, ASetShowsOnePartAtATime)
{
    shop.Unlock(eiSakuraTree);
    shop.Refresh(10000);
    EXPECT_EQ(shown(1), "Sakurab\xE4ume / set #1 von 2");
    ASSERT_TRUE(shop.Buy(1));
    // The purchase itself moves the entry on to part 2, before any Refresh.
    EXPECT_EQ(shown(1), "Sakurab\xE4ume / set #2 von 2");
    shop.Refresh(10000);
    ASSERT_TRUE(shop.Buy(1));
    // With both parts bought, the set leaves the list and another item takes the top place.
    EXPECT_NE(shop.VisibleItem(1)->ItemType, eiSakuraTree);
    EXPECT_EQ(bought, (std::vector<std::pair<TElowaIslandItemType, int>>{{eiSakuraTree, 1}, {eiSakuraTree, 2}}));
}

TEST_F(TShopFixture, TheRoofWaitsForTheBase)
{
    // Levels 1 to 3 of island 1 unlock the castle base and its roof.
    shop.UnlockUpTo(1, 3);
    shop.SelectTab(3);
    shop.Refresh(10000);
    ASSERT_EQ(shown(2), "Schloss Dach / ");
    EXPECT_TRUE(shop.IsBlocked(2));
    // A blocked item still reports its button as available, but pending.
    EXPECT_TRUE(buttons[2].Avail && buttons[2].Pending);   // the controller hides such a button
    EXPECT_STREQ(ShopBlockTextOf(eiCastleRoof).First, " Baue zuerst das Fundament");
    EXPECT_FALSE(shop.Buy(2));
    // Buying the base at position 1 removes it, so the roof moves up to position 1 and is no
    // longer blocked.
    ASSERT_TRUE(shop.Buy(1));
    shop.Refresh(10000);
    EXPECT_EQ(shown(1), "Schloss Dach / ");
    EXPECT_FALSE(shop.IsBlocked(1));
}

TEST_F(TShopFixture, ExactlyThePriceIsEnough)
{
    shop.Unlock(eiCastleBase);
    shop.SelectTab(3);
    // The castle base costs 900: one less shows the button disabled and makes Buy refuse.
    shop.Refresh(899);
    EXPECT_TRUE(buttons[1].Avail);
    EXPECT_FALSE(buttons[1].Enabled);
    EXPECT_FALSE(shop.Buy(1));
    shop.Refresh(900);
    EXPECT_TRUE(buttons[1].Enabled);
    EXPECT_TRUE(shop.Buy(1));
}

TEST_F(TShopFixture, ScrollingStaysInsideTheList)
{
    shop.SelectTab(4);   // four items
    // With four items, the first visible position can go from 1 to 3, which is two steps. 9 is
    // clamped to 3, leaving the third window slot empty.
    EXPECT_EQ(shop.StepCount(), 2);
    shop.SetFirstVisible(9);
    EXPECT_EQ(shop.FirstVisible(), 3);
    EXPECT_EQ(shown(3), "Kleine Feen / ");
    EXPECT_EQ(shown(4), "Regenbogen / ");
    EXPECT_EQ(shown(5), "(none)");
    // An empty window slot reports no button.
    EXPECT_FALSE(buttons[3].Avail);   // the empty third slot has no button
    shop.ScrollDown();
    EXPECT_EQ(shop.FirstVisible(), 3);
    // Values below 1 clamp to 1, and scrolling past either end changes nothing.
    shop.SetFirstVisible(-2);
    EXPECT_EQ(shop.FirstVisible(), 1);
    shop.ScrollUp();
    EXPECT_EQ(shop.FirstVisible(), 1);

    // Lists too short to scroll: a drag cannot move them.
    shop.Unlock(eiBlueButterflies);
    shop.Unlock(eiPinkButterflies);
    shop.Unlock(eiRainbow);
    shop.Unlock(eiSmallFairies);
    shop.Unlock(eiFacedOakTree);
    shop.SelectTab(2);
    shop.Refresh(100000);
    ASSERT_TRUE(shop.Buy(3));   // the oak, so the fairies may come
    shop.SelectTab(4);
    // Each purchase removes the top item, leaving 3, 2, 1 and then 0. From two items down nothing
    // scrolls, and any first position clamps to 1.
    for (const int left : {3, 2, 1, 0}) {
        shop.Refresh(100000);
        ASSERT_TRUE(shop.Buy(1));
        ASSERT_EQ(shop.VisibleCount(), left);
        if (left > 2) continue;
        EXPECT_EQ(shop.StepCount(), 0);
        shop.SetFirstVisible(3);
        EXPECT_EQ(shop.FirstVisible(), 1) << left;
    }
    EXPECT_TRUE(shop.TabComplete(4));
}

TEST_F(TShopFixture, CompletedLevelsUnlockCumulatively)
{
    struct TCase {
        int Island, Level;
        std::vector<TElowaIslandItemType> Unlocked, Locked;
    };
    const TCase cases[] = {
        {1, 1, {eiCastleBase}, {eiSunFlowers, eiCastleRoof}},
        {1, 3, {eiCastleBase, eiSunFlowers, eiCastleRoof}, {eiRedFlowers}},
        {2, 5, {eiCastleBase, eiPinkButterflies, eiSakuraTree, eiBerryBush, eiYellowBush, eiBonsai}, {eiPinkFurballs}},
    };
    for (const TCase& c : cases) {
        // Uses a fresh list per case, so each case shows only what UnlockUpTo itself unlocks,
        // earlier islands included.
        TShopItemList fresh(h.Images, text);
        fresh.UnlockUpTo(c.Island, c.Level);
        for (const auto type : c.Unlocked) EXPECT_TRUE(fresh.AnyOfTypeUnlocked(type)) << c.Island << "-" << c.Level;
        for (const auto type : c.Locked) EXPECT_FALSE(fresh.AnyOfTypeUnlocked(type)) << c.Island << "-" << c.Level;
    }
}

TEST_F(TShopFixture, ALevelWithoutItemUnlocksTheEmptySlotsAndTheLastTab)
{
    // Level 15 of island 1 unlocks no item but still opens the empty slots and tab 4.
    shop.UnlockUpTo(1, 15);   // level 15 brings nothing
    EXPECT_EQ(shop.LastUnlockedTab(), 4);
    const auto flags = shop.ExportFlags();
    const auto at = [&flags](int tab, int slot, int which) {
        // Two flags per slot, with the tabs laid out one after another: which 0 is unlocked and 1
        // is bought. For tab 3 slot 1, the index is 2 * kShopSlotCount * 2.
        return flags[static_cast<std::size_t>(((tab - 1) * kShopSlotCount + (slot - 1)) * 2 + which)];
    };
    EXPECT_EQ(at(1, 15, 0), 1);   // undefined slot, unlocked by the empty level
    EXPECT_EQ(at(3, 1, 0), 1);    // the castle base
    EXPECT_EQ(at(3, 1, 1), 0);
    EXPECT_EQ(at(2, 6, 0), 0);    // pink flowers: island 2

    TShopItemList other(h.Images, text);
    other.ImportFlags(flags);
    // Importing and then exporting gives the same flags, and the unlocks come back with them.
    EXPECT_EQ(other.ExportFlags(), flags);
    EXPECT_TRUE(other.AnyOfTypeUnlocked(eiPinkButterflies));
}

TEST_F(TShopFixture, DecorationPercentAndOpeningTab)
{
    shop.Unlock(eiFacedOakTree);
    shop.SelectTab(2);
    shop.Refresh(100000);
    // Slot 1 of tab 2 holds the sunflowers, which are still locked. The oak at slot 3 was unlocked
    // above.
    EXPECT_FALSE(shop.Buy(1));   // the sunflowers: still locked
    EXPECT_TRUE(bought.empty());
    ASSERT_TRUE(shop.Buy(3));
    // The oak alone gives 5 percent of the decoration.
    EXPECT_EQ(shop.DecorationPercent(), 5);

    shop.SelectTab(3);
    for (int type = 1; type < kElowaIslandItemTypeCount; ++type) shop.Unlock(static_cast<TElowaIslandItemType>(type));
    // Every type is now unlocked. buyAllOnTab always takes the top item, so the base is bought
    // before the roof.
    buyAllOnTab();
    EXPECT_TRUE(shop.TabComplete(3));
    // With tab 3 finished, the opening tab is 4; once every tab is finished, it is 1.
    EXPECT_EQ(shop.OpeningTab(), 4);
    for (int tab : {4, 1, 2}) {
        shop.SelectTab(tab);
        buyAllOnTab();
    }
    shop.SelectTab(3);
    EXPECT_EQ(shop.DecorationPercent(), 100);
    EXPECT_EQ(shop.OpeningTab(), 1);
}
