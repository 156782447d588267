#include "LevelBot.h"

#include "BotPlayer.h"
#include "controller/GameOptionsClass.h"
#include "controller/MainForm.h"
#include "controller/NameListClass.h"
#include "controller/PlayerRecordClass.h"
#include "engine/GameRandom.h"
#include "engine/OmegaScreen.h"
#include "features/IncentiveManagerClass.h"
#include "platform/Clock.h"
#include "platform/InputCodes.h"
#include "platform/NullAudio.h"
#include "platform/RenderDevice.h"
#include "platform/SaveFiles.h"

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace {

// Game time is counted in frames; the wall clock only seeds what the game never replays.
class TStillClock final : public TClock {
public:
    std::int64_t Frequency() const override { return 33000; }
    std::int64_t Now() const override { return 1'000'000; }
};

constexpr const char* kPlayer = "BOT";
constexpr const char* kSaveFolderName = "Verdalune DE";
constexpr int kSettleFrames = 5000;
constexpr std::uint64_t kMenuSeed = 0x5EED;

void writeFile(const fs::path& path, const std::vector<std::uint8_t>& bytes)
{
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// A player who has seen every story, lesson, incentive and trophy, so nothing but the level
// itself asks for a click; the tools she has unlocked are set for each run.
TPlayerRecord botRecord()
{
    TPlayerRecord record = NewPlayerRecord();
    record.RelaxedMode = rmNo;
    record.TutorialEnabled = false;
    record.IslandLessonGiven = record.ShopLessonGiven = true;
    record.StorySeen.fill(true);
    record.TrophyEarned.fill(true);
    record.IslandVisited.fill(true);
    record.IslandUnlocked.fill(true);
    record.IslandAnnounced.fill(true);
    record.LessonsGiven.fill(true);
    for (auto* flags : {&record.IncentiveShown, &record.BonusPlayed, &record.PlantAnnounced})
        for (auto& island : *flags) island.fill(true);
    return record;
}

// The tools a player has unlocked when she comes to a level: those of every earlier level.
TToolKind toolsUnlockedBefore(int island, int level)
{
    TIncentiveManager incentives;
    for (int earlier = 1; earlier <= TIncentiveManager::kLevels; ++earlier)
        if (island > 1 || earlier < level) incentives.ApplyUnlock(1, earlier);
    return incentives.MaxUnlockedToolKind;
}

}  // namespace

std::optional<TBotStrategy> ParseBotStrategy(std::string_view name)
{
    if (name == "greedy") return TBotStrategy::Greedy;
    if (name == "casual") return TBotStrategy::Casual;
    if (name == "random") return TBotStrategy::Random;
    return std::nullopt;
}

const char* BotStrategyName(TBotStrategy strategy)
{
    switch (strategy) {
    case TBotStrategy::Greedy: return "greedy";
    case TBotStrategy::Casual: return "casual";
    case TBotStrategy::Random: return "random";
    }
    return "?";
}

const char* MedalName(TMedalKind medal)
{
    switch (medal) {
    case mdBronze: return "bronze";
    case mdSilver: return "silver";
    case mdGold: return "gold";
    case mdNone: break;
    }
    return "none";
}

struct TLevelBot::TRig {
    explicit TRig(const std::string& dataFolder)
    {
        static std::atomic<int> serial{0};
        saves = fs::temp_directory_path() /
                ("verdalune-bot-" + std::to_string(::getpid()) + "-" + std::to_string(serial++));
        fs::remove_all(saves);
        const fs::path folder = saves / kSaveFolderName;
        TNameSlots names{};
        names[0] = kPlayer;
        writeFile(folder / "Names.dat", EncodeNames(names));
        TOptionValues options;
        options.PlayerIndex = 1;
        options.FullScreen = false;
        writeFile(folder / "Options.dat", EncodeOptions(options));
        writeFile(folder / (std::string(kPlayer) + ".sav"), EncodePlayerRecord(botRecord()));

        // The menu the level is started from rolls the dice for its pictures; started on the
        // same dice, every game reaches it the same, so a seed plays one way only.
        RandomSeed(kMenuSeed);
        LooksRandomSeed(kMenuSeed);
        SetRandomClock([tick = kMenuSeed]() mutable { return tick++; });

        std::string program = dataFolder;
        if (program.empty() || program.back() != '/') program += '/';
        form = std::make_unique<TFormMain>(TFormMainContext{
            .Screen = screen,
            .Clock = clock,
            .Audio = audio,
            .SaveFiles = saveFiles,
            .Environment = [this](const std::string& name) -> std::optional<std::string> {
                if (name == "XDG_DATA_HOME") return saves.string();
                return std::nullopt;
            },
            .ProgramFolder = program,
            .ShowMessage = [this](const std::string& message) { messages.push_back(message); },
            .ErrorLog = &errors,
        });
        if (!form->FormCreate()) throw std::runtime_error("the game did not start: " + told());
        form->FormShow();
        if (!runUntil([&] {
                form->MouseDown(kMouseLeft, 10, 10);   // cuts each logo's hold short
                return form->Scene() == gsSplash && form->LoadingBar().LoadingFinished();
            }))
            throw std::runtime_error("the game never finished loading: " + told());
        form->MouseDown(kMouseLeft, 400, 300);
        if (!runUntil([&] { return form->Scene() == gsMenu && !form->SceneTransition().Active(); }))
            throw std::runtime_error("the game never reached its menu: " + told());
    }
    ~TRig()
    {
        form.reset();
        std::error_code ignored;
        fs::remove_all(saves, ignored);
    }

    template <typename Condition>
    bool runUntil(Condition condition, int limit = kSettleFrames)
    {
        for (int frame = 0; frame < limit; ++frame) {
            if (condition()) return true;
            form->OmegaTimer1Timer();
        }
        return condition();
    }
    std::string told() const
    {
        std::string what = messages.empty() ? std::string() : messages.back();
        if (!errors.str().empty()) what += (what.empty() ? "" : "; ") + errors.str();
        return what.empty() ? "nothing said" : what;
    }
    void clickAt(int x, int y)
    {
        form->MouseMove(x, y);
        form->MouseDown(kMouseLeft, x, y);
        form->MouseUp(kMouseLeft, x, y);
    }

    fs::path saves;
    bool used = false;   // a level has been started on this game
    // The picture goes onto a small corner of a surface: every drawing call runs as in the
    // game while the software rasteriser fills only a few pixels.
    std::unique_ptr<TRenderDevice> device = TRenderDevice::CreateHeadless(32, 24);
    TOmegaScreen screen{*device};
    TStillClock clock;
    TNullAudio audio;
    TDiskSaveFiles saveFiles;
    std::vector<std::string> messages;
    std::ostringstream errors;
    std::unique_ptr<TFormMain> form;
};

TLevelBot::TLevelBot(const std::string& dataFolder) : dataFolder_(dataFolder), rig_(std::make_unique<TRig>(dataFolder))
{
}

TLevelBot::~TLevelBot() = default;

TFormMain& TLevelBot::Form()
{
    return *rig_->form;
}

std::string TLevelBot::start(const TBotRun& run)
{
    // A level started straight from the last one's closing scene drops its crates while that
    // scene still shows, so its play begins frames earlier than from the menu; a seed must
    // play one way only, so each run has a freshly started game.
    if (rig_->used) rig_ = std::make_unique<TRig>(dataFolder_);
    rig_->used = true;
    TRig& rig = *rig_;
    TFormMain& form = *rig.form;
    rig.messages.clear();
    rig.errors.str("");

    // The same seed deals the same level and sends the same pests.
    const std::uint64_t seed = run.Seed * 1'000'003ull + static_cast<std::uint64_t>(run.Island * 100 + run.Level);
    RandomSeed(seed);
    LooksRandomSeed(seed);
    SetRandomClock([tick = seed]() mutable { return tick++; });

    TLevelHelperObjects& tools = form.HelperObjects();
    TIncentiveManager::TShownFlags shown{};
    for (auto& island : shown) island.fill(true);
    tools.Incentives.Load(shown, toolsUnlockedBefore(run.Island, run.Level));
    tools.Key.SetCount(run.Tools);
    tools.Broom.SetCount(run.Tools);
    tools.Aerosol.SetCount(run.Tools);

    const auto fail = [&](const std::string& what) { return what + " (" + rig.told() + ")"; };
    if (!form.StartLevel(run.Island, run.Level)) return fail("the level did not start");
    if (!rig.runUntil([&] { return form.Scene() == gsObjectiveInfo && !form.SceneTransition().IsCovering(); }))
        return fail("no objective panel");
    rig.clickAt(400, 300);   // the panel goes at once
    if (!rig.runUntil([&] {
            return form.Scene() == gsMainGame && !form.SceneTransition().Active() &&
                   !form.Level().Board.Filler.Active() && form.Level().Board.AtRest();
        }))
        return fail("play never began");
    // Play starts from fresh dice, whatever the intro rolled.
    RandomSeed(seed ^ 0x5DEECE66Dull);
    LooksRandomSeed(seed ^ 0x5DEECE66Dull);
    SetRandomClock([tick = seed << 8]() mutable { return tick++; });
    return {};
}

bool TLevelBot::StartAtRest(const TBotRun& run)
{
    return start(run).empty();
}

TBotResult TLevelBot::Play(const TBotRun& run)
{
    TBotResult result;
    result.Run = run;
    if (std::string failure = start(run); !failure.empty()) {
        result.Failure = failure;
        return result;
    }
    TRig& rig = *rig_;
    TFormMain& form = *rig.form;
    const auto fail = [&](const std::string& what) {
        result.Failure = what + " (" + rig.told() + ")";
        return result;
    };
    result.LevelTime = form.LevelRecord().Time;

    TBotPlayer player(form, run.Strategy, run.Seed);
    // Counted where the game finds the board stuck; the count outlives this run's hook.
    auto forced = std::make_shared<int>(0);
    TMovePipeline& pipeline = form.Level().Board.Pipeline;
    pipeline.OnNoMoreMovesFound = [forced, noMoves = pipeline.OnNoMoreMovesFound] {
        ++*forced;
        if (noMoves) noMoves();
    };
    // Well past the clock: a level that neither ends in a win nor runs out of time is stuck.
    const int limit = (result.LevelTime + 120) * 1000 / FrameTime;
    bool ended = false;
    for (int frame = 0; frame < limit && !ended; ++frame) {
        form.OmegaTimer1Timer();
        if (!rig.errors.str().empty()) return fail("a fault was caught");
        const TGameSceneValues scene = form.Scene();
        if (scene == gsRoundClear || scene == gsTimeUp) {
            ended = true;
        } else if (scene == gsMainGame && !form.State().RoundOver) {
            ++result.PlayFrames;
            player.Frame();
        }
    }
    if (!ended) return fail("the level never ended, now on " + std::string(SceneName(form.Scene())));

    result.Won = form.Scene() == gsRoundClear;
    result.Seconds = result.Won ? form.Level().Stats.PlayingTime : result.LevelTime;
    result.Medal = result.Won ? form.Level().Medal.MedalKind : mdNone;
    result.Score = form.State().LevelScore;
    result.Moves = player.MovesMade;
    result.Shuffles = player.Shuffles;
    result.ForcedShuffles = *forced;
    if (!result.Won && form.LevelRecord().Objective == goClearTiles)
        for (int y = 1; y <= kBoardSize; ++y)
            for (int x = 1; x <= kBoardSize; ++x)
                if (form.Level().Frames.FrameState({x, y}) != 0) {
                    if (!result.FramesLeft.empty()) result.FramesLeft += ' ';
                    result.FramesLeft += std::to_string(x);
                    result.FramesLeft += '.';
                    result.FramesLeft += std::to_string(y);
                }
    result.ToolUses = player.ToolUses;
    return result;
}
