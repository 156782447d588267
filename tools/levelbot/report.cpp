// levelbot_report RUNS.csv OUT_PREFIX: the difficulty report from the bot's runs (levelbot's
// CSV): OUT_PREFIX.csv and OUT_PREFIX.md with one row per level and the goals each meets, and
// OUT_PREFIX.png, the difficulty along the levels.
//
// Difficulty of a level: the median share of its clock the runs used, a lost run counting as
// kLostShare (past the clock). The curve is smooth within an island when no level is harder
// than the one after it by more than kSmoothStep. It rises along an island when each level
// lies within kCurveSlack of its target: from kCurveFirst at the island's first level to
// kCurveLast at the one before its boss; the boss, the island's last level, aims at kCurveBoss.
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Reads levelbot's CSV, groups its runs by level, derives each level's figures and goal flags, and
// writes a table, a markdown report and a plot. main gathers runs into a map keyed by the level
// text; csvLine's zero-padded level numbers make the map's text order the same as
// island-then-level order. derive must run before writeTables and writePlot, which read the
// derived fields. derive's smoothness check and curve rely on each island's rows being next to
// each other in level order. Runs that carry a failure text are counted and left out.
constexpr double kLostShare = 1.25;
// A level at 0.70 followed by one at 0.50 drops by 0.20, more than 0.15, so the first is marked
// not smooth; a rise never breaks smoothness.
constexpr double kSmoothStep = 0.15;
// kWinGoal is tested against the win rate; the band from kShareLeast to kShareMost, both ends
// included, is tested against the median difficulty.
constexpr double kWinGoal = 0.95, kShareLeast = 0.35, kShareMost = 0.80;
// For an island of 12 levels, level 1 aims at 0.40 and each level after it at 0.02 more, up to
// 0.60 at level 11; level 12, the boss, aims at 0.50.
constexpr double kCurveFirst = 0.40, kCurveLast = 0.60, kCurveBoss = 0.50, kCurveSlack = 0.08;

// One CSV row: whether it was won, its share of the clock (column 6), and its medal name.
struct TRunRow {
    bool Won = false;
    double Share = 0;
    std::string Medal;
};

struct TLevelRow {
    std::string Level;   // "3-12"
    int Island = 0;
    std::vector<TRunRow> Runs;
    int Moves = 0, ForcedShuffles = 0;   // over all runs
    // Derived.
    double WinRate = 0;
    double Difficulty = 0;   // median share, lost runs at kLostShare
    double CurveTarget = -1;   // the rising curve's share here; below 0 when the island is not whole
    std::string TypicalMedal, BestMedal;
    // Smooth starts true and only derive clears it; OnCurve stays false for levels on an island
    // that has no curve.
    bool WinGoal = false, ShareGoal = false, Smooth = true, Gold = false, OnCurve = false;
};

// Any other text, "none" included, ranks 0.
int medalRank(const std::string& medal)
{
    if (medal == "gold") return 3;
    if (medal == "silver") return 2;
    if (medal == "bronze") return 1;
    return 0;
}

// A double quote switches quoting on or off and is dropped: a,"b,c",d gives a | b,c | d. The last
// cell is always pushed, so a line ending in a comma, as one with an empty failure does, still
// yields 16 cells.
std::vector<std::string> split(const std::string& line)
{
    std::vector<std::string> cells;
    std::string cell;
    bool quoted = false;
    for (char c : line) {
        if (c == '"') quoted = !quoted;
        else if (c == ',' && !quoted) {
            cells.push_back(cell);
            cell.clear();
        } else cell += c;
    }
    cells.push_back(cell);
    return cells;
}

