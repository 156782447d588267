// The effect player on a fake backend: voices, restarts, volume and the voice table's size.
#include "FakeAudio.h"
#include "TempFolder.h"
#include "audio/PlaySound.h"
#include "audio/SFXPlayerClass.h"
#include "audio/SoundTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Built once, before any test runs: one name per sound table row, in table order.
const std::vector<std::string> kEffectNames = [] {
    std::vector<std::string> names;
    for (const TSoundRow& row : kSoundTable) names.emplace_back(row.Name);
    return names;
}();

std::vector<std::string> oggFiles(const std::vector<std::string>& names)
{
    std::vector<std::string> files;
    for (const std::string& name : names) files.push_back(name + ".ogg");
    return files;
}

// audio is declared first, so it is built before player takes a reference to it. It is also
// destroyed after player, so the player's frees still reach the fake backend.
class SFXPlayer : public ::testing::Test {
protected:
    // By default the folder holds one .ogg file per effect; a subclass can pass another list.
    // Path() ends in a slash, so the player can append file names.
    explicit SFXPlayer(std::vector<std::string> files = oggFiles(kEffectNames))
        : folder(files), player(audio)
    {
        player.Path = folder.Path();
    }

    // Scans slots in ascending order, so the first and last entries bound the effect's voices.
    std::vector<int> slotsOf(const std::string& name) const
    {
        std::vector<int> slots;
        for (int slot = 0; slot < player.SlotsUsed(); ++slot) {
            if (player.SlotName(slot) == name) slots.push_back(slot);
        }
        return slots;
    }

    TFakeAudio audio;
    TTempFolder folder;
    TSFXPlayer player;
};

TEST_F(SFXPlayer, LoadsEveryEffectWithFiveConsecutiveVoicesForThePolyphonicOnes)
{
    player.LoadAll();
    // 71 is every effect's voices together: one each, or five for the polyphonic ones.
    EXPECT_EQ(player.SlotsUsed(), 71);
    for (const std::string& name : kEffectNames) {
        const std::vector<int> slots = slotsOf(name);
        const bool polyphonic = TSFXPlayer::IsPolyphonic(name);
        ASSERT_EQ(slots.size(), polyphonic ? 5u : 1u) << name;
        // The voices must be adjacent: for example, five voices starting at slot 10 end at slot
        // 14.
        EXPECT_EQ(slots.back() - slots.front(), int(slots.size()) - 1) << name;
        for (const int slot : slots) EXPECT_EQ(audio.sounds.at(player.SlotSound(slot)).volume, 70) << name;
    }
}

TEST_F(SFXPlayer, SixQuickBouncesPlayOnFiveVoicesAndTheSixthRestartsTheFirst)
{
    player.LoadAll();
    const std::vector<int> voices = slotsOf("FruitBounce1");
    // No voice is stopped between plays. The first five plays each take a new voice in order, and
    // the sixth restarts voices[0], which has then started twice.
    for (int i = 0; i < 6; ++i) player.Play("FruitBounce1");

    ASSERT_EQ(audio.started.size(), 6u);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(audio.started[i], player.SlotSound(voices[i]));
    EXPECT_EQ(audio.started[5], player.SlotSound(voices[0]));
    EXPECT_EQ(audio.sounds.at(player.SlotSound(voices[0])).starts, 2);

    // A voice that has finished is the first one taken again.
    audio.Stop(player.SlotSound(voices[2]));
    player.Play("FruitBounce1");
    EXPECT_EQ(audio.started.back(), player.SlotSound(voices[2]));
}

TEST_F(SFXPlayer, ASingleVoiceEffectRestartsItsOneVoice)
{
    player.LoadAll();
    player.Play("Click");
    player.Play("Click");
    ASSERT_EQ(audio.started.size(), 2u);
    EXPECT_EQ(audio.started[0], audio.started[1]);
    EXPECT_EQ(audio.sounds.at(audio.started[0]).starts, 2);
}

TEST_F(SFXPlayer, AClimbingEffectPlaysItsStepInAnotherTakeEachTimeAndEveryOtherPlaysAsBefore)
{
    player.LoadAll();
    // Looks up the FruitMatch row. The two asserts make sure it has more than two pitch steps and
    // more than one take, so the cases below can tell steps and takes apart.
    const TSoundRow& match = kSoundTable[static_cast<std::size_t>(SoundRowIndex(Sfx("FruitMatch")))];
    ASSERT_GT(match.PitchSteps, 2);
    ASSERT_GT(match.Takes, 1);
    for (const int slot : slotsOf("FruitMatch")) EXPECT_EQ(audio.sounds.at(player.SlotSound(slot)).variants, match.Variants());
    EXPECT_EQ(audio.sounds.at(player.SlotSound(slotsOf("Click").front())).variants, 1);

    struct Case {
        int asked;
        int step;
    };
    // Each pair is the step asked and the step expected. A step past the top settles on PitchSteps
    // - 1, and a negative one on 0. The variant number holds step * Takes + take. For example,
    // with 3 takes, variant 7 is step 2, take 1.
    const Case cases[] = {{0, 0}, {0, 0}, {1, 1}, {2, 2}, {match.PitchSteps + 4, match.PitchSteps - 1}, {-2, 0}};
    std::vector<int> takes;
    for (const Case& c : cases) {
        player.Play("FruitMatch", c.asked);
        EXPECT_EQ(audio.startedVariants.back() / match.Takes, c.step) << c.asked;
        takes.push_back(audio.startedVariants.back() % match.Takes);
        // Stopping each started voice means every case begins with idle voices, so only the take
        // choice differs.
        audio.Stop(audio.started.back());
    }
    // Two plays in a row never sound the same take.
    for (std::size_t i = 1; i < takes.size(); ++i) EXPECT_NE(takes[i], takes[i - 1]);

    // A pitch step given to an effect with a single variant still plays variant 0.
    player.Play("Click", 5);
    EXPECT_EQ(audio.startedVariants.back(), 0);
}

