// What a level's scoring tells the trophy manager and asks of it. The manager counts and
// announces trophies; a level without trophies (the sandbox) uses the idle stand-in.
#pragma once

class TLevelTrophies {
public:
    virtual ~TLevelTrophies() = default;
    // The running score changed; the score trophies are checked against it.
    virtual void CheckScore(int score) = 0;
    virtual void CountFruit() = 0;    // a fruit landed
    virtual void CountTile() = 0;     // a locker frame was cleared
    virtual void CountFlower() = 0;   // a flower was planted in its root
    virtual void CountSpider(bool inSpiderHunt) = 0;
    virtual void CountWorm() = 0;     // a worm was hit
    // A trophy announcement is on screen: a round clear must wait for it.
    virtual bool AnnouncementShowing() const = 0;
    // The objective was reached during the announcement; the round clear runs when it ends.
    virtual void RoundClearWaits() = 0;
};

// Counts nothing and never announces.
class TIdleLevelTrophies final : public TLevelTrophies {
public:
    void CheckScore(int) override {}
    void CountFruit() override {}
    void CountTile() override {}
    void CountFlower() override {}
    void CountSpider(bool) override {}
    void CountWorm() override {}
    bool AnnouncementShowing() const override { return false; }
    void RoundClearWaits() override {}
};
