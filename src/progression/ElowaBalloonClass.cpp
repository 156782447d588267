/*
 * Picks and shows the heroine's speech balloon. ProgressSpeech and CommentOnItem gather candidate
 * lines, asking the owner through OnItemStatusQuestion what is unlocked or bought, and sayOneOf
 * picks one of them at random. Say closes any open balloon and queues the text. Frame counts up to
 * SayDelayTime before showPending lays the balloon out around (Left, Top). From then on, each
 * frame draws it scaled by the popper plus the wobble, fades its alpha toward the target, and
 * closes it after a time that grows with the length of the text.
 */
#include "ElowaBalloonClass.h"

#include "engine/GameRandom.h"
#include "engine/ImageTable.h"
#include "engine/OmegaImageList.h"
#include "engine/SharedGameTypes.h"

#include <algorithm>
#include <cmath>

namespace ElowaSpeech {

const char* const kThanks = "   Vielen Dank|   f\xFCrs Spielen!";
const char* const kHelpMe = "   Hilf mir diese kahle Insel|   besonders sch\xF6n zu|  machen!";
const char* const kStageTexts[9] = {
    "   Oh weh! Diese Insel ist so|   kahl und leer!",
    "   Vor mir liegt harte Arbeit,|   bis meine Insel fertig|    dekoriert ist.",
    "   Nicht schlecht! Ich habe gute|   Fortschritte gemacht.",
    "   Puh! Jetzt ist meine Insel ein|   netter Platz geworden.",
    "   Wie sch\xF6n!",
    "   Puh! Es war harte Arbeit, aber|   ich habe es schnell geschafft.",
    "   Unglaublich! Fr\xFCher war ich|   eine Magd und heute bin ich|  Prinzessin.",
    "   Wow! Ich h\xE4tte nie geglaubt,|   dass mir eine solch h\xFC" "bsche|  Insel geh\xF6rt!",
    "   Perfekt! Ich bin nun die|   Prinzessin meiner ganz|  pers\xF6nlichen Insel!",
};
const char* const kFlagsHint = "   H\xFC" "bsche Burgzinnen! Flaggen|   auf den T\xFCrmen w\xFCrden auch|  sehr sch\xF6n aussehen.";
const char* const kLogoHint =
    "   H\xFC" "bsche Fahnen! Wenn die|   auf den Burgzinnen wehen,|   sieht das Schloss gleich|  viel sch\xF6ner aus.";
const char* const kCastleComplete = "   Wow! Jetzt ist mein Schloss|   endlich fertig! ";
const char* const kShortReactions[10] = {
    " Das sieht besser aus!", "   Gut.",          "   Ja...", "   Gro\xDF" "artige Wahl!", "   Gute Entscheidung.",
    "   Nicht schlecht...",   "   Wow!",          "   Fantastisch!", "   Perfekt!",     "   Wie sch\xF6n!",
};

// Items without a line of their own get an empty string, which CommentOnItem treats as no comment.
const char* CommentOn(TElowaIslandItemType type)
{
    switch (type) {
    case eiBerryBush: return "   Diese Beeren sind so verlockend.|   Aber ich muss noch warten,|  bis sie reif sind!";
    case eiFacedOakTree:
        return "   Gro\xDF" "artig! Ich hoffe einige|   Feen kommen hierher und leben|  in dieser wunderbaren Eiche.";
    case eiStandingRoot: return "   Ich wusste nicht, dass|   Sellerie derart gro\xDF|  wird!";
    case eiRedFlowers: return "   Welch sch\xF6ne scharlachrote|   Blumen!";
    case eiPinkFurballs: return "   Rosa und sch\xF6n!";
    case eiBonsai: return "   Ich hoffe dieser Bonsai|   wird uralt.";
    case eiBalloonCactus: return "   Hahaha! Der Kaktus sieht so|   ulkig aus, aber sch\xF6n!";
    case eiCastleRoof: return "   Jetzt muss ich T\xFCrme|   f\xFCr mein Schloss|  bauen.";
    case eiCastleTower:
        return "   Gro\xDF" "artiges Schloss! Aber|   es ist so kahl. Es muss|  unbedingt dekoriert|   werden!";
    case eiStone: return "   Nett arrangierte Steine!";
    case eiPinkButterflies: return "   Awww! Rosa Schmetterlinge|   sind sooo s\xFC\xDF!";
    case eiBlueButterflies: return "   Wow! H\xFC" "bsche blaue|   Schmetterlinge!";
    case eiRainbow: return "   Welch wunderbarer Regenbogen!";
    case eiSmallFairies:
        return "   Ich bin so gl\xFC" "cklich. Ich bin|   nicht l\xE4nger einsam, die|   Feen sind gekommen und|   wohnen jetzt bei "
               "mir.";
    default: return "";
    }
}

}  // namespace ElowaSpeech

namespace {

// The point in the balloon picture that the text block is centred on, measured from the balloon's
// position.
constexpr int kTextAtX = 101, kTextAtY = 45;
constexpr int kLineHeight = kBalloonLineHeight;

}  // namespace