double median(std::vector<double> values)
{
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    // An even count averages the middle two: {0.4, 0.6, 1.25, 1.25} gives (0.6 + 1.25) / 2 =
    // 0.925.
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

void derive(std::vector<TLevelRow>& levels)
{
    for (TLevelRow& l : levels) {
        int wins = 0, best = 0;
        std::vector<double> shares;
        std::vector<int> ranks;
        for (const TRunRow& r : l.Runs) {
            wins += r.Won;
            // A loss counts as kLostShare in place of its share, which pushes the median up.
            shares.push_back(r.Won ? r.Share : kLostShare);
            // A lost run's medal counts as none.
            ranks.push_back(r.Won ? medalRank(r.Medal) : 0);
            best = std::max(best, ranks.back());
        }
        std::sort(ranks.begin(), ranks.end());
        const char* names[] = {"none", "bronze", "silver", "gold"};
        // The win rate is 0 for a row with no runs, which guards the division.
        l.WinRate = l.Runs.empty() ? 0 : static_cast<double>(wins) / l.Runs.size();
        l.Difficulty = median(shares);
        // The typical medal is the middle rank, or the upper middle one for an even count, with no
        // averaging: ranks {0, 1, 3, 3} give index 2, gold.
        l.TypicalMedal = ranks.empty() ? "none" : names[ranks[ranks.size() / 2]];
        l.BestMedal = names[best];
        l.WinGoal = l.WinRate >= kWinGoal;
        l.ShareGoal = l.Difficulty >= kShareLeast && l.Difficulty <= kShareMost;
        l.Gold = best == 3;
    }
    // Each level is compared only with the next row of its island, so an island's last level
    // always stays smooth.
    for (std::size_t i = 0; i + 1 < levels.size(); ++i)
        if (levels[i].Island == levels[i + 1].Island && levels[i].Difficulty - levels[i + 1].Difficulty > kSmoothStep)
            levels[i].Smooth = false;
    // The curve needs the whole island: its levels numbered 1 to n without a gap.
    for (std::size_t first = 0; first < levels.size();) {
        // An island's rows are next to each other because the rows are in island order.
        std::size_t end = first;
        while (end < levels.size() && levels[end].Island == levels[first].Island) ++end;
        const std::size_t n = end - first;
        // At least three levels are needed, which keeps n - 2 at 1 or more for the division below.
        bool whole = n >= 3;
        for (std::size_t i = first; i < end && whole; ++i)
            whole = std::stoi(levels[i].Level.substr(levels[i].Level.find('-') + 1)) == static_cast<int>(i - first + 1);
        for (std::size_t i = first; i < end && whole; ++i) {
            TLevelRow& l = levels[i];
            const double k = static_cast<double>(i - first);
            // Levels before the boss go linearly from kCurveFirst at k = 0 to kCurveLast at k = n
            // - 2; the last row gets kCurveBoss.
            l.CurveTarget = i + 1 == end ? kCurveBoss : kCurveFirst + (kCurveLast - kCurveFirst) * k / (n - 2);
            // A distance equal to kCurveSlack still counts as on the curve.
            l.OnCurve = std::abs(l.Difficulty - l.CurveTarget) <= kCurveSlack;
        }
        first = end;
    }
}

std::string percent(double share)
{
    char text[16];
    // A share of 0.4 is written as "40 %".
    std::snprintf(text, sizeof text, "%.0f %%", 100 * share);
    return text;
}

// How many moves the player makes, on average, before the board runs out of them.
std::string movesPerForcedShuffle(const TLevelRow& l)
{
    // "-" when the board never ran out of moves, which also avoids dividing by zero.
    if (l.ForcedShuffles == 0) return "-";
    char text[16];
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(l.Moves) / l.ForcedShuffles);
    return text;
}

std::string shareText(double share)
{
    // The median reaches kLostShare only when more than half the runs were lost; a median between
    // a win and a loss is shown as a percentage.
    return share >= kLostShare ? "lost" : percent(share);
}

