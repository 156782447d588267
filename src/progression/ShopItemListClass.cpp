/*
 * Holds the shop catalogue as a 4×16 grid of slots, filled from kCatalog at construction, each
 * slot with unlocked, affordable, bought and blocked flags. Unlock and UnlockUpTo open item types
 * as levels are completed. Refresh recomputes affordability against the money and the prerequisite
 * blocks. Buy marks one part bought and reports it through OnItemBought. rebuildVisible copies the
 * current tab's unbought slots into visible_, one per set, resets the scroll and reports button
 * states; Draw renders three of them from firstVisible_. Because visible_ holds copies, changes
 * made by Unlock and ImportFlags appear only after a Refresh or SelectTab.
 */
#include "ShopItemListClass.h"

#include "engine/GlobalGameTextClass.h"
#include "engine/ImageTable.h"
#include "engine/OmegaImageList.h"

#include <algorithm>

namespace {

// Tab and Slot are 1-based grid positions. Rows that share a nonzero Set are parts of one item,
// sold in Part order. Weight is the row's share of DecorationPercent.
struct TCatalogRow {
    int Tab;
    int Slot;
    TElowaIslandItemType Type;
    const char* Name;
    const char* Description;
    int Price;
    std::uint8_t Weight;
    std::uint8_t Set;
    std::uint8_t Part;
};

// The weights sum to 160: 46 on tab 1, 63 on tab 2, 31 on tab 3 and 20 on tab 4. Grid positions
// not listed keep Exists false.
constexpr TCatalogRow kCatalog[] = {
    {1, 1, eiSakuraTree, "Sakurab\xE4ume", "set #1 von 2", 650, 4, 3, 1},
    {1, 2, eiSakuraTree, "Sakurab\xE4ume", "set #2 von 2", 650, 4, 3, 2},
    {1, 3, eiBerryBush, "Beeren-B\xFCsche", "set #1 von 2", 450, 3, 6, 1},
    {1, 4, eiBerryBush, "Beeren-B\xFCsche", "set #2 von 2", 450, 3, 6, 2},
    {1, 5, eiYellowBush, "Goldene B\xFCsche", "set #1 von 2", 500, 3, 7, 1},
    {1, 6, eiYellowBush, "Goldene B\xFCsche", "set #2 von 2", 500, 3, 7, 2},
    {1, 7, eiBigTree, "Gro\xDF" "er Baum", "#1 von 2", 5000, 4, 5, 1},
    {1, 8, eiBigTree, "Gro\xDF" "er Baum", "#2 von 2", 5000, 4, 5, 2},
    {1, 9, eiAppleTree, "Apfelb\xE4ume", "set #1 von 2", 1500, 3, 4, 1},
    {1, 10, eiAppleTree, "Apfelb\xE4ume", "set #2 von 2", 1500, 3, 4, 2},
    {1, 11, eiPineTree, "Pinie", "set #1 von 2", 3500, 3, 1, 1},
    {1, 12, eiPineTree, "Pinie", "set #2 von 2", 3500, 3, 1, 2},
    {1, 13, eiPalmTree, "Palme", "set #1 von 2", 2500, 3, 2, 1},
    {1, 14, eiPalmTree, "Palme", "set #2 von 2", 2500, 3, 2, 2},
    {2, 1, eiSunFlowers, "Sonnenblumen", "", 850, 5, 0, 0},
    {2, 2, eiRedFlowers, "Scharlachrote Blumen", "", 1000, 4, 0, 0},
    {2, 3, eiFacedOakTree, "Gro\xDF" "e Eiche", "Haus der Feen", 1250, 8, 0, 0},
    {2, 4, eiBonsai, "Bonsai-B\xE4ume", "set #1 von 2", 1100, 2, 11, 1},
    {2, 5, eiBonsai, "Bonsai-B\xE4ume", "set #2 von 2", 1100, 2, 11, 2},
    {2, 6, eiPinkFurballs, "Rosa Blumen", "", 3000, 5, 0, 0},
    {2, 7, eiBalloonCactus, "Kakteen", "", 4000, 5, 0, 0},
    {2, 8, eiMushroom, "Pilze", "set #1 von 2", 3000, 2, 12, 1},
    {2, 9, eiMushroom, "Pilze", "set #2 von 2", 3000, 2, 12, 2},
    {2, 10, eiStandingRoot, "Gigantische St\xE4ngel", "set #1 von 3", 2650, 4, 8, 1},
    {2, 11, eiStandingRoot, "Gigantische St\xE4ngel", "set #2 von 3", 2650, 4, 8, 2},
    {2, 12, eiStandingRoot, "Gigantische St\xE4ngel", "set #3 von 3", 2650, 4, 8, 3},
    {2, 13, eiZigzagTree, "Zickzack B\xE4ume", "set #1 von 2", 3000, 4, 9, 1},
    {2, 14, eiZigzagTree, "Zickzack B\xE4ume", "set #2 von 2", 3000, 4, 9, 2},
    {2, 15, eiSpottedRoot, "Riesen Blumen", "set #1 von 2", 4000, 4, 10, 1},
    {2, 16, eiSpottedRoot, "Riesen Blumen", "set #2 von 2", 4000, 4, 10, 2},
    {3, 1, eiCastleBase, "Schloss Fundament", "", 900, 3, 0, 0},
    {3, 2, eiCastleRoof, "Schloss Dach", "", 750, 3, 0, 0},
    {3, 3, eiCastleTower, "Schloss T\xFCrme", "set #1 von 2", 500, 3, 13, 1},
    {3, 4, eiCastleTower, "Schloss T\xFCrme", "set #2 von 2", 500, 3, 13, 2},
    {3, 5, eiBridgePath, "Br\xFC" "cke & Weg", "", 1050, 4, 0, 0},
    {3, 6, eiStone, "Steine", "set #1 von 2", 400, 2, 14, 1},
    {3, 7, eiStone, "Steine", "set #2 von 2", 400, 2, 14, 2},
    {3, 8, eiPond, "Gartenteich", "", 1250, 5, 0, 0},
    {3, 9, eiCastleLogo, "Schloss-Wappen", "", 850, 3, 0, 0},
    {3, 10, eiCastleFlags, "Schloss-Flaggen", "", 750, 3, 0, 0},
    {4, 1, eiBlueButterflies, "Blaue Schmetterlinge", "", 950, 4, 0, 0},
    {4, 2, eiPinkButterflies, "Rosa Schmetterlinge", "", 1000, 4, 0, 0},
    {4, 3, eiSmallFairies, "Kleine Feen", "", 5000, 6, 0, 0},
    {4, 4, eiRainbow, "Regenbogen", "", 7000, 6, 0, 0},
};

// Which items wait for which: each row's items stay blocked until every part of each
// required item type is bought.
struct TPrerequisite {
    // Blocked holds up to two types and Required up to three; eiNone fills the unused entries.
    std::array<TElowaIslandItemType, 2> Blocked;
    std::array<TElowaIslandItemType, 3> Required;
    TShopBlockText Text;
};

// Castle chain: the base opens the roof and bridge, the roof opens the towers, and all three
// castle parts open the logo and flags. The oak opens the fairies.
constexpr TPrerequisite kPrerequisites[] = {
    {{eiCastleRoof, eiBridgePath}, {eiCastleBase, eiNone, eiNone}, {" Baue zuerst das Fundament", " des Schlosses"}},
    {{eiCastleTower, eiNone}, {eiCastleRoof, eiNone, eiNone}, {" Baue zuerst das Dach", " des Schlosses"}},
    {{eiCastleLogo, eiCastleFlags},
     {eiCastleBase, eiCastleRoof, eiCastleTower},
     {" Beende zuerst den", " Bau des Schlosses."}},
    {{eiSmallFairies, eiNone}, {eiFacedOakTree, eiNone, eiNone}, {" Pflanze zuerst die", " gro\xDF" "e Eiche."}},
};

bool listed(TElowaIslandItemType type, const auto& types)
{
    // eiNone never matches, so padding entries neither block nor are blocked.
    return type != eiNone && std::find(types.begin(), types.end(), type) != types.end();
}

constexpr int kIconAtX = 12, kIconAtY = 12;
constexpr int kNameAtX = 132, kNameAtY = 19;
constexpr int kDescAtX = 132, kDescAtY = 33, kDescSecondAtY = 45;

}  // namespace

