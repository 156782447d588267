/*
 * Plays fruit-bomb explosions. Start records a blast in a ring of four slots. Each Frame call ages
 * every live blast: it draws the swelling bomb, then a fading fireball, and on the burst frame it
 * throws shell pieces into a second pool. Frame then moves those pieces under gravity and fades
 * them out. Active reports whether anything in either pool is still live, and Reset clears both
 * pools. Nothing ages while Visible is false, because Frame returns first.
 */
#include "BombEffectClass.h"

#include "board/GameBoardClass.h"
#include "engine/GameRandom.h"
#include "engine/GameRounding.h"
#include "engine/ImageTable.h"
#include "engine/OmegaImageList.h"
#include "engine/OmegaScreen.h"

#include <cmath>

namespace {

constexpr int kAdditiveBlend = 2;
constexpr int kMiddle = 17;        // from the explosion area's top-left to its middle
constexpr int kSwellFrames = 3;    // the bomb swells before it bursts
constexpr int kFireFrames = 5;     // tiles of the fireball, one every two frames
// 3 swell frames plus 5 fireball tiles at two frames each gives 13 frames. A blast is drawn at
// ages 0 to 12 and dropped at age 13.
constexpr int kBlastFrames = kSwellFrames + 2 * kFireFrames;
constexpr double kGravity = 0.45;
constexpr double kTwoPi = 6.283185307179586;

}  // namespace

TBombEffect::TBombEffect(TOmegaImageList& images)
    : images_(images)
{
}

bool TBombEffect::Active() const
{
    for (const TBlast& blast : blasts_)
        if (blast.Live) return true;
    for (const TPiece& piece : pieces_)
        if (piece.Live) return true;
    return false;
}

void TBombEffect::Reset()
{
    for (TBlast& blast : blasts_) blast.Live = false;
    for (TPiece& piece : pieces_) piece.Live = false;
}

void TBombEffect::Start(int x, int y)
{
    // The cursor moves before it writes, so a fifth blast reuses the oldest slot even if that
    // blast is still live.
    blastCursor_ = (blastCursor_ + 1) % kBlastCount;
    blasts_[static_cast<std::size_t>(blastCursor_)] = TBlast{true, x + kMiddle, y + kMiddle, 0};
}

void TBombEffect::Frame()
{
    if (!Visible) return;
    // Scaled far beyond their size, these sprites are drawn smoothed.
    images_.Screen().SetSmoothFilter(true);
    TImageListItem* particles = images_.Find(Img("BombParticle"));
    TImageListItem* bomb = images_.Find(Img("FruitBomb"));
    for (TBlast& blast : blasts_) {
        if (!blast.Live) continue;
        const int age = blast.Age++;
        if (age >= kBlastFrames) {
            blast.Live = false;
            continue;
        }
        if (age < kSwellFrames) {
            if (bomb) {
                // Ages 0, 1 and 2 draw the bomb at 1.25, 1.5 and 1.75 times its size.
                const float swell = 1.0f + 0.25f * static_cast<float>(age + 1);
                bomb->DrawColor(blast.X - bomb->TileWidth() / 2, blast.Y - bomb->TileHeight() / 2, 0, 0.5f, 0.5f, swell,
                                swell, 255, 255, 255, 255, PulseFrameOf(Pulse), 0);
            }
            continue;
        }
        // This branch runs once per blast, on the first fireball frame. The code then falls
        // through, so that frame also draws fireball tile 0.
        if (age == kSwellFrames) {
            // The burst throws its pieces all round, a little upwards.
            for (int k = 0; k < kPiecesPerBlast; ++k) {
                pieceCursor_ = (pieceCursor_ + 1) % kPieceCount;
                TPiece& piece = pieces_[static_cast<std::size_t>(pieceCursor_)];
                // A slot that is still live is skipped, not overwritten, so a crowded pool gets
                // fewer than kPiecesPerBlast new pieces.
                if (piece.Live) continue;
                // Each piece gets its own slice of the circle, jittered within the slice, so the
                // pieces spread all round.
                const double angle = kTwoPi * (k + LooksRandom(100) / 100.0) / kPiecesPerBlast;
                const double speed = 4 + LooksRandom(50) / 10.0;
                // The extra -3 on VY throws pieces upward, since screen y grows downward; kGravity
                // then pulls them back down.
                piece = TPiece{true,          static_cast<double>(blast.X),  static_cast<double>(blast.Y),
                               speed * std::cos(angle), speed * std::sin(angle) - 3, 5 + LooksRandom(5),
                               LooksRandom(360),        LooksRandom(2) == 0 ? 15 : -15, 255,
                               0.6f + LooksRandom(5) / 10.0f};
            }
        }
        if (!particles) continue;
        // Ages 3 to 12 map to fireball tiles 0 to 4. Over that span the scale grows from 1.0 to
        // 1.6 and alpha falls from 255 to 135.
        const int fire = (age - kSwellFrames) / 2;
        const float scale = 1.0f + 0.15f * static_cast<float>(fire);
        const int alpha = 255 - fire * 30;
        particles->DrawColor(blast.X - particles->TileWidth() / 2, blast.Y - particles->TileHeight() / 2, 0, 0.5f, 0.5f,
                             scale * 1.6f, scale * 1.6f, 255, 255, 255, alpha, fire, kAdditiveBlend);
    }
    for (TPiece& piece : pieces_) {
        if (!piece.Live) continue;
        piece.X += piece.VX;
        piece.Y += piece.VY;
        piece.VX *= 0.97;
        piece.VY += kGravity;
        // Spin is ±15, so adding 360 keeps the sum positive before the modulo and Angle stays
        // within 0 to 359.
        piece.Angle = (piece.Angle + piece.Spin + 360) % 360;
        // Alpha starts at 255 and loses 9 per frame, so a piece is drawn for 28 frames and dies on
        // the 29th.
        piece.Alpha -= 9;
        if (piece.Alpha <= 0) {
            piece.Live = false;
            continue;
        }
        if (!particles) continue;
        particles->DrawColor(RoundHalfEven(piece.X) - particles->TileWidth() / 2,
                             RoundHalfEven(piece.Y) - particles->TileHeight() / 2, static_cast<float>(piece.Angle), 0.5f,
                             0.5f, piece.Scale, piece.Scale, 255, 255, 255, piece.Alpha, piece.Tile, 0);
    }
    images_.Screen().SetSmoothFilter(false);
}