void writeTables(const std::vector<TLevelRow>& levels, const std::string& prefix)
{
    // The flags are written as 0 or 1, and curve_target is -1 for levels with no curve.
    std::ofstream csv(prefix + ".csv");
    csv << "level,runs,win_rate,median_share,typical_medal,best_medal,win_goal,share_goal,smooth,gold,moves,forced_shuffles,curve_target,on_curve\n";
    for (const TLevelRow& l : levels)
        csv << l.Level << ',' << l.Runs.size() << ',' << l.WinRate << ',' << l.Difficulty << ',' << l.TypicalMedal << ','
            << l.BestMedal << ',' << l.WinGoal << ',' << l.ShareGoal << ',' << l.Smooth << ',' << l.Gold << ',' << l.Moves << ',' << l.ForcedShuffles << ','
            << l.CurveTarget << ',' << l.OnCurve << '\n';

    // curved counts the levels that have a target and is the base of the curve row; "all four"
    // leaves the curve out.
    int win = 0, share = 0, smooth = 0, gold = 0, all = 0, curve = 0, curved = 0;
    for (const TLevelRow& l : levels) {
        win += l.WinGoal;
        share += l.ShareGoal;
        smooth += l.Smooth;
        gold += l.Gold;
        all += l.WinGoal && l.ShareGoal && l.Smooth && l.Gold;
        curve += l.OnCurve;
        curved += l.CurveTarget >= 0;
    }
    std::ofstream md(prefix + ".md");
    const std::size_t n = levels.size();
    // The run count in the heading is the first level's and is shown as if every level had the
    // same count.
    const std::size_t runs = levels.empty() ? 0 : levels.front().Runs.size();
    md << "# Level difficulty, measured by the playing bot\n\n"
       << n << " levels, " << runs << " runs each. Difficulty = median share of the clock used (a lost run counts as "
       << kLostShare << "); smooth = no level harder than the next one of its island by more than " << kSmoothStep
       << ".\n\n"
       << "| Goal | Levels meeting it |\n|---|---|\n"
       << "| won in ≥ 95 % of runs | " << win << " of " << n << " |\n"
       << "| median time 35-80 % of the clock | " << share << " of " << n << " |\n"
       << "| smooth step to the next level | " << smooth << " of " << n << " |\n"
       << "| gold seen | " << gold << " of " << n << " |\n"
       << "| all four | " << all << " of " << n << " |\n"
       << "| on the rising curve (within " << kCurveSlack << " of its target) | " << curve << " of " << curved << " |\n\n"
       << "| Level | Won | Median time | Curve | Typical medal | Best medal | Moves per forced shuffle | Misses |\n"
       << "|---|---|---|---|---|---|---|---|\n";
    for (const TLevelRow& l : levels) {
        std::string misses;
        if (!l.WinGoal) misses += "wins ";
        // A level outside the band is either below kShareLeast or above kShareMost.
        if (!l.ShareGoal) misses += l.Difficulty < kShareLeast ? "too quick " : "too long ";
        if (!l.Smooth) misses += "step ";
        if (!l.Gold) misses += "no gold ";
        // Curve misses are listed only for levels that have a target.
        if (l.CurveTarget >= 0 && !l.OnCurve) misses += l.Difficulty < l.CurveTarget ? "below curve " : "above curve ";
        md << "| " << l.Level << " | " << percent(l.WinRate) << " | " << shareText(l.Difficulty) << " | "
           << (l.CurveTarget >= 0 ? percent(l.CurveTarget) : "") << " | "
           << l.TypicalMedal << " | " << l.BestMedal << " | " << movesPerForcedShuffle(l) << " | " << misses << "|\n";
    }
}

