/*
 * Paints generated widget art with cairo: buttons in four states, text captions, recessed wells
 * and framed windows. Captions use two OpenType faces loaded through FreeType once per process.
 * Their Latin-1 text is converted to UTF-8, sized by cap height, and fitted to a width by
 * squeezing and then shrinking. PaintButton builds its shape from ButtonBody and layers rim, body
 * gradient, rim light, gloss and caption. PaintWindow layers a gold frame, a glass panel, corner
 * studs, an optional header band and an optional ribbon title. The routines change the context's
 * source, line width, line join and font options without restoring them.
 */
#include "WidgetPaint.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>
#include <string>

namespace {

const char* faceFile(TCaptionFace face)
{
    // TCaptionFace::Headline selects the League Spartan file and every other value selects Dosis;
    // both are fixed system paths.
    return face == TCaptionFace::Headline ? "/usr/share/fonts/opentype/league-spartan/LeagueSpartan-Black.otf"
                                          : "/usr/share/fonts/opentype/dosis/Dosis-ExtraBold.otf";
}

// Faces live as long as the generator: cairo keeps using them.
cairo_font_face_t* loadFace(TCaptionFace face)
{
    // FreeType starts on the first call. If its initialiser throws, the static is not set and the
    // next call tries again.
    static FT_Library library = [] {
        FT_Library created = nullptr;
        if (FT_Init_FreeType(&created) != 0) throw std::runtime_error("FreeType cannot start");
        return created;
    }();
    // Cached per face; neither the FT_Face nor the cairo face is ever released.
    static std::map<TCaptionFace, cairo_font_face_t*> faces;
    auto found = faces.find(face);
    if (found != faces.end()) return found->second;
    FT_Face ftFace = nullptr;
    if (FT_New_Face(library, faceFile(face), 0, &ftFace) != 0)
        throw std::runtime_error(std::string("cannot open font ") + faceFile(face) + " (is its Debian package installed?)");
    cairo_font_face_t* created = cairo_ft_font_face_create_for_ft_face(ftFace, 0);
    faces.emplace(face, created);
    return created;
}

// Captions are written as the game writes its texts: Windows-1252, here only its Latin-1 part.
std::string utf8FromLatin1(const char* text)
{
    std::string out;
    for (const char* p = text; *p; ++p) {
        const auto c = static_cast<unsigned char>(*p);
        // Bytes below 0x80 pass through. A higher byte becomes two UTF-8 bytes holding its top two
        // bits and its low six: 0xE9 gives 0xC3 0xA9.
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

void setFace(cairo_t* cr, TCaptionFace face, double size)
{
    cairo_set_font_face(cr, loadFace(face));
    cairo_set_font_size(cr, size);
    cairo_font_options_t* options = cairo_font_options_create();
    // With hinting and metric hinting off, extents are not snapped to whole pixels and scale in
    // proportion to size, which sizeForCapHeight relies on.
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
}

// Measures "H" at size 100; y_bearing is negative because the glyph rises above the baseline. If H
// is 70 tall at 100, a cap height of 15 gives size 100*15/70 ≈ 21.4.
double sizeForCapHeight(cairo_t* cr, TCaptionFace face, double capHeight)
{
    setFace(cr, face, 100);
    cairo_text_extents_t h;
    cairo_text_extents(cr, "H", &h);
    return 100 * capHeight / -h.y_bearing;
}

// Draws the caption with its left edge at x and cap middle at cy; returns the drawn width.
double drawCaption(cairo_t* cr, const char* text, double x, double cy, double maxWidth, const TCaptionStyle& style,
                   bool centred)
{
    const std::string utf8 = utf8FromLatin1(text);
    const double fullSize = sizeForCapHeight(cr, style.Face, style.CapHeight);
    double size = fullSize;
    setFace(cr, style.Face, size);
    cairo_text_extents_t ink;
    cairo_text_extents(cr, utf8.c_str(), &ink);
    // Half the outline spills past each end, so the outline width is taken from the room, which
    // never drops below 1.
    const double room = std::max(1.0, maxWidth - style.OutlineWidth);
    double squeeze = 1;
    // Text that is too wide is squeezed first, but never below 82% width, and only then shrunk.
    // With advance 120 and room 100, squeeze 0.833 fits and the size is kept. With advance 150,
    // squeeze stops at 0.82, giving 123, so the size is scaled by 100/123 and the text is measured
    // again.
    if (ink.x_advance > room) {
        squeeze = std::max(0.82, room / ink.x_advance);
        if (ink.x_advance * squeeze > room) {
            size *= room / (ink.x_advance * squeeze);
            setFace(cr, style.Face, size);
            cairo_text_extents(cr, utf8.c_str(), &ink);
        }
    }
    const double width = ink.x_advance * squeeze;
    // The cap height shrinks with the size, so the centring and the fill gradient follow the
    // smaller text.
    const double capHeight = style.CapHeight * size / fullSize;
    const double left = centred ? x - width / 2 : x;
    // Half the cap height below cy puts the middle of the capitals on cy.
    const double baseline = cy + capHeight / 2;

    cairo_save(cr);
    // The squeeze is applied only while the path is built. The path keeps its shape after the
    // restore, so the outline and shadow strokes below are not squeezed.
    cairo_translate(cr, left, baseline);
    cairo_scale(cr, squeeze, 1);
    cairo_new_path(cr);
    cairo_move_to(cr, 0, 0);
    cairo_text_path(cr, utf8.c_str());
    cairo_restore(cr);

    // Copied so the same glyph outlines can be laid down again for the shadow, the outline and the
    // fill.
    cairo_path_t* path = cairo_copy_path(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    if (style.ShadowAlpha > 0) {
        cairo_save(cr);
        cairo_new_path(cr);
        // The translate applies to the path appended after it, shifting the shadow copy 0.8 px
        // right and 1.4 px down.
        cairo_translate(cr, 0.8, 1.4);
        cairo_append_path(cr, path);
        cairo_set_line_width(cr, style.OutlineWidth);
        // The shadow is stroked as well as filled, so it is as wide as the outlined text, and it
        // fades with the style's overall Alpha.
        SetColor(cr, TRgb{0, 0, 0}, style.ShadowAlpha * style.Alpha);
        cairo_stroke_preserve(cr);
        cairo_fill(cr);
        cairo_restore(cr);
    }
    cairo_new_path(cr);
    cairo_append_path(cr, path);
    if (style.OutlineWidth > 0) {
        cairo_set_line_width(cr, style.OutlineWidth);
        SetColor(cr, style.Outline, style.Alpha);
        // The stroke is kept as a path and filled over, so only the outer half of the outline,
        // OutlineWidth/2, stays visible.
        cairo_stroke_preserve(cr);
    }
    // The gradient runs from the top of the capitals to the baseline; descenders below the
    // baseline take the Bottom colour.
    cairo_pattern_t* fill = cairo_pattern_create_linear(0, baseline - capHeight, 0, baseline);
    AddStop(fill, 0, style.Top, style.Alpha);
    AddStop(fill, 1, style.Bottom, style.Alpha);
    cairo_set_source(cr, fill);
    cairo_fill(cr);
    cairo_pattern_destroy(fill);
    cairo_path_destroy(path);
    // The width is the squeezed advance, without the outline.
    return width;
}

TRgb greyed(TRgb c)
{
    // Weighted luma (0.3, 0.59, 0.11) on channels that run from 0 to 1, then blended with a fixed
    // grey through Mix at 0.55.
    const double luma = 0.3 * c.R + 0.59 * c.G + 0.11 * c.B;
    return Mix(TRgb{luma, luma, luma}, Hex(0xa7adb4), 0.55);
}

// A feathered coloured halo around the current path, kept.
void halo(cairo_t* cr, TRgb c, double width, double alpha)
{
    cairo_save(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    constexpr int kSteps = 5;
    for (int step = 0; step < kSteps; ++step) {
        // Five strokes narrowing from 2*width to 2*width/5, each at alpha/5, pile up near the path
        // and thin out at the edge. With width 3.2 the widths are 6.4, 5.12, 3.84, 2.56 and 1.28.
        // The path is preserved for the caller.
        cairo_set_line_width(cr, 2 * width * (kSteps - step) / kSteps);
        SetColor(cr, c, alpha / kSteps);
        cairo_stroke_preserve(cr);
    }
    cairo_restore(cr);
}

}  // namespace

TButtonState ButtonStateOfTile(int tile)
{
    // Tile order is normal, hovered, pressed, disabled; index 0 and any index outside 1 to 3 give
    // Normal.
    switch (tile) {
    case 1: return TButtonState::Hovered;
    case 2: return TButtonState::Pressed;
    case 3: return TButtonState::Disabled;
    default: return TButtonState::Normal;
    }
}

void PaintCaption(cairo_t* cr, const char* text, double cx, double cy, double maxWidth, const TCaptionStyle& style)
{
    // Centred on cx; the width drawCaption returns is discarded.
    drawCaption(cr, text, cx, cy, maxWidth, style, true);
}

double PaintCaptionLeft(cairo_t* cr, const char* text, double x, double cy, double maxWidth,
                        const TCaptionStyle& style)
{
    // Left-aligned at x, returning the drawn width so callers can place text after it.
    return drawCaption(cr, text, x, cy, maxWidth, style, false);
}

TBox ButtonBody(double w, double h, TButtonState state)
{
    // 3 px on each side, 2 px above and 5 px below for the drop shadow. A 120x40 button gives {3,
    // 2, 114, 33}. Pressed moves it 2 px down without changing its size.
    const double margin = 3;
    TBox body{margin, 2, w - 2 * margin, h - 7};
    if (state == TButtonState::Pressed) body.Y += 2;
    return body;
}

void PaintButton(cairo_t* cr, double w, double h, TRgb base, TButtonState state, const char* caption, bool headline)
{
    const TBox body = ButtonBody(w, h, state);
    // The radius is never more than half the height. With H 33, headline gives 10.56 and the
    // rounded style gives 14.
    const double radius = std::min(body.H / 2, headline ? body.H * 0.32 : 14.0);
    TRgb colour = base;
    if (state == TButtonState::Hovered) colour = Lighter(base, 0.16);
    if (state == TButtonState::Pressed) colour = Darker(base, 0.08);
    if (state == TButtonState::Disabled) colour = greyed(base);
    // The rim is derived from the state-adjusted colour, so hover and disabled change the rim as
    // well.
    const TRgb rim = Darker(colour, 0.52);

    // The halo is stroked along this path and keeps it, so the shadow and rim fill that follow use
    // the same outline.
    RoundedRectPath(cr, body.X, body.Y, body.W, body.H, radius);
    if (state == TButtonState::Hovered) halo(cr, Hex(0xffe45c), 3.2, 1.4);
    if (state == TButtonState::Pressed) SoftShadow(cr, 0.4, 0.8, 1.2, 0.35);
    else SoftShadow(cr, 1.2, 2.6, 2, state == TButtonState::Disabled ? 0.25 : 0.45);
    SetColor(cr, rim);
    cairo_fill(cr);

    // Body: a light top, the colour, a deeper foot.
    const double inset = 1.5;
    // Insetting by 1.5 px leaves a ring of the dark rim around the body.
    RoundedRectPath(cr, body.X + inset, body.Y + inset, body.W - 2 * inset, body.H - 2 * inset, radius - inset);
    cairo_pattern_t* fill = cairo_pattern_create_linear(0, body.Y, 0, body.Y + body.H);
    AddStop(fill, 0, Lighter(colour, 0.38));
    AddStop(fill, 0.48, colour);
    AddStop(fill, 1, Darker(colour, 0.22));
    cairo_set_source(cr, fill);
    cairo_fill(cr);
    cairo_pattern_destroy(fill);

    // A lit rim along the foot and the glossy cap on the upper half.
    RoundedRectPath(cr, body.X + inset + 1, body.Y + inset + 1, body.W - 2 * inset - 2, body.H - 2 * inset - 2,
                    radius - inset - 1);
    // Fully transparent for the top 70% of the body, so the light rim shows only along the foot.
    cairo_pattern_t* rimLight = cairo_pattern_create_linear(0, body.Y, 0, body.Y + body.H);
    AddStop(rimLight, 0, TRgb{1, 1, 1}, 0);
    AddStop(rimLight, 0.7, TRgb{1, 1, 1}, 0);
    AddStop(rimLight, 1, TRgb{1, 1, 1}, state == TButtonState::Disabled ? 0.15 : 0.35);
    cairo_set_source(cr, rimLight);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    {
        const double glossAlpha = state == TButtonState::Disabled ? 0.25 : state == TButtonState::Pressed ? 0.35 : 0.6;
        const double gx = body.X + inset + 3, gy = body.Y + inset + 1.5;
        // The gloss starts just under the top and covers 46% of the inner height.
        const double gw = body.W - 2 * inset - 6, gh = (body.H - 2 * inset) * 0.46;
        // The radius is kept at least 1 so small buttons still get rounded gloss corners.
        RoundedRectPath(cr, gx, gy, gw, gh, std::max(1.0, radius - inset - 3));
        cairo_pattern_t* gloss = cairo_pattern_create_linear(0, gy, 0, gy + gh);
        AddStop(gloss, 0, TRgb{1, 1, 1}, glossAlpha);
        AddStop(gloss, 1, TRgb{1, 1, 1}, 0.04);
        cairo_set_source(cr, gloss);
        cairo_fill(cr);
        cairo_pattern_destroy(gloss);
    }

    // A null or empty caption paints no text.
    if (caption && *caption) {
        TCaptionStyle style;
        style.Face = headline ? TCaptionFace::Headline : TCaptionFace::Rounded;
        // With body H 33 the cap height is 13.2, or 11.22 for headlines, kept between 7 and 34.
        style.CapHeight = std::clamp(body.H * (headline ? 0.34 : 0.40), 7.0, 34.0);
        style.Outline = Darker(colour, 0.6);
        style.OutlineWidth = headline ? 3.4 : std::clamp(body.H * 0.075, 1.6, 2.6);
        if (state == TButtonState::Disabled) {
            style.Top = Hex(0xeef0f2);
            style.Bottom = Hex(0xc9ced3);
            style.ShadowAlpha = 0.15;
            style.Alpha = 0.85;
        }
        if (state == TButtonState::Hovered) style.Bottom = Hex(0xfff2b0);
        // Centred on the body, 0.5 px low. The width allowance drops 0.55*radius per end and 6 px:
        // W 114 with radius 14 gives 92.6.
        PaintCaption(cr, caption, body.X + body.W / 2, body.Y + body.H / 2 + 0.5, body.W - 2 * radius * 0.55 - 6,
                     style);
    }
}

void PaintWell(cairo_t* cr, double x, double y, double w, double h, double radius)
{
    RoundedRectPath(cr, x, y, w, h, radius);
    SetColor(cr, Hex(0x0b2444), 0.42);
    // fill_preserve keeps the outline for the bevel stroke below.
    cairo_fill_preserve(cr);
    // Recessed: a dark edge at the top left, a light one at the bottom right.
    cairo_pattern_t* edge = cairo_pattern_create_linear(x, y, x + w * 0.25, y + h);
    AddStop(edge, 0, Hex(0x000814), 0.55);
    AddStop(edge, 0.5, Hex(0x000814), 0.1);
    AddStop(edge, 1, Hex(0x9fd8ff), 0.45);
    cairo_set_source(cr, edge);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

void CutButtonWell(cairo_t* cr, double x, double y, double w, double h, double radius)
{
    // A dark ring 2.5 px wide around the hole; its inner part is erased next.
    RoundedRectPath(cr, x - 2.5, y - 2.5, w + 5, h + 5, radius + 2.5);
    SetColor(cr, Hex(0x0b2444), 0.6);
    cairo_fill(cr);
    cairo_save(cr);
    RoundedRectPath(cr, x, y, w, h, radius);
    // CLEAR leaves the inner rectangle fully transparent, so anything drawn beneath the finished
    // image shows through. The restore puts the operator back before the rim is stroked.
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_fill(cr);
    cairo_restore(cr);
    // The gold rim sits 1.2 px outside the hole, so its 1.6 px stroke reaches only 0.4 px into the
    // hole.
    RoundedRectPath(cr, x - 1.2, y - 1.2, w + 2.4, h + 2.4, radius + 1.2);
    cairo_pattern_t* rim = cairo_pattern_create_linear(0, y, 0, y + h);
    AddStop(rim, 0, Hex(0xfff0a0));
    AddStop(rim, 1, Hex(0xc98a1c));
    cairo_set_source(cr, rim);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
}

void PaintWindow(cairo_t* cr, double w, double h, const TWindowLook& look)
{
    const bool ribbon = look.Title != nullptr;
    // Windows with a title start their frame 16 px down to leave room for the ribbon. A 360x300
    // titled window gets frame {4, 16, 350, 277}.
    const double top = ribbon ? 16 : 4;
    const double frameRadius = 24;
    const TBox frame{4, top, w - 10, h - top - 7};

    // Shadow and gold frame.
    RoundedRectPath(cr, frame.X, frame.Y, frame.W, frame.H, frameRadius);
    SoftShadow(cr, 2.5, 4, 3.5, 0.5);
    SetColor(cr, Hex(0x6b3d0c));
    cairo_fill(cr);
    RoundedRectPath(cr, frame.X + 1.5, frame.Y + 1.5, frame.W - 3, frame.H - 3, frameRadius - 1.5);
    cairo_pattern_t* gold = cairo_pattern_create_linear(0, frame.Y, 0, frame.Y + frame.H);
    AddStop(gold, 0, Hex(0xfff1a8));
    AddStop(gold, 0.12, Hex(0xf7c945));
    AddStop(gold, 0.55, Hex(0xf2b51f));
    AddStop(gold, 1, Hex(0xb8741a));
    cairo_set_source(cr, gold);
    cairo_fill(cr);

    // The blue glass panel inside, recessed into the frame.
    const double border = 9;
    // The panel lies 9 px inside the frame, and its radius drops to 24 - 9 = 15 so the two curves
    // stay parallel.
    const TBox panel{frame.X + border, frame.Y + border, frame.W - 2 * border, frame.H - 2 * border};
    RoundedRectPath(cr, panel.X - 1.5, panel.Y - 1.5, panel.W + 3, panel.H + 3, frameRadius - border + 1.5);
    SetColor(cr, Hex(0x7a4710));
    cairo_fill(cr);
    RoundedRectPath(cr, panel.X, panel.Y, panel.W, panel.H, frameRadius - border);
    cairo_pattern_t* glass = cairo_pattern_create_linear(0, panel.Y, 0, panel.Y + panel.H);
    AddStop(glass, 0, Hex(0x3b8fcb));
    AddStop(glass, 0.35, Hex(0x2570ad));
    AddStop(glass, 1, Hex(0x153d6a));
    cairo_set_source(cr, glass);
    cairo_fill_preserve(cr);
    // Soft light from the top left across the glass.
    cairo_save(cr);
    // The clip uses the preserved glass path, so the light, sheen bands and edge stroke stay
    // inside the panel until the restore.
    cairo_clip(cr);
    SoftLight(cr, panel.X + panel.W * 0.2, panel.Y + panel.H * 0.1, std::max(panel.W, panel.H) * 0.7, Hex(0x9fe0ff),
              0.28);
    // Faint diagonal sheen bands.
    for (int band = 0; band < 3; ++band) {
        // Three bands at 15%, 45% and 75% of the width, 28, 34 and 40 px wide. Each leans left by
        // 0.6 of the panel height.
        const double x0 = panel.X + panel.W * (0.15 + 0.3 * band);
        cairo_move_to(cr, x0, panel.Y);
        cairo_line_to(cr, x0 + 28 + band * 6, panel.Y);
        cairo_line_to(cr, x0 - panel.H * 0.6 + 28 + band * 6, panel.Y + panel.H);
        cairo_line_to(cr, x0 - panel.H * 0.6, panel.Y + panel.H);
        cairo_close_path(cr);
        SetColor(cr, TRgb{1, 1, 1}, 0.035);
        cairo_fill(cr);
    }
    // Recessed edge of the glass.
    RoundedRectPath(cr, panel.X, panel.Y, panel.W, panel.H, frameRadius - border);
    // Inside the clip only the inner 2 px of this 4 px stroke show.
    cairo_set_line_width(cr, 4);
    SetColor(cr, Hex(0x061a33), 0.35);
    cairo_stroke(cr);
    cairo_restore(cr);

    // Gloss on the frame's top and studs at its corners.
    Gloss(cr, w / 2, frame.Y + 4, frame.W * 0.42, 3.2, 0.55);
    const double studs[][2] = {{frame.X + 11, frame.Y + 11},
                               {frame.X + frame.W - 11, frame.Y + 11},
                               {frame.X + 11, frame.Y + frame.H - 11},
                               {frame.X + frame.W - 11, frame.Y + frame.H - 11}};
    for (const auto& stud : studs) {
        cairo_arc(cr, stud[0], stud[1], 4.2, 0, 2 * M_PI);
        SetColor(cr, Hex(0x7a4710));
        cairo_fill(cr);
        cairo_arc(cr, stud[0], stud[1], 3.2, 0, 2 * M_PI);
        FillLit(cr, stud[0], stud[1], 3.2, Hex(0xffd75a));
        // Clears the path so the next stud's arc does not begin with a line joined from a leftover
        // current point.
        cairo_new_path(cr);
    }

    if (look.HeaderBand) {
        // The game writes its titles with their letters' middle about 22 below the window's top.
        RoundedRectPath(cr, panel.X + 8, panel.Y + 1.5, panel.W - 16, 25, 11);
        SetColor(cr, Hex(0x0b2444), 0.35);
        cairo_fill(cr);
        cairo_move_to(cr, panel.X + 22, panel.Y + 29.5);
        cairo_line_to(cr, panel.X + panel.W - 22, panel.Y + 29.5);
        SetColor(cr, Hex(0xffe680), 0.55);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
    }

    if (ribbon) {
        // A red ribbon plaque across the top carrying the title.
        const double rw = std::min(w * 0.62, 250.0), rh = 34;
        const double rx = (w - rw) / 2 - 1, ry = 1;
        // side -1 draws the left tail and +1 the right. Each tail reaches 22 px out with a notch
        // at 14 px. The tails are drawn before the plaque so it covers their inner ends.
        for (int side = -1; side <= 1; side += 2) {
            const double tailX = side < 0 ? rx + 4 : rx + rw - 4;
            cairo_move_to(cr, tailX, ry + 9);
            cairo_line_to(cr, tailX + side * 22, ry + 11);
            cairo_line_to(cr, tailX + side * 14, ry + 22);
            cairo_line_to(cr, tailX + side * 22, ry + 33);
            cairo_line_to(cr, tailX, ry + 31);
            cairo_close_path(cr);
            SetColor(cr, Hex(0x8e1f1a));
            cairo_fill_preserve(cr);
            SetColor(cr, Hex(0x5a0f0c));
            cairo_set_line_width(cr, 1.3);
            cairo_stroke(cr);
        }
        RoundedRectPath(cr, rx, ry, rw, rh, 10);
        SoftShadow(cr, 1, 2.5, 2, 0.45);
        SetColor(cr, Hex(0x6b3d0c));
        cairo_fill(cr);
        RoundedRectPath(cr, rx + 1.5, ry + 1.5, rw - 3, rh - 3, 8.5);
        cairo_pattern_t* red = cairo_pattern_create_linear(0, ry, 0, ry + rh);
        AddStop(red, 0, Hex(0xff8a5c));
        AddStop(red, 0.45, Hex(0xe2452b));
        AddStop(red, 1, Hex(0xa8231c));
        cairo_set_source(cr, red);
        cairo_fill(cr);
        RoundedRectPath(cr, rx + 3.5, ry + 3.5, rw - 7, rh - 7, 6.5);
        SetColor(cr, Hex(0xffd75a), 0.85);
        cairo_set_line_width(cr, 1);
        // Zero dashes turns dashing off, so the inner trim is a solid line even if a dash pattern
        // was set before.
        cairo_set_dash(cr, nullptr, 0, 0);
        cairo_stroke(cr);
        Gloss(cr, w / 2 - 1, ry + 9, rw * 0.42, 5, 0.45);
        TCaptionStyle style;
        style.Face = TCaptionFace::Headline;
        style.CapHeight = 15;
        style.Top = Hex(0xfffbd0);
        style.Bottom = Hex(0xffc93a);
        style.Outline = Hex(0x5a0f0c);
        style.OutlineWidth = 3;
        // The title is centred on the plaque with 13 px kept clear at each end.
        PaintCaption(cr, look.Title, w / 2 - 1, ry + rh / 2 + 0.5, rw - 26, style);
    }
}