// Ends with Reset so every layout and timing field starts idle. Reset leaves the popper and the
// wobble as they are.
TElowaBalloon::TElowaBalloon(TOmegaImageList& images) : images_(images), narration_(images)
{
    SetUpBalloonWriting(narration_, BalloonMaxAlpha, BalloonAlphaDec);
    popper_.MaxRatio = 1.1f;
    popper_.UpStep = 0.022f;
    popper_.DownStep = 0.02f;
    // When the delayed pop arrives, the wobble restarts, so each new balloon begins its sway
    // afresh.
    popper_.OnDelayedPopHappens = [this](TSpritePopper&) { wobble_.RestartUpwards(); };
    wobble_.SetUp(-0.015f, 0.015f, 0.0012f, 0.0012f);
    Reset();
}

void TElowaBalloon::Say(std::string_view text)
{
    // The old balloon starts fading while the new text waits out the delay. A second Say within
    // that delay replaces the pending text and restarts the clock.
    Close();
    pendingText_ = std::string(text);
    lastText_ = pendingText_;
    delayClock_ = 0;
    pending_ = true;
}

void TElowaBalloon::Close()
{
    // A zero target starts the fade-out in Frame and stops the lifetime count.
    target_ = 0;
    narration_.StartVanishing();
}

void TElowaBalloon::Reset()
{
    pending_ = false;
    pendingText_.clear();
    textWidth_ = 0;
    lineCount_ = 0;
    alpha_ = 0;
    target_ = 0;
    shownTime_ = 0;
    // Ten seconds until showPending computes the real duration from the text.
    duration_ = 10000;
    delayClock_ = 0;
    narration_.Clear();
}

void TElowaBalloon::LoadSizes()
{
    // A balloon picture that is missing keeps the stand-in size: its scale is never a division by 0.
    const TTileSize size = images_.TileSize(Img("ElowaBalloon"));
    if (size.Width > 0 && size.Height > 0) {
        imageWidth_ = size.Width;
        imageHeight_ = size.Height;
    }
}

// The balloon's width without the popper and wobble factor: the scale that Frame would use,
// applied to the tile's current width.
int TElowaBalloon::DrawnWidth() const
{
    const float scaleX = static_cast<float>(textWidth_ + BalloonWidthEdge) / imageWidth_;
    return static_cast<int>(std::lround(scaleX * images_.TileSize(Img("ElowaBalloon")).Width));
}

void TElowaBalloon::showPending()
{
    pending_ = false;
    const std::string& text = pendingText_;
    textWidth_ = narration_.FirstLineWidth(text);
    lineCount_ = narration_.LineCount(text);
    bx_ = Left + static_cast<int>(-((textWidth_ + BalloonWidthEdge) / 2) + textWidth_ / 170.0 * 12);
    // Centred vertically on Top by the height of its lines plus the edge.
    by_ = Top - (lineCount_ * kLineHeight + BalloonHeightEdge) / 2;
    // The text block is centred on the point (kTextAtX, kTextAtY) inside the balloon.
    narration_.SetText(bx_ + kTextAtX - textWidth_ / 2, by_ + kTextAtY - (lineCount_ * kLineHeight) / 2, text);
    alpha_ = BalloonStartingAlpha;
    target_ = BalloonMaxAlpha;
    shownTime_ = 0;
    // The duration is the text length in bytes times TimePerChar, but never less than
    // MinBalloonTime.
    duration_ = std::max(static_cast<int>(text.size()) * TimePerChar, MinBalloonTime);
    popper_.PopAfter(PopperDelay);
}

void TElowaBalloon::Frame()
{
    // The pending text waits SayDelayTime, counted in FrameTime steps, and then appears.
    if (pending_) {
        delayClock_ += FrameTime;
        if (delayClock_ >= SayDelayTime) showPending();
    }
    popper_.Update();
    wobble_.Step();
    const float k = popper_.Ratio() + wobble_.Value;
    // Drawn while it is still visible or while it is fading in. Once alpha reaches 0 with no
    // target, nothing is drawn.
    if (alpha_ > 0 || target_ > 0) {
        const float scaleX = static_cast<float>(textWidth_ + BalloonWidthEdge) / imageWidth_ * k;
        const float scaleY = static_cast<float>(lineCount_ * kLineHeight + BalloonHeightEdge) / imageHeight_ * k;
        images_.DrawSmooth(Img("ElowaBalloon"), bx_, by_, 0, 0.5f, 0.43f, scaleX, scaleY, 255, 255, 255, alpha_, 0);
    }
    // The fade step comes after drawing, so an alpha change shows on the next frame.
    if (alpha_ < target_) alpha_ = std::min(alpha_ + BalloonAlphaInc, target_);
    else if (alpha_ > target_) alpha_ = std::max(alpha_ - BalloonAlphaDec, target_);
    narration_.Draw();
    // Time is counted only while the balloon is meant to be shown. shownTime_ is held at the
    // duration once Close has run.
    if (target_ > 0) {
        shownTime_ += FrameTime;
        if (shownTime_ >= duration_) {
            shownTime_ = duration_;
            Close();
        }
    }
}

