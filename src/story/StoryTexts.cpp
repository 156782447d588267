/*
 * Holds the narrator's texts for the comic strips and measures them for placement.
 * kNarrationCounts says how many slots of each row of kTexts are filled, and StoryNarration reads
 * both with 1-based numbers. The width helpers add up kerning and advance per character in the
 * story font. StoryNarrationPlace turns the width and line count into a top-left that centres the
 * text in the band.
 */
#include "StoryTexts.h"

#include "engine/GameFontTables.h"

#include <algorithm>
#include <array>

namespace {

// Each count must equal the texts written in that row of kTexts. The slots after them, up to
// kMaxStripNarrations, are empty views.
constexpr std::array<int, kComicStripCount> kNarrationCounts = {9, 6, 6, 9, 6, 15};

// Windows-1252. Strip 1 opens the game; strips 2 to 5 close islands 1 to 4 after their
// bosses; strip 6 is the ending, whose last words stay until the player moves on.
constexpr std::array<std::array<std::string_view, kMaxStripNarrations>, kComicStripCount> kTexts = {{
    {{
        "Es war einmal eine flei\xDFige Magd namens Elowa.|Tag f\xFCr Tag trug sie Fr\xFC" "chte \xFC" "ber den Hafen.",
        "Eines Morgens h\xF6rte sie zwischen den Kisten|ein leises Stimmchen: \"Hilfe! Hilfe!\"",
        "Eine kleine Fee hatte sich|in einem Spinnennetz verfangen!",
        "\"Keine Angst, ich helfe dir!\", rief Elowa|und lief zu ihr hin\xFC" "ber.",
        "Ganz vorsichtig befreite sie die Fee|aus den klebrigen F\xE4" "den.",
        "\"Danke! Ich bin Vevi\", strahlte die Fee.|\"Daf\xFCr bekommst du etwas ganz Besonderes!\"",
        "Mit einem Zauberspruch schenkte Vevi ihr|eine eigene kleine Insel.|Doch die Insel war noch ganz kahl ...",
        "Denn f\xFCnf b\xF6se Monster hatten alle Fr\xFC" "chte|der Inseln in verzauberte Kisten gesperrt.|Seitdem w\xE4" "chst dort nichts mehr.",
        "\"Komm, Vevi! Wir holen die Fr\xFC" "chte zur\xFC" "ck!\"|Und so segelten die beiden los.",
    }},
    {{
        "Geschafft! Der freche Vogel ist besiegt!",
        "Mit einem Knall sprangen die verzauberten Kisten|auf, und die Fr\xFC" "chte purzelten heraus.",
        "Die Tropische Insel leuchtete wieder|in ihren sch\xF6nsten Farben.",
        "Auch auf Elowas kleiner Insel|sprossen die ersten Blumen.",
        "Doch dort dr\xFC" "ben wartete die Regenbogeninsel,|noch immer ganz grau.",
        "\"Auf zur n\xE4" "chsten Insel!\", rief Vevi.",
    }},
    {{
        "Hurra! Die listige Echse gibt auf!",
        "Die Kisten \xF6" "ffneten sich,|und die Fr\xFC" "chte waren endlich frei.",
        "\xDC" "ber der Regenbogeninsel strahlten|wieder alle Farben.",
        "Elowas Insel wurde gr\xFCner und gr\xFCner.|Bald stand dort sogar eine Kiste voller Obst.",
        "Vor ihnen lag nun die Dschungelinsel,|dicht und dunkel und ganz ohne Farbe.",
        "Mutig setzten Elowa und Vevi die Segel.",
    }},
    {{
        "Der wilde Affe ist besiegt! Vevi jubelte.",
        "Wieder flogen die Kisten auf,|und saftige Fr\xFC" "chte kullerten heraus.",
        "Der Dschungel war wieder gr\xFCn|und voller Leben.",
        "Doch was war das? Von den B\xE4umen|baumelten lauter Zapfen!",
        "Elowa fing einen auf.|\"Die sehen ja lustig aus!\"",
        "Da erz\xE4hlte Vevi von Luna,|der K\xF6nigin der Feen.",
        "Und pl\xF6tzlich schwebte Luna selbst herbei!|\"Ich habe von dir geh\xF6rt, tapfere Elowa.\"",
        "Auf Elowas Insel bl\xFChte und wuchs es|immer pr\xE4" "chtiger.",
        "Mit Lunas Segen segelten die beiden|durch die Nacht weiter.",
    }},
    {{
        "Platsch! Der gro\xDF" "e Fisch ist besiegt!",
        "Die Kisten sprangen auf,|und Fr\xFC" "chte regneten auf die Wiese.",
        "Die Blumeninsel bl\xFChte wieder|in tausend Farben.",
        "Elowas Insel war kaum wiederzuerkennen.|Sogar kleine Feen kamen zu Besuch.",
        "Nur eine Insel war noch grau: Fantasia.|Dort wartete der m\xE4" "chtige L\xF6we.",
        "\"Jetzt oder nie!\", rief Elowa.|\"Auf nach Fantasia!\"",
    }},
    {{
        "Der L\xF6we ist besiegt! Fantasia ist frei!",
        "Die letzten verzauberten Kisten|\xF6" "ffneten sich mit einem Funkeln.",
        "Endlich strahlte auch Fantasia wieder.|Alle Fr\xFC" "chte waren zur\xFC" "ck!",
        "Alle f\xFCnf Inseln leuchteten|in ihren sch\xF6nsten Farben.",
        "Da kam Luna mit vielen kleinen Feen|zu Elowas Insel geflogen.",
        "\"Elowa, du hast alle Inseln gerettet.|Von heute an bist du eine Prinzessin!\"",
        "Was f\xFCr ein Fest!",
        "Alle feierten die neue Prinzessin|und ihre Freundin Vevi.",
        "Elowas Garten bl\xFChte.",
        "Und die K\xF6rbe waren voller Fr\xFC" "chte.",
        "Am Abend segelten die beiden|noch einmal hinaus.",
        "\"Danke, Vevi. F\xFCr alles.\"",
        "\"Nein, Elowa. Ich danke dir!\"",
        "Die kleinen Feen tanzten im Abendlicht.",
        "Und so lebten sie gl\xFC" "cklich|auf ihrer wundersch\xF6nen Insel.",
    }},
}};

}  // namespace

