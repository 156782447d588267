// The glyph strips of the game's four bitmap fonts, drawn from outline fonts with FreeType:
// a heavy headline face for the flying comments, a rounded one for the panels, a friendly hand for
// balloons and a lively script for the story. Every glyph is squeezed, where it must be,
// so that its ink stays inside the advance width the text layout gives it.
#include "ArtCatalog.h"
#include "FontArt.h"
#include "Paint.h"

#include "engine/GameFontTables.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <map>
#include <stdexcept>
#include <string>

namespace {

enum class TGlyphLook { Headline, White, Yellow, Ink, Script };

struct TFontStrip {
    const char* Name;
    TGameFontKind Font;
    bool Capitals;          // fkBlackadder: the capitals strip, else the rest
    const char* FontFile;
    int TileWidth, TileHeight;
    double CapHeight;       // height of a capital H in pixels
    double Baseline;        // from the tile's top
    TGlyphLook Look;
};

const TFontStrip kStrips[] = {
    {"CommentFont", fkAirstripComment, false, "/usr/share/fonts/opentype/league-spartan/LeagueSpartan-Black.otf",
     35, 35, 23, 29, TGlyphLook::Headline},
    {"GlobalFontWhite", fkAirstripNormal, false, "/usr/share/fonts/opentype/dosis/Dosis-ExtraBold.otf",
     19, 24, 15, 20, TGlyphLook::White},
    {"GlobalFontYellow", fkAirstripNormal, false, "/usr/share/fonts/opentype/dosis/Dosis-ExtraBold.otf",
     19, 24, 15, 20, TGlyphLook::Yellow},
    {"ComicFont", fkComic, false, "/usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf",
     13, 20, 11, 15, TGlyphLook::Ink},
    {"StoryFont_Caps", fkBlackadder, true,
     "/usr/share/fonts/opentype/dancingscript/DancingScript-Bold.otf", 33, 44, 25, 33, TGlyphLook::Script},
    {"StoryFont", fkBlackadder, false,
     "/usr/share/fonts/opentype/dancingscript/DancingScript-Bold.otf", 20, 44, 25, 33, TGlyphLook::Script},
};

// Outline width around the glyph, in pixels; it counts towards the glyph's ink.
double outlineWidth(TGlyphLook look)
{
    switch (look) {
    case TGlyphLook::Headline: return 2.6;
    case TGlyphLook::Yellow: return 1.4;
    case TGlyphLook::Script: return 1.6;
    default: return 0;
    }
}

FT_Library freeType()
{
    static FT_Library library = [] {
        FT_Library created = nullptr;
        if (FT_Init_FreeType(&created) != 0) throw std::runtime_error("FreeType cannot start");
        return created;
    }();
    return library;
}

// Faces live as long as the generator: cairo keeps using them.
struct TLoadedFace {
    FT_Face Face = nullptr;
    cairo_font_face_t* CairoFace = nullptr;
};

const TLoadedFace& loadFace(const std::string& file)
{
    static std::map<std::string, TLoadedFace> faces;
    auto found = faces.find(file);
    if (found != faces.end()) return found->second;
    TLoadedFace loaded;
    if (FT_New_Face(freeType(), file.c_str(), 0, &loaded.Face) != 0)
        throw std::runtime_error("cannot open font " + file + " (is its Debian package installed?)");
    loaded.CairoFace = cairo_ft_font_face_create_for_ft_face(loaded.Face, 0);
    return faces.emplace(file, loaded).first->second;
}

std::uint32_t unicodeOf(char c)
{
    // Every character the fonts hold lies in the part of Windows-1252 that equals Latin-1.
    return static_cast<unsigned char>(c);
}

void setFont(cairo_t* cr, const TFontStrip& strip, double size)
{
    cairo_set_font_face(cr, loadFace(strip.FontFile).CairoFace);
    cairo_set_font_size(cr, size);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
}

// Font size at which a capital H is capHeight pixels tall.
double fontSizeFor(cairo_t* cr, const TFontStrip& strip)
{
    setFont(cr, strip, 100);
    cairo_glyph_t h{FT_Get_Char_Index(loadFace(strip.FontFile).Face, 'H'), 0, 0};
    cairo_text_extents_t extents;
    cairo_glyph_extents(cr, &h, 1, &extents);
    return 100 * strip.CapHeight / -extents.y_bearing;
}

struct TGradientStop {
    double Offset;
    unsigned Colour;
};

// Strokes the current path in the outline colour, then fills it with a top-to-bottom gradient.
void outlineAndFill(cairo_t* cr, double outline, unsigned outlineColour, double outlineAlpha, double top,
                    double bottom, std::initializer_list<TGradientStop> stops)
{
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, outline);
    SetColor(cr, Hex(outlineColour), outlineAlpha);
    cairo_stroke_preserve(cr);
    cairo_pattern_t* fill = cairo_pattern_create_linear(0, top, 0, bottom);
    for (const TGradientStop& stop : stops) AddStop(fill, stop.Offset, Hex(stop.Colour));
    cairo_set_source(cr, fill);
    cairo_fill(cr);
    cairo_pattern_destroy(fill);
}

