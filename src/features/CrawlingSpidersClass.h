// Spiders that drop onto the board in waves, walk from tile to tile and spin webs over
// lockers and fruits; in a spider hunt they keep coming and every hit counts.
#pragma once

#include "audio/PlaySound.h"
#include "board/GeneralDataClass.h"
#include "engine/AnimDataClass.h"
#include "engine/OmegaImageList.h"

#include <array>
#include <functional>

class TCrawlingSpiders {
public:
    static constexpr int kRecords = 20;
    enum class TState { Free, Walking, Pausing, Anchoring, Spinning, DroppingIn, Leaving, WalkingOff, Hit, Tumbling };

    explicit TCrawlingSpiders(TOmegaImageList& images);

    bool Visible = true;
    int OneWebEveryProb = 15;   // 0 or below: never a web
    int MoveStep = 2;
    int OneStoppingEveryProb = 6;
    int StoppingTime = 400;
    int MakeWebTime = 5000;
    int FallingMoveStep = 13;
    int WalkAwayMoveStep = 10;
    int VertGroundYPos = 565;
    int DisappearHorzXPos = 800;
    int DisappearVertYPos = 600;
    int MinKeepAddingInterval = 4000;
    int MaxKeepAddingInterval = 6000;
    int SpiderWidth = 72;    // the tile size of "SpiderWalking" once loaded
    int SpiderHeight = 66;
    int SpiderAdjustX = -11;
    int SpiderAdjustY = -22;
    int SpiderRollAdjX = 4;
    int SpiderRollAdjY = -3;
    int ShadowAlpha = 60;
    int ShadowAdjustX = 5;
    int ShadowAdjustY = 2;
    int MaxSpidersOnBoard = 2;   // more than the records count as all of them
    int MaxWebs = 3;
    int FruitsInterval = 60;     // 0: no waves
    int DustEffectAfterHitRange = 150;
    int BoardLeft = kBoardLeft;
    int BoardTop = kBoardTop;
    TPlaySound PlaySound;

    std::function<void(TCrawlingSpiders& sender, TPoint tilePos)> OnPutWeb;
    std::function<void(TCrawlingSpiders& sender)> OnFruitsIntervalReached;
    std::function<void(TCrawlingSpiders& sender, TPoint tilePos, bool& tilePossibleToWeb)> OnTilePossibleToWebQuestion;
    std::function<void(TCrawlingSpiders& sender, TPoint& topTilePos)> OnTopBoardPosRequest;
    std::function<void(TCrawlingSpiders& sender)> OnOneSpiderHit;
    std::function<void(TCrawlingSpiders& sender, TPoint pos)> OnFallingPosUpdate;
    std::function<void(TCrawlingSpiders& sender, bool& canAddSpider)> OnCanAddSpiderForHunt;
    // The webs on the board now: each hunt tick lets the hunt make up for webs swept away.
    std::function<void(TCrawlingSpiders& sender, int& websOnBoard)> OnWebsOnBoardQuestion;

    void Reset();
    void CountLandedFruit();
    void StartWave(int websOnBoard);
    void StartHunt(int websOnBoard);
    void StopHunt() { hunt_ = false; }
    void TakeBoardCopy(const TBoardData& board) { board_ = board; }
    void HitOnGroupedTiles(const TSimpleObjectArray& mask);
    // The board's tile activity: a blank or dropping slot (4) hits the spider on it.
    void HitOnBlankTiles(const TTileStateGrid& states);
    void HitInRect(const TRect& rect);
    void Leave();
    int SpidersPresent() const;
    // Spiders that can be hit: walking, pausing, anchoring or spinning.
    int SpidersOnBoard() const;
    void Frame();
    void LoadSizes();

    bool Hunting() const { return hunt_; }
    int WebsAllowed() const { return websAllowed_; }
    int WebsMade() const { return websMade_; }
    int StillToAdd() const { return toAdd_; }
    TState StateOf(int index) const { return spiders_[static_cast<std::size_t>(index)].State; }
    TPoint TileOf(int index) const { return spiders_[static_cast<std::size_t>(index)].Tile; }
    TPoint PosOf(int index) const
    {
        const TSpider& s = spiders_[static_cast<std::size_t>(index)];
        return TPoint{s.X, s.Y};
    }

private:
    struct TSpider {
        TState State = TState::Free;
        TPoint Tile, Target;
        int X = 0, Y = 0, TargetX = 0, TargetY = 0;
        int Roll = 0;
        int WebTime = 0, PauseTime = 0;
        int HitX = 0, HitY = 0;
        TAnimData Walking, Spinning, Anchoring, Hitting;
    };
    static bool onBoard(TState state);
    int maxSpiders() const;
    TPoint spot(TPoint tile) const;
    bool addSpider();
    void huntTick();
    void hit(TSpider& spider);
    void arrive(int index);
    void chooseNext(TSpider& spider);
    bool walkable(TPoint tile) const;
    bool otherWebbing(int index, TPoint tile) const;
    void update(int index);
    void draw(TSpider& spider);

    TOmegaImageList& images_;
    std::array<TSpider, kRecords> spiders_{};
    int fruitCounter_ = 0;
    int websAllowed_ = 0;
    int websMade_ = 0;
    int toAdd_ = 0;
    int addTimer_ = 0;
    int addInterval_ = 0;
    bool hunt_ = false;
    int huntTimer_ = 0;
    int huntInterval_ = 0;
    TBoardData board_;
};