TEST_F(SFXPlayer, UnknownNamesPlayNothingAndNamesAreCaseSensitive)
{
    player.LoadAll();
    // Lowercase, a file extension, an empty name and a name missing from the table must each match
    // no slot.
    for (const char* name : {"click", "Click.ogg", "", "Applause"}) player.Play(name);
    EXPECT_TRUE(audio.started.empty());
}

TEST_F(SFXPlayer, VolumeIsClampedAndAppliedAtOnceToEveryVoice)
{
    player.LoadAll();
    struct Case {
        int asked;
        int stored;
    };
    // 150 is stored as 100, -5 as 0, and 42 as it is. Every loaded sound must carry the new volume
    // at once.
    for (const Case c : {Case{150, 100}, Case{-5, 0}, Case{42, 42}}) {
        player.SetVolume(c.asked);
        EXPECT_EQ(player.Volume(), c.stored);
        for (const auto& [handle, sound] : audio.sounds) EXPECT_EQ(sound.volume, c.stored) << c.asked;
    }
}

TEST_F(SFXPlayer, StopAllStopsEveryVoiceAndDestructionFreesThem)
{
    {
        // A local player in an inner scope runs its destructor before the checks after the block.
        // The fixture's player never loads, so every sound in audio belongs to this one.
        TSFXPlayer local(audio);
        local.Path = folder.Path();
        local.LoadAll();
        for (int i = 0; i < 3; ++i) local.Play("FruitMatch");
        local.Play("Hammer");
        local.StopAll();
        for (const auto& [handle, sound] : audio.sounds) EXPECT_FALSE(sound.playing);
    }
    EXPECT_TRUE(audio.sounds.empty());
    // One free per loaded voice, which is the same 71 as the slot count.
    EXPECT_EQ(audio.frees, 71);
}

TEST_F(SFXPlayer, AFileThatDoesNotOpenTakesNoSlotAndPlaysNothing)
{
    // Click has one voice and FruitMatch has five, so 71 - 1 - 5 slots remain, and no slot is left
    // without a name.
    audio.unopenable = {"Click.ogg", "FruitMatch.ogg"};
    player.LoadAll();
    EXPECT_EQ(player.SlotsUsed(), 71 - 1 - 5);
    EXPECT_TRUE(slotsOf("Click").empty());
    for (int slot = 0; slot < player.SlotsUsed(); ++slot) EXPECT_FALSE(player.SlotName(slot).empty());
    player.Play("Click");
    EXPECT_TRUE(audio.started.empty());
}

class SFXPlayerCrowdedFolder : public SFXPlayer {
protected:
    // Four extra effects, two of them with names that get five voices elsewhere: 71 + 4 > 73.
    SFXPlayerCrowdedFolder()
        : SFXPlayer([] {
              std::vector<std::string> files = oggFiles(kEffectNames);
              // Notes.txt is not an .ogg file, and no slot may take its name with or without the
              // extension.
              for (const char* extra : {"Extra1.ogg", "Extra2.ogg", "Extra3.ogg", "Extra4.ogg", "Notes.txt"}) {
                  files.push_back(extra);
              }
              return files;
          }())
    {
    }
};

TEST_F(SFXPlayerCrowdedFolder, NeverStoresMoreThanTheTableHoldsNorKeepsUnstoredVoicesOpen)
{
    player.LoadAll();
    // The table tops out at SlotCount. The fake backend holds just as many sounds, so voices that
    // found no slot were freed.
    EXPECT_EQ(player.SlotsUsed(), TSFXPlayer::SlotCount);
    EXPECT_EQ(audio.sounds.size(), std::size_t(TSFXPlayer::SlotCount));
    EXPECT_TRUE(slotsOf("Notes").empty());
    EXPECT_TRUE(slotsOf("Notes.txt").empty());
}

// A default TPlaySound does nothing. One built on a player plays through it. A one-argument
// callable receives the name, and a two-argument one also receives the pitch step, which is 0 when
// none is passed.
TEST(PlaySound, PlaysByNameOnThePlayerAndADefaultOnePlaysNothing)
{
    TFakeAudio audio;
    TTempFolder folder({"Click.ogg"});
    TSFXPlayer player(audio);
    player.Path = folder.Path();
    player.LoadAll();

    TPlaySound silent;
    silent(Sfx("Click"));
    EXPECT_TRUE(audio.started.empty());

    const TPlaySound playSound(player);
    playSound(Sfx("Click"));
    EXPECT_EQ(audio.started.size(), 1u);

    std::vector<std::string> heard;
    const TPlaySound recording([&heard](const std::string& name) { heard.push_back(name); });
    recording(Sfx("Combo"));
    EXPECT_EQ(heard, std::vector<std::string>{"Combo"});

    std::vector<int> steps;
    const TPlaySound climbing([&steps](const std::string&, int pitchStep) { steps.push_back(pitchStep); });
    climbing(Sfx("FruitMatch"), 3);
    climbing(Sfx("Click"));
    EXPECT_EQ(steps, (std::vector<int>{3, 0}));
}

}  // namespace
