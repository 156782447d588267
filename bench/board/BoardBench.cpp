// Frame cost of a busy board: moves and cascades keep running through stand-in effects, once
// drawn to the headless renderer with stand-in images and once as board logic alone; and the
// cost of the hint search, the stuck-board test and the shuffle on the hardest board, full and
// without a move.
#include "board/GameBoardClass.h"
#include "engine/GameRandom.h"
#include "engine/OmegaImageList.h"
#include "engine/OmegaScreen.h"
#include "platform/InputCodes.h"
#include "platform/RenderDevice.h"
#include "support/PipelineDriver.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <random>

namespace {

TPixels solid(int width, int height, std::uint8_t shade)
{
    TPixels pixels;
    pixels.Width = width;
    pixels.Height = height;
    pixels.Rgba.assign(static_cast<std::size_t>(width) * height * 4, shade);
    return pixels;
}

void addBoardImages(TOmegaImageList& images)
{
    struct TImage {
        const char* name;
        int frames, width, height;
    };
    const TImage kImages[] = {
        {"Lockers", 9, 58, 52},         {"SpecialLockerMark", 6, 46, 46}, {"FruitsInside", 6, 46, 46},
        {"FruitsEaten", 6, 46, 46},     {"UniFruitInside", 6, 46, 46},     {"Hammer", 1, 46, 46},
        {"FlowersInside", 6, 46, 46},   {"FruitBlastersInside", 6, 46, 46}, {"SmallToolIcons", 3, 46, 46},
        {"FruitBomb", 6, 42, 39},       {"Web", 6, 45, 45},                {"TileSelection", 2, 46, 46},
    };
    for (const TImage& image : kImages)
        images.Add(image.name, solid(image.width * image.frames, image.height, 200), image.width, image.height);
    images.Add("WormEating", solid(46, 46 * 8, 90), 46, 46);
}

// A level with a few holes and webs, dealt anew whenever no move is left.
class TBusyBoard {
public:
    explicit TBusyBoard(TOmegaImageList& images)
        : board_(images), driver_(board_)
    {
        RandomSeed(11);
        SetRandomClock([this] { return ++deals_; });
        FruitKindCount = 5;
        board_.Left = kBoardLeft;
        board_.Top = kBoardTop;
        driver_.SetEffectDelay(1, 20);
        for (TTileObject& tile : level_.Tiles) {
            tile.Kind = roll(12) == 0 ? okUnused : (roll(2) == 0 ? okFruit : okLocker);
            tile.LockerStyle = static_cast<std::uint8_t>(roll(3) + 1);
            tile.Web = roll(20) == 0 ? 1 : 0;
        }
        board_.ResetForLevel();
        deal();
    }
    ~TBusyBoard() { SetRandomClock(nullptr); }

    void Frame() { driver_.Frame(); }
    // Share of tiles that are opening, grouped, falling or swapping right now.
    double BusyShare() const
    {
        int busy = 0;
        for (const std::uint8_t s : board_.TileState()) busy += IsAtRest(s) ? 0 : 1;
        return busy / 100.0;
    }

    // The player's move: the hint's pair, or else a special; a stuck board is shuffled by the
    // stand-in controller.
    void Move() { driver_.PlayMove(); }

private:
    int roll(int n) { return std::uniform_int_distribution<int>(0, n - 1)(dice_); }
    void deal()
    {
        board_.LoadBoard(level_);
        board_.RandomizeContents();
        board_.LockerCheck();
        board_.FruitGroupCheck();
    }

    std::mt19937 dice_{3};
    std::uint64_t deals_ = 0;
    TBoardData level_;
    TGameBoard board_;
    TPipelineDriver driver_;
};

void runBusyBoard(benchmark::State& state, bool drawn)
{
    auto device = TRenderDevice::CreateHeadless(800, 600);
    TOmegaScreen screen(*device);
    TOmegaImageList images(screen);
    if (drawn) addBoardImages(images);
    TBusyBoard busy(images);
    int frame = 0;
    double busyShare = 0;
    int samples = 0;
    for (auto _ : state) {
        if (++frame % 5 == 0) {
            state.PauseTiming();
            busyShare += busy.BusyShare();
            ++samples;
            busy.Move();
            state.ResumeTiming();
        }
        if (drawn) {
            screen.Clear(0, 0, 0, 255);
            screen.BeginScene();
        }
        busy.Frame();
        if (drawn) screen.EndScene();
    }
    state.counters["busy tiles"] = samples ? busyShare / samples : 0;
    state.counters["frames/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_BusyBoardDrawn(benchmark::State& state)
{
    runBusyBoard(state, true);
}
void BM_BusyBoardLogicOnly(benchmark::State& state)
{
    runBusyBoard(state, false);
}
BENCHMARK(BM_BusyBoardDrawn)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BusyBoardLogicOnly)->Unit(benchmark::kMicrosecond);

// The worst board for the searches: each of the 100 tiles and each of its neighbours has to be
// tried, and none makes a group.
template <typename TRun>
void onWorstBoard(benchmark::State& state, TRun run)
{
    auto device = TRenderDevice::CreateHeadless(800, 600);
    TOmegaScreen screen(*device);
    TOmegaImageList images(screen);
    FruitKindCount = 5;
    RandomSeed(3);
    TGameBoard board(images);
    board.LoadBoard(BoardWithoutMove(state.range(0) == 0 ? okLocker : okFruit));
    for (auto _ : state) run(board);
    state.SetLabel(state.range(0) == 0 ? "lockers" : "fruits");
}

void BM_FindHintNoMove(benchmark::State& state)
{
    onWorstBoard(state, [](TGameBoard& board) {
        TPoint a, b;
        benchmark::DoNotOptimize(board.FindHint(a, b));
    });
}
void BM_AnyMoveLeftNoMove(benchmark::State& state)
{
    onWorstBoard(state, [](TGameBoard& board) { benchmark::DoNotOptimize(board.AnyMoveLeft()); });
}
void BM_Shuffle(benchmark::State& state)
{
    SetRandomClock([] { return std::uint64_t{5}; });
    onWorstBoard(state, [](TGameBoard& board) {
        TBoardData shuffled;
        board.Shuffle(shuffled);
        benchmark::DoNotOptimize(shuffled);
    });
    SetRandomClock(nullptr);
}
BENCHMARK(BM_FindHintNoMove)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AnyMoveLeftNoMove)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Shuffle)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