TShopBlockText ShopBlockTextOf(TElowaIslandItemType type)
{
    // The first row that blocks the type supplies the text; a type no row blocks gets both lines
    // empty.
    for (const TPrerequisite& row : kPrerequisites)
        if (listed(type, row.Blocked)) return row.Text;
    return {};
}

TShopItemList::TShopItemList(TOmegaImageList& images, TGlobalGameText& globGameText)
    : images_(images), text_(globGameText)
{
    // Icon stores the type's value, and drawItem subtracts one to get the tile. totalWeight_ ends
    // at 160.
    for (const TCatalogRow& row : kCatalog) {
        TShopSlot& slot = slotAt(row.Tab, row.Slot);
        slot.Exists = true;
        slot.ItemType = row.Type;
        slot.Name = row.Name;
        slot.Description = row.Description;
        slot.Price = row.Price;
        slot.Icon = static_cast<std::uint8_t>(row.Type);
        slot.SetNumber = row.Set;
        slot.PartNumber = row.Part;
        slot.Weight = row.Weight;
        totalWeight_ += row.Weight;
    }
    // Tab 1 is listed at once, though every slot is still locked.
    rebuildVisible();
}

TShopSlot& TShopItemList::slotAt(int tab, int slot)
{
    // Tab 1..4 and slot 1..16 are mapped to 0-based indices.
    return slots_[static_cast<std::size_t>(tab - 1)][static_cast<std::size_t>(slot - 1)];
}