void fillGlyph(cairo_t* cr, const TFontStrip& strip, double top, double bottom)
{
    const double outline = outlineWidth(strip.Look);
    switch (strip.Look) {
    case TGlyphLook::Headline:
        outlineAndFill(cr, outline, 0x6a1b3a, 1.0, top, bottom, {{0, 0xfffbd0}, {0.45, 0xffe14a}, {1, 0xff8a1c}});
        break;
    case TGlyphLook::White:
        // Pure white, so the game can tint it or draw it black as a shadow.
        SetColor(cr, TRgb{1, 1, 1});
        cairo_fill(cr);
        break;
    case TGlyphLook::Yellow:
        outlineAndFill(cr, outline, 0x7a4300, 0.9, top, bottom, {{0, 0xfff7a8}, {1, 0xffbf1f}});
        break;
    case TGlyphLook::Ink:
        // Dark ink for the light speech balloons.
        SetColor(cr, Hex(0x3b2618));
        cairo_fill(cr);
        break;
    case TGlyphLook::Script:
        outlineAndFill(cr, outline, 0x3a1f0c, 0.85, top, bottom, {{0, 0xfffaf0}, {1, 0xf3ddb0}});
        break;
    }
}

// One glyph at the left of its tile, inside [0, advance width) across and the tile down.
void paintGlyph(cairo_t* cr, const TFontStrip& strip, char c)
{
    const int advance = FontWidth(strip.Font, c);
    if (c == ' ' || advance <= 0) return;
    const TLoadedFace& face = loadFace(strip.FontFile);
    const double size = fontSizeFor(cr, strip);
    setFont(cr, strip, size);
    cairo_glyph_t glyph{FT_Get_Char_Index(face.Face, unicodeOf(c)), 0, 0};
    cairo_text_extents_t ink;
    cairo_glyph_extents(cr, &glyph, 1, &ink);
    if (ink.width <= 0 || ink.height <= 0) return;

    // One pixel of air on each side keeps soft edges from touching the neighbour.
    const double outline = outlineWidth(strip.Look);
    const double roomX = advance - outline - 1.0;
    const double roomY = strip.TileHeight - outline - 2.0;
    const double squeezeX = std::min(1.0, roomX / ink.width);
    double squeezeY = std::min(1.0, roomY / ink.height);
    double left = (advance - ink.width * squeezeX) / 2.0;
    double top = strip.Baseline + ink.y_bearing * squeezeY;
    // Tall accented capitals and deep descenders move or shrink to stay in the tile.
    const double margin = outline / 2.0 + 1.0;
    if (top < margin) top = margin;
    if (top + ink.height * squeezeY > strip.TileHeight - margin) {
        top = std::max(margin, strip.TileHeight - margin - ink.height * squeezeY);
        squeezeY = std::min(squeezeY, (strip.TileHeight - 2 * margin) / ink.height);
    }

    cairo_save(cr);
    cairo_translate(cr, left, top);
    cairo_scale(cr, squeezeX, squeezeY);
    cairo_translate(cr, -ink.x_bearing, -ink.y_bearing);
    cairo_new_path(cr);
    cairo_glyph_path(cr, &glyph, 1);
    cairo_restore(cr);
    fillGlyph(cr, strip, top, top + ink.height * squeezeY);
}

std::string stripCharacters(const TFontStrip& strip)
{
    const std::string_view all = FontCharacters(strip.Font);
    if (strip.Font != fkBlackadder) return std::string(all);
    std::string part;
    for (char c : all)
        if (IsStoryCapital(c) == strip.Capitals) part += c;
    return part;
}

}  // namespace

void RegisterFontArt(TArtCatalog& catalog)
{
    catalog.BeginFeature("Font");
    for (const TFontStrip& strip : kStrips) {
        const std::string characters = stripCharacters(strip);
        // One tile per character of the strip, at the size the glyphs are laid out for.
        catalog.Add(
            strip.Name,
            [&strip, characters](cairo_t* cr, int tile) {
                paintGlyph(cr, strip, characters[static_cast<std::size_t>(tile)]);
            },
            {static_cast<int>(characters.size()), 1, strip.TileWidth, strip.TileHeight});
    }
}