TElowaBalloon::TStatus TElowaBalloon::status(TElowaIslandItemType type)
{
    // Without a handler, all three flags keep TStatus's default values.
    TStatus s;
    if (OnItemStatusQuestion) OnItemStatusQuestion(*this, type, s.Unlocked, s.AnyBought, s.AllBought);
    return s;
}

void TElowaBalloon::sayOneOf(const std::vector<std::string>& candidates)
{
    // With no candidates nothing is said, and a balloon already showing stays open.
    if (candidates.empty()) return;
    Say(candidates[static_cast<std::size_t>(Random(static_cast<int>(candidates.size())))]);
}

void TElowaBalloon::ProgressSpeech(int stage)
{
    using namespace ElowaSpeech;
    // The stage line is always the first candidate, with the stage clamped to 0..8. For example,
    // stage 11 uses the text for stage 8.
    std::vector<std::string> candidates{kStageTexts[std::clamp(stage, 0, 8)]};
    // Each check asks the owner again, so every suggestion is judged against the island as it
    // stands now.
    const auto unlocked = [this](TElowaIslandItemType t) { return status(t).Unlocked; };
    const auto bought = [this](TElowaIslandItemType t) { return status(t).AnyBought; };
    // Every hint whose condition holds joins the draw alongside the stage line.
    const auto suggest = [&candidates](bool condition, const char* text) {
        if (condition) candidates.emplace_back(text);
    };
    suggest(unlocked(eiBlueButterflies) && !bought(eiBlueButterflies),
            "   Hmmm... Schmetterlinge w\xFCrden|   meine Insel schlagartig viel,|  viel sch\xF6ner machen!");
    suggest(unlocked(eiCastleBase) && !bought(eiCastleBase), "   Ich m\xF6" "chte nun mein eigenes|   Schloss bauen!");
    suggest(unlocked(eiSunFlowers) && unlocked(eiSmallFairies) && !bought(eiSmallFairies),
            "   Ich w\xFCnschte, einige von Lunas|   Feenfreundinnen w\xFCrden hier|   ein bisschen Zeit mit mir|  "
            "verbringen!");
    suggest(unlocked(eiBlueButterflies) && !bought(eiPond),
            "   Ich glaube mit einem Teich|   w\xFCrde der Garten viel|  sch\xF6ner aussehen...");
    suggest(unlocked(eiStandingRoot) && !bought(eiRedFlowers),
            "   Scharlachrote Blumen! K\xF6nnten|   die hier wachsen?");
    suggest(bought(eiFacedOakTree) && unlocked(eiStone) && !bought(eiStone),
            "   Ich sollte einige Steine um|   den Stamm der Eiche legen,|  um sie zu sch\xFCtzen.");
    suggest(unlocked(eiPinkFurballs) && !bought(eiPinkFurballs),
            "   Vevi gab mir einige Nelkensamen.|   Ich sollte sie so bald wie|    m\xF6glich s\xE4" "en.");
    suggest(unlocked(eiPinkFurballs) && !bought(eiAppleTree),
            "   Vielleicht sollte ich einige|   Apfelb\xE4ume pflanzen. Ich|  liebe \xC4pfel!");
    suggest(unlocked(eiYellowBush) && !bought(eiPineTree),
            "   Ich habe noch einige Kiefernzapfen|   aus dem Dschungel.  Ich frage|   mich, ob es jetzt die "
            "richtige|     Zeit ist, sie zu pflanzen?");
    suggest(unlocked(eiBerryBush) && !bought(eiBerryBush), "   Ich liebe Beeren. Ich werde|   jetzt welche pflanzen.");
    sayOneOf(candidates);
}

void TElowaBalloon::CommentOnItem(TElowaIslandItemType type)
{
    using namespace ElowaSpeech;
    std::vector<std::string> candidates;
    if (const std::string comment = CommentOn(type); !comment.empty()) candidates.push_back(comment);
    // Buying the logo while no flags are owned suggests flags, and buying flags while no logo is
    // owned suggests the logo.
    if (type == eiCastleLogo && !status(eiCastleFlags).AnyBought) candidates.emplace_back(kFlagsHint);
    if (type == eiCastleFlags && !status(eiCastleLogo).AnyBought) candidates.emplace_back(kLogoHint);
    // The completion line joins only when both the logo and the flags are wholly bought.
    if ((type == eiCastleLogo || type == eiCastleFlags) && status(eiCastleLogo).AllBought &&
        status(eiCastleFlags).AllBought)
        candidates.emplace_back(kCastleComplete);
    // A short reaction is used only when the item has no comment and no hint applies.
    if (candidates.empty()) candidates.emplace_back(kShortReactions[Random(10)]);
    sayOneOf(candidates);
}