const TShopSlot& TShopItemList::Slot(int tab, int slot) const
{
    return slots_[static_cast<std::size_t>(tab - 1)][static_cast<std::size_t>(slot - 1)];
}

const TShopSlot* TShopItemList::VisibleItem(int position) const
{
    if (position < 1 || position > VisibleCount()) return nullptr;
    return &visible_[static_cast<std::size_t>(position - 1)];
}

void TShopItemList::Refresh(int money)
{
    // Affordable is recomputed for every grid slot, including ones not in the catalogue.
    for (auto& tab : slots_)
        for (TShopSlot& slot : tab) slot.Affordable = money >= slot.Price;
    // A row is complete only when every part of each required type is bought. Every slot of the
    // row's blocked types then takes the same Blocked value.
    for (const TPrerequisite& row : kPrerequisites) {
        bool complete = true;
        for (const TElowaIslandItemType required : row.Required)
            if (required != eiNone && !AllOfTypeBought(required)) complete = false;
        for (auto& tab : slots_)
            for (TShopSlot& slot : tab)
                if (listed(slot.ItemType, row.Blocked)) slot.Blocked = !complete;
    }
    rebuildVisible();
}

void TShopItemList::SelectTab(int tab)
{
    currentTab_ = std::clamp(tab, 1, kShopTabCount);
    rebuildVisible();
}

void TShopItemList::rebuildVisible()
{
    visible_.clear();
    // Indexed by set number; being uint8_t, it always fits the 256 entries.
    std::array<bool, 256> setTaken{};
    for (const TShopSlot& slot : slots_[static_cast<std::size_t>(currentTab_ - 1)]) {
        // Locked slots stay listed and are drawn as locked; only missing and bought slots are
        // skipped.
        if (!slot.Exists || slot.Bought) continue;
        // Only the first unbought part of a set, in slot order, is listed. Buying Sakura part 1
        // lets part 2 take its place.
        if (slot.SetNumber != 0) {
            if (setTaken[slot.SetNumber]) continue;
            setTaken[slot.SetNumber] = true;
        }
        visible_.push_back(slot);
    }
    firstVisible_ = 1;
    // With five items, the first shown can go up to 4, and StepCount is 3. An empty list still
    // keeps the value at 1.
    largestFirst_ = std::max(VisibleCount() - 1, 1);
    updateSlotButtons();
    if (OnListChange) OnListChange(*this);
}

void TShopItemList::updateSlotButtons()
{
    if (!OnUpdateSlotButtons) return;
    // Reports each of the three buttons, numbered 1..3; a position past the list's end reports all
    // false.
    const int last = std::min(firstVisible_ + kShopVisibleSlots - 1, kShopSlotCount);
    for (int p = firstVisible_; p <= last; ++p) {
        const TShopSlot* item = VisibleItem(p);
        OnUpdateSlotButtons(*this, p - firstVisible_ + 1, item && item->Unlocked, item && item->Affordable,
                            item && item->Blocked);
    }
}

void TShopItemList::ScrollUp()
{
    firstVisible_ = std::max(firstVisible_ - 1, 1);
    updateSlotButtons();
}

void TShopItemList::ScrollDown()
{
    firstVisible_ = std::min(firstVisible_ + 1, largestFirst_);
    updateSlotButtons();
}

void TShopItemList::SetFirstVisible(int first)
{
    firstVisible_ = std::clamp(first, 1, largestFirst_);
    updateSlotButtons();
}

int TShopItemList::StepCount() const
{
    return std::max(VisibleCount() - 2, 0);
}

