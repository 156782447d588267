// The shop of the heroine's island: its catalogue of decorations on four tabs, which of them
// the player may buy, has bought or must wait for, and the list the shop window shows three
// at a time.
#pragma once

#include "ElowaIslandItems.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class TOmegaImageList;
class TGlobalGameText;

constexpr int kShopTabCount = 4;
constexpr int kShopSlotCount = 16;
constexpr int kShopFlagBytes = kShopTabCount * kShopSlotCount * 2;
constexpr int kShopVisibleSlots = 3;

struct TShopSlot {
    bool Exists = false;
    TElowaIslandItemType ItemType = eiNone;
    std::string Name;
    std::string Description;
    int Price = 0;
    std::uint8_t Icon = 0;         // tile of "BuySlotIcons" plus one
    bool Unlocked = false;
    bool Affordable = false;
    bool Bought = false;
    bool Blocked = false;
    std::uint8_t SetNumber = 0;    // 0 for a single item
    std::uint8_t PartNumber = 0;   // the part within its set, 0 for a single item
    std::uint8_t Weight = 0;       // share of the island's decoration
};

// The two description lines shown instead while an item waits for another; empty for an
// item type that never waits.
struct TShopBlockText {
    const char* First = "";
    const char* Second = "";
};
TShopBlockText ShopBlockTextOf(TElowaIslandItemType type);

class TShopItemList {
public:
    TShopItemList(TOmegaImageList& images, TGlobalGameText& globGameText);

    int FirstSlotLeft = 250;
    int FirstSlotTop = 154;
    int SlotGap = 98;

    std::function<void(TShopItemList& sender, int slotIdx, bool buyAvail, bool buyEnabled, bool buyPending)>
        OnUpdateSlotButtons;
    std::function<void(TShopItemList& sender, TElowaIslandItemType itemType, std::uint8_t groupIdx, int itemPrice)>
        OnItemBought;
    std::function<void(TShopItemList& sender)> OnListChange;

    // Affordable and blocked flags against the money, then the list is rebuilt.
    void Refresh(int money);
    void SelectTab(int tab);
    void ScrollUp();
    void ScrollDown();
    // Clamped to the list's range: a drag on a list too short to scroll changes nothing.
    void SetFirstVisible(int first);
    int StepCount() const;
    bool IsBlocked(int k) const;
    // Buys the item beside buy button k (1..3). False, with nothing changed, when there is no
    // item there or it may not be bought now (locked, bought, blocked, or too dear).
    bool Buy(int k);
    // Every slot of the type becomes unlocked, the undefined ones too for eiNone.
    void Unlock(TElowaIslandItemType type);
    // A completed level: the items of every level up to it, islands before it whole.
    void UnlockUpTo(int island, int level);

    bool AllOfTypeBought(TElowaIslandItemType type) const;
    bool AnyOfTypeBought(TElowaIslandItemType type) const;
    bool AnyOfTypeUnlocked(TElowaIslandItemType type) const;
    bool TabComplete(int tab) const;
    int DecorationPercent() const;
    // The tab the shop opens on: the first incomplete one from the current tab on, wrapping.
    int OpeningTab() const;

    std::array<std::uint8_t, kShopFlagBytes> ExportFlags() const;
    void ImportFlags(const std::array<std::uint8_t, kShopFlagBytes>& flags);
    int LastUnlockedTab() const { return lastUnlockedTab_; }
    void SetLastUnlockedTab(int tab);

    void Draw();

    int CurrentTab() const { return currentTab_; }
    int FirstVisible() const { return firstVisible_; }
    int LargestFirst() const { return largestFirst_; }
    int VisibleCount() const { return static_cast<int>(visible_.size()); }
    // Position 1..VisibleCount(); nullptr outside.
    const TShopSlot* VisibleItem(int position) const;
    const TShopSlot& Slot(int tab, int slot) const;
    int TotalWeight() const { return totalWeight_; }

private:
    TShopSlot& slotAt(int tab, int slot);
    void rebuildVisible();
    void updateSlotButtons();
    void drawItem(const TShopSlot& item, int left, int top);

    TOmegaImageList& images_;
    TGlobalGameText& text_;
    std::array<std::array<TShopSlot, kShopSlotCount>, kShopTabCount> slots_{};
    std::vector<TShopSlot> visible_;
    int totalWeight_ = 0;
    int currentTab_ = 1;
    int firstVisible_ = 1;
    int largestFirst_ = 1;
    int lastUnlockedTab_ = 1;
};