namespace {

struct TSampleLine {
    TGameFontKind Font;
    const char* Strip;      // the strip that draws it (the story caps come along by themselves)
    const char* Text;       // Windows-1252
};

// Draws text with the game's pen rules: advance widths, and the story font's kerning.
void drawSampleText(cairo_t* cr, const TSampleLine& line, double x, double y)
{
    const std::string filtered = FontFilter(line.Font, line.Text);
    double pen = 0;
    for (char c : filtered) {
        const TFontStrip* strip = nullptr;
        for (const TFontStrip& candidate : kStrips) {
            const bool wanted = line.Font == fkBlackadder
                                    ? (candidate.Font == fkBlackadder && candidate.Capitals == IsStoryCapital(c))
                                    : std::string(candidate.Name) == line.Strip;
            if (wanted) strip = &candidate;
        }
        if (!strip) continue;
        pen += FontKerning(line.Font, c);
        cairo_save(cr);
        cairo_translate(cr, x + pen, y);
        cairo_rectangle(cr, 0, 0, strip->TileWidth, strip->TileHeight);
        cairo_clip(cr);
        paintGlyph(cr, *strip, c);
        cairo_restore(cr);
        pen += FontAdvance(line.Font, c, line.Font == fkBlackadder || line.Font == fkComic ? 1 : 0, 1.0f);
    }
}

}  // namespace

void WriteFontSamplePage(const std::string& path)
{
    const TSampleLine lines[] = {
        {fkAirstripComment, "CommentFont", "LEVEL KOMPLETT!"},
        {fkAirstripComment, "CommentFont", "DIE ZEIT IST ABGELAUFEN!"},
        {fkAirstripComment, "CommentFont", "ABCDEFGHIJKLMNOPQRSTUVWXYZ \xC4\xD6\xDC\xDF 0123456789 !|-:&"},
        {fkAirstripNormal, "GlobalFontWhite", "ABCDEFGHIJKLMNOPQRSTUVWXYZ \xC4\xD6\xDC\xDF 0123456789 !#$%&*()-+=;:'\",./?|"},
        {fkAirstripNormal, "GlobalFontWhite", "NEUE TROPH\xC4\x45! BRONZEMEDAILLE ERHALTEN!"},
        {fkAirstripNormal, "GlobalFontYellow", "N\xC4\x43HSTES OBJEKT!  HIGHSCORES  SEITE 1 VON 2"},
        {fkComic, "ComicFont", "ABCDEFGHIJKLMNOPQRSTUVWXYZ \xC4\xD6\xDC abcdefghijklmnopqrstuvwxyz \xE4\xF6\xFC\xDF"},
        {fkComic, "ComicFont", "Hallo! Ich bin Vevi, die Fee. Tausche zwei Fr\xFC\x63hte, damit drei"},
        {fkComic, "ComicFont", "gleiche nebeneinander liegen. 0123456789 (!?) \"#$%&*+-=/;:'\""},
        {fkBlackadder, "StoryFont", "Es war einmal eine kleine Insel im gr\xFCnen Meer,"},
        {fkBlackadder, "StoryFont", "ABCDEFGHIJKLM NOPQRSTUVWXYZ \xC4\xD6\xDC"},
        {fkBlackadder, "StoryFont", "abcdefghijklmnopqrstuvwxyz \xE4\xF6\xFC\xDF 0123456789 !&-;:'\",.?[]"},
    };
    const double rowHeights[] = {44, 44, 44, 32, 32, 32, 24, 24, 24, 52, 52, 52};
    const TRgb backgrounds[] = {Hex(0x2d6fb5), Hex(0x2d6fb5), Hex(0x2d6fb5), Hex(0x1b2f55), Hex(0x1b2f55),
                                Hex(0x1b2f55), Hex(0xfdf6e3), Hex(0xfdf6e3), Hex(0xfdf6e3), Hex(0x2b1d3a),
                                Hex(0x2b1d3a), Hex(0x2b1d3a)};
    double height = 0;
    for (double rowHeight : rowHeights) height += rowHeight;

    const int width = 1000;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, static_cast<int>(height));
    cairo_t* cr = cairo_create(surface);
    double y = 0;
    for (std::size_t i = 0; i < std::size(lines); ++i) {
        cairo_rectangle(cr, 0, y, width, rowHeights[i]);
        SetColor(cr, backgrounds[i]);
        cairo_fill(cr);
        drawSampleText(cr, lines[i], 10, y + (rowHeights[i] - 35 > 0 ? 4 : 2));
        y += rowHeights[i];
    }
    cairo_destroy(cr);
    const cairo_status_t status = cairo_surface_write_to_png(surface, path.c_str());
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error("cannot write " + path);
}