bool TShopItemList::IsBlocked(int k) const
{
    // k is the button 1..3, counted from the first item shown.
    const TShopSlot* item = VisibleItem(firstVisible_ + k - 1);
    return item && item->Blocked;
}

bool TShopItemList::Buy(int k)
{
    // The shown item is a copy, so its type and part are used to find the real grid slot.
    const TShopSlot* shown = VisibleItem(firstVisible_ + k - 1);
    if (!shown) return false;
    const TElowaIslandItemType type = shown->ItemType;
    const std::uint8_t part = shown->PartNumber;
    for (int tab = 1; tab <= kShopTabCount; ++tab)
        for (int s = 1; s <= kShopSlotCount; ++s) {
            TShopSlot& slot = slotAt(tab, s);
            // The first grid slot with the same type and part decides. If that slot may not be
            // bought, false is returned without searching further.
            if (!slot.Exists || slot.ItemType != type || slot.PartNumber != part) continue;
            if (!slot.Unlocked || slot.Bought || slot.Blocked || !slot.Affordable) return false;
            slot.Bought = true;
            const int price = slot.Price;
            // The price is read before the callback, and the rebuild after it returns the scroll
            // to the top.
            if (OnItemBought) OnItemBought(*this, type, part, price);
            rebuildVisible();
            return true;
        }
    return false;
}

void TShopItemList::Unlock(TElowaIslandItemType type)
{
    for (int tab = 1; tab <= kShopTabCount; ++tab)
        for (int s = 1; s <= kShopSlotCount; ++s) {
            TShopSlot& slot = slotAt(tab, s);
            // Slots that don't exist match eiNone. lastUnlockedTab_ ends at the highest tab
            // holding the type; for eiNone that is 4.
            if (slot.ItemType != type) continue;
            slot.Unlocked = true;
            lastUnlockedTab_ = tab;
        }
}

void TShopItemList::UnlockUpTo(int island, int level)
{
    // Island 2, level 3 unlocks every level of island 1 and levels 1..3 of island 2. Levels
    // without an item pass eiNone to Unlock.
    for (int i = 1; i <= std::min(island, kUnlockIslands); ++i)
        for (int l = 1; l <= (i < island ? kUnlockLevels : std::min(level, kUnlockLevels)); ++l)
            Unlock(UnlockedItemOf(i, l));
}

bool TShopItemList::AllOfTypeBought(TElowaIslandItemType type) const
{
    for (const auto& tab : slots_)
        for (const TShopSlot& slot : tab)
            if (slot.ItemType == type && !slot.Bought) return false;
    return true;
}

bool TShopItemList::AnyOfTypeBought(TElowaIslandItemType type) const
{
    for (const auto& tab : slots_)
        for (const TShopSlot& slot : tab)
            if (slot.ItemType == type && slot.Bought) return true;
    return false;
}

bool TShopItemList::AnyOfTypeUnlocked(TElowaIslandItemType type) const
{
    for (const auto& tab : slots_)
        for (const TShopSlot& slot : tab)
            if (slot.ItemType == type && slot.Unlocked) return true;
    return false;
}

bool TShopItemList::TabComplete(int tab) const
{
    for (const TShopSlot& slot : slots_[static_cast<std::size_t>(tab - 1)])
        if (slot.Exists && !slot.Bought) return false;
    return true;
}

int TShopItemList::DecorationPercent() const
{
    int bought = 0;
    for (const auto& tab : slots_)
        for (const TShopSlot& slot : tab)
            if (slot.Exists && slot.Bought) bought += slot.Weight;
    // Integer division rounds down: both Sakura parts (weight 8 of 160) give 5.
    return totalWeight_ > 0 ? bought * 100 / totalWeight_ : 0;
}

int TShopItemList::OpeningTab() const
{
    // Searches from the current tab to 4, then from 1. Current tab 3, with tabs 3 and 4 done and
    // tab 1 not, gives 1; 1 is also returned when every tab is done.
    for (int tab = currentTab_; tab <= kShopTabCount; ++tab)
        if (!TabComplete(tab)) return tab;
    for (int tab = 1; tab <= currentTab_; ++tab)
        if (!TabComplete(tab)) return tab;
    return 1;
}

std::array<std::uint8_t, kShopFlagBytes> TShopItemList::ExportFlags() const
{
    std::array<std::uint8_t, kShopFlagBytes> flags{};
    std::size_t i = 0;
    // Two bytes per grid slot, unlocked then bought, in tab-then-slot order (128 bytes). Missing
    // slots are included, so the layout stays fixed. Affordable and Blocked are not saved, since
    // Refresh recomputes them.
    for (const auto& tab : slots_)
        for (const TShopSlot& slot : tab) {
            flags[i++] = slot.Unlocked ? 1 : 0;
            flags[i++] = slot.Bought ? 1 : 0;
        }
    return flags;
}