void writePlot(const std::vector<TLevelRow>& levels, const std::string& path)
{
    // Image size and plot margins, in pixels.
    const int width = 1200, height = 460, left = 60, right = 20, top = 40, bottom = 50;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    cairo_t* cr = cairo_create(surface);
    const double plotW = width - left - right, plotH = height - top - bottom;
    // count is at least 1, so the position formulas never divide by zero when there are no levels.
    const double count = std::max<std::size_t>(levels.size(), 1);
    // Each level sits at the centre of its own slot: with 10 levels, level 0 is at a twentieth of
    // the plot width.
    const auto xOf = [&](std::size_t i) { return left + plotW * (i + 0.5) / count; };
    // Shares map from 0 at the bottom to 1.3 at the top, with higher values clamped; kLostShare at
    // 1.25 lies just under the top, above the 100 % line.
    const auto yOf = [&](double share) { return top + plotH * (1 - std::min(share, 1.3) / 1.3); };

    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    // The islands as bands, the goal's share of the clock as a green strip.
    for (std::size_t i = 0; i < levels.size(); ++i)
        if (levels[i].Island % 2 == 0) {
            cairo_set_source_rgb(cr, 0.94, 0.94, 0.97);
            cairo_rectangle(cr, left + plotW * i / count, top, plotW / count + 0.5, plotH);
            cairo_fill(cr);
        }
    cairo_set_source_rgba(cr, 0.2, 0.7, 0.3, 0.18);
    // Because y grows downward, yOf(kShareLeast) is below yOf(kShareMost) and the height comes out
    // positive.
    cairo_rectangle(cr, left, yOf(kShareMost), plotW, yOf(kShareLeast) - yOf(kShareMost));
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 0.6, 0.6, 0.6);
    cairo_set_line_width(cr, 1);
    for (double share : {0.0, 0.25, 0.5, 0.75, 1.0}) {
        cairo_move_to(cr, left, yOf(share));
        cairo_line_to(cr, left + plotW, yOf(share));
        cairo_stroke(cr);
    }
    cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, 12);
    cairo_set_source_rgb(cr, 0.2, 0.2, 0.2);
    for (double share : {0.0, 0.25, 0.5, 0.75, 1.0}) {
        cairo_move_to(cr, 8, yOf(share) + 4);
        cairo_show_text(cr, percent(share).c_str());
    }
    cairo_move_to(cr, 8, yOf(kLostShare) + 4);
    cairo_show_text(cr, "lost");
    for (std::size_t i = 0; i < levels.size(); ++i)
        if (i == 0 || levels[i].Island != levels[i - 1].Island) {
            cairo_move_to(cr, left + plotW * i / count + 4, height - bottom + 20);
            cairo_show_text(cr, ("island " + std::to_string(levels[i].Island)).c_str());
        }
    cairo_set_font_size(cr, 15);
    cairo_move_to(cr, left, 24);
    cairo_show_text(cr, "Difficulty along the levels: median share of the clock used (lost runs at the top)");

    // The rising curve aimed at, dashed, each island's boss left out.
    cairo_set_source_rgb(cr, 0.45, 0.45, 0.45);
    cairo_set_line_width(cr, 1);
    const double dash[] = {5, 4};
    cairo_set_dash(cr, dash, 2, 0);
    // Only levels with a target whose next row is on the same island are drawn, so the boss is
    // left out. The path is stroked at the island's last level before the boss, two rows before
    // the island ends.
    for (std::size_t i = 0; i + 1 < levels.size(); ++i) {
        const TLevelRow& l = levels[i];
        if (l.CurveTarget < 0 || levels[i + 1].Island != l.Island) continue;
        const bool starts = i == 0 || levels[i - 1].Island != l.Island;
        if (starts) cairo_move_to(cr, xOf(i), yOf(l.CurveTarget));
        else cairo_line_to(cr, xOf(i), yOf(l.CurveTarget));
        if (i + 2 >= levels.size() || levels[i + 2].Island != l.Island) cairo_stroke(cr);
    }
    // Clears any path left over, so the solid curve starts from an empty path.
    cairo_new_path(cr);
    cairo_set_dash(cr, nullptr, 0, 0);

    // The curve, broken between islands; a point red where the level is won too rarely.
    cairo_set_source_rgb(cr, 0.15, 0.3, 0.7);
    cairo_set_line_width(cr, 2);
    for (std::size_t i = 0; i < levels.size(); ++i) {
        // Each island starts a new subpath, so no line joins two islands; a single stroke draws
        // them all.
        if (i == 0 || levels[i].Island != levels[i - 1].Island) cairo_move_to(cr, xOf(i), yOf(levels[i].Difficulty));
        else cairo_line_to(cr, xOf(i), yOf(levels[i].Difficulty));
    }
    cairo_stroke(cr);
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const TLevelRow& l = levels[i];
        // Red for a missed win goal comes before orange for a step that is too steep; a level
        // where gold was seen gets a larger dot.
        if (!l.WinGoal) cairo_set_source_rgb(cr, 0.85, 0.1, 0.1);
        else if (!l.Smooth) cairo_set_source_rgb(cr, 0.95, 0.6, 0.0);
        else cairo_set_source_rgb(cr, 0.15, 0.3, 0.7);
        // Each fill clears the path, so no dot is joined to the one before it by a line.
        cairo_arc(cr, xOf(i), yOf(l.Difficulty), l.Gold ? 4.5 : 3, 0, 2 * M_PI);
        cairo_fill(cr);
    }
    cairo_surface_write_to_png(surface, path.c_str());
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: levelbot_report RUNS.csv OUT_PREFIX\n");
        return 2;
    }
    std::ifstream in(argv[1]);
    if (!in) {
        std::fprintf(stderr, "levelbot_report: cannot read %s\n", argv[1]);
        return 1;
    }
    std::map<std::string, TLevelRow> byLevel;
    std::string line;
    std::getline(in, line);   // the header
    int failures = 0;
    while (std::getline(in, line)) {
        const std::vector<std::string> c = split(line);
        // Lines with fewer cells, such as blank ones, are skipped.
        if (c.size() < 16) continue;
        if (!c[15].empty()) {
            ++failures;   // a run the bot could not finish says nothing of the level
            continue;
        }
        // Columns by position in levelbot's header: 0 level, 3 won, 6 share, 7 moves, 9 medal, 11
        // forced shuffles, 15 failure.
        TLevelRow& level = byLevel[c[0]];
        level.Level = c[0];
        // stoi reads only the leading digits, so "3-12" gives island 3.
        level.Island = std::stoi(c[0]);
        level.Runs.push_back({c[3] == "1", std::stod(c[6]), c[9]});
        level.Moves += std::stoi(c[7]);
        level.ForcedShuffles += std::stoi(c[11]);
    }
    std::vector<TLevelRow> levels;
    // Rows are copied in the map's key order, the order derive depends on.
    for (auto& [name, row] : byLevel) levels.push_back(row);
    derive(levels);
    const std::string prefix = argv[2];
    writeTables(levels, prefix);
    writePlot(levels, prefix + ".png");
    std::printf("levelbot_report: %zu levels; %s.csv, %s.md, %s.png%s\n", levels.size(), prefix.c_str(), prefix.c_str(),
                prefix.c_str(), failures ? " (some runs failed: see the runs file)" : "");
    return 0;
}