int StoryNarrationCount(int strip)
{
    // A strip outside 1..kComicStripCount has count 0, which also makes StoryNarration reject
    // every narration number for it.
    if (strip < 1 || strip > kComicStripCount) return 0;
    return kNarrationCounts[static_cast<std::size_t>(strip - 1)];
}

std::string_view StoryNarration(int strip, int narration)
{
    // A narration in range implies a valid strip, since a bad strip has count 0, so both indexes
    // below stay in bounds. For example, strip 2 narration 6 returns its last text, while
    // narration 7 returns an empty view.
    if (narration < 1 || narration > StoryNarrationCount(strip)) return {};
    return kTexts[static_cast<std::size_t>(strip - 1)][static_cast<std::size_t>(narration - 1)];
}

int StoryLineWidth(std::string_view line)
{
    int width = 0;
    // The line is filtered first, then each remaining character adds its kerning and its advance
    // with kNarrationHorzSpaceAdd spacing.
    for (char c : FontFilter(fkBlackadder, line))
        width += FontKerning(fkBlackadder, c) + FontAdvance(fkBlackadder, c, kNarrationHorzSpaceAdd, 1.0f);
    return width;
}

int StoryTextWidth(std::string_view text)
{
    int widest = 0;
    // Each '|'-separated line is measured and the widest kept. The part after the last '|' counts
    // as a line, so a trailing '|' adds an empty one.
    for (std::size_t start = 0;;) {
        const std::size_t bar = text.find('|', start);
        widest = std::max(widest, StoryLineWidth(text.substr(start, bar == std::string_view::npos ? bar : bar - start)));
        if (bar == std::string_view::npos) return widest;
        start = bar + 1;
    }
}

int StoryTextLines(std::string_view text)
{
    // The result is the number of separators plus one: an empty text has 0 lines, "a" has 1 and
    // "|" has 2.
    return text.empty() ? 0 : 1 + static_cast<int>(std::count(text.begin(), text.end(), '|'));
}

TNarrationPlace StoryNarrationPlace(std::string_view text)
{
    // Clamping to 1..kNarrationMaxLines places an empty text like one line and keeps a longer text
    // from starting above kNarrationTop.
    const int lines = std::clamp(StoryTextLines(text), 1, kNarrationMaxLines);
    // X centres the widest line in 800 pixels, and is 0 for anything wider. Y lowers the text by
    // half a line space for each missing line. A 2-line, 600-pixel text starts at x (800 - 600) /
    // 2 = 100, y 446 + (4 - 2) * 34 / 2 = 480.
    return {(800 - std::min(StoryTextWidth(text), 800)) / 2,
            kNarrationTop + (kNarrationMaxLines - lines) * kNarrationVertSpace / 2};
}