void TShopItemList::ImportFlags(const std::array<std::uint8_t, kShopFlagBytes>& flags)
{
    std::size_t i = 0;
    for (auto& tab : slots_)
        for (TShopSlot& slot : tab) {
            // Any nonzero byte reads as true. The visible list is not rebuilt here.
            slot.Unlocked = flags[i++] != 0;
            slot.Bought = flags[i++] != 0;
        }
}

void TShopItemList::SetLastUnlockedTab(int tab)
{
    lastUnlockedTab_ = std::clamp(tab, 1, kShopTabCount);
}

// ---- Drawing ----

void TShopItemList::Draw()
{
    bool anyShown = false;
    const int last = std::min(firstVisible_ + kShopVisibleSlots - 1, kShopSlotCount);
    for (int p = firstVisible_; p <= last; ++p) {
        const TShopSlot* item = VisibleItem(p);
        if (!item) continue;
        anyShown = true;
        // Items are stacked SlotGap apart down from the first slot.
        drawItem(*item, FirstSlotLeft, FirstSlotTop + (p - firstVisible_) * SlotGap);
    }
    // The closing message shows only when the current tab lists nothing, meaning all of it is
    // bought.
    if (anyShown) return;
    text_.DrawText(FirstSlotLeft + 54, FirstSlotTop + 39, " Du hast alles gekauft,", 0.75f, -1, 120, 0, 0);
    text_.DrawText(FirstSlotLeft + 54, FirstSlotTop + 58, "was man hier kaufen kann!", 0.75f, -1, 120, 0, 0);
}

void TShopItemList::drawItem(const TShopSlot& item, int left, int top)
{
    const bool unlocked = item.Unlocked;
    // Mask tile 0 is for an unlocked item, tile 1 for a locked one.
    images_.DrawSmooth(Img("BuySlotIconMask"), left, top, 0, 0, 0, 1, 1, 255, 255, 255, 255, unlocked ? 0 : 1);
    // eiNone's icon value 0 is clamped to tile 0.
    const int icon = std::max(item.Icon - 1, 0);
    if (unlocked)
        images_.DrawSmooth(Img("BuySlotIcons"), left + kIconAtX, top + kIconAtY, 0, 0, 0, 1, 1, 255, 255, 255, 255, icon);
    else
        images_.DrawSmooth(Img("BuySlotIcons"), left + kIconAtX, top + kIconAtY, 0, 0, 0, 1, 1, 0, 0, 0, 150, icon);
    // Tiles 2 and 3 of the mask are drawn over the icon for every item.
    images_.DrawSmooth(Img("BuySlotIconMask"), left, top, 0, 0, 0, 1, 1, 255, 255, 255, 255, 2);
    images_.DrawSmooth(Img("BuySlotIconMask"), left, top, 0, 0, 0, 1, 1, 255, 255, 255, 255, 3);
    text_.DrawText(left + kNameAtX, top + kNameAtY, item.Name, 0.7f, -1, unlocked ? 255 : 100, 0, 0);
    // A locked item shows the locked label with a shadow copy, and no price or description.
    if (!unlocked) {
        text_.DrawText(left + 40, top + 73, "gesperrt", 0.7f, -1, 135, 0, 2);
        text_.DrawText(left + 38, top + 71, "gesperrt", 0.7f, -1, 220, 0, 0);
        return;
    }
    const std::string price = "$" + std::to_string(item.Price);
    text_.DrawText(left + 45, top + 74, price, 0.8f, -1, 150, 0, 2);
    text_.DrawText(left + 43, top + 72, price, 0.8f, -1, 255, 0, 0);
    // While blocked, the prerequisite's two lines replace the description.
    if (item.Blocked) {
        const TShopBlockText block = ShopBlockTextOf(item.ItemType);
        text_.DrawText(left + kDescAtX, top + kDescAtY, block.First, 0.6f, -1, 190, 0, 0);
        text_.DrawText(left + kDescAtX, top + kDescSecondAtY, block.Second, 0.6f, -1, 190, 0, 0);
    } else {
        text_.DrawText(left + kDescAtX, top + kDescAtY, item.Description, 0.6f, -1, 190, 0, 0);
    }
}
