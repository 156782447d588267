// The effects, one recipe per name, in the order of the sounds folder's list.
#include "Effects.h"

#include "Mastering.h"

#include <algorithm>
#include <cmath>

namespace {

struct TNote {
    double at;       // seconds
    int key;
    int velocity;
    double length;   // seconds
};

// Notes of one General MIDI instrument, mixed to mono.
TMono Instrument(TFluidRenderer& fluid, int program, const std::vector<TNote>& notes, double seconds)
{
    std::vector<TMidiEvent> events;
    events.push_back({0, TMidiEvent::Kind::Program, 0, program, 0});
    events.push_back({0, TMidiEvent::Kind::Control, 0, 91, 30});
    events.push_back({0, TMidiEvent::Kind::Control, 0, 93, 0});
    for (const TNote& note : notes) {
        const auto on = static_cast<std::int64_t>(note.at * kSampleRate);
        const auto off = static_cast<std::int64_t>((note.at + note.length) * kSampleRate);
        events.push_back({on, TMidiEvent::Kind::NoteOn, 0, note.key, note.velocity});
        events.push_back({off, TMidiEvent::Kind::NoteOff, 0, note.key, 0});
    }
    return ToMono(fluid.Render(events, static_cast<std::int64_t>(seconds * kSampleRate)));
}

// A struck bar or bell: inharmonic partials, the higher ones dying faster.
TMono Bell(double hz, double seconds, double decay, std::initializer_list<std::pair<double, double>> partials)
{
    std::vector<TPhase> phases(partials.size());
    return Synthesise(seconds, [&](double t, int) {
        double sum = 0.0;
        std::size_t k = 0;
        for (const auto& [ratio, gain] : partials) {
            sum += gain * phases[k].Sine(hz * ratio) * Percussive(t, 0.001, decay / ratio);
            ++k;
        }
        return sum;
    });
}

// A short knock of wood: two damped resonances and a click of noise.
TMono WoodKnock(double hz, double seconds, std::uint32_t seed)
{
    TNoise noise(seed);
    TPhase low, high;
    TFilter click;
    return Synthesise(seconds, [&](double t, int) {
        const double body = 0.8 * low.Sine(hz * (1.0 + 0.25 * std::exp(-t / 0.01))) * Percussive(t, 0.001, 0.035)
                          + 0.35 * high.Sine(hz * 2.4) * Percussive(t, 0.0005, 0.015);
        const double tick = click.Band(noise.Next(), 2500.0, 1.2) * Percussive(t, 0.0003, 0.006);
        return body + 0.8 * tick;
    });
}

// Noise through a band-pass whose centre moves, under a swell: swishes and whooshes.
template <typename Centre>
TMono Whoosh(double seconds, std::uint32_t seed, double resonance, Centre centre, double rise, double fall)
{
    TNoise noise(seed);
    TFilter band;
    return Synthesise(seconds, [&](double t, int) {
        return band.Band(noise.Next(), centre(t), resonance) * Swell(t, rise, seconds, fall);
    });
}

TMono FruitBounce(double hz, std::uint32_t seed)
{
    // A soft round thud: the fruit's pitch drops as it squashes, with a faint grassy tick.
    TNoise noise(seed);
    TPhase body, overtone;
    TFilter grass;
    return Synthesise(0.22, [&](double t, int) {
        const double pitch = hz * (1.0 + 0.6 * std::exp(-t / 0.018));
        const double thud = body.Sine(pitch) * Percussive(t, 0.002, 0.05)
                          + 0.25 * overtone.Triangle(pitch * 2.01) * Percussive(t, 0.001, 0.02);
        const double tick = grass.Band(noise.Next(), 3200.0, 0.8) * Percussive(t, 0.0005, 0.008);
        return thud + 0.35 * tick;
    });
}

TMono AnimalHit(int variant)
{
    TNoise noise(400 + variant);
    TPhase voice, vibrato;
    TFilter thump;
    switch (variant) {
    case 1:   // bonk and a falling squeak
        return Synthesise(0.32, [&](double t, int) {
            const double bonk = thump.Low(noise.Next(), 400.0) * Percussive(t, 0.001, 0.03) * 3.0;
            const double squeak = voice.Sine(GlideExp(t - 0.03, 0.25, 1300.0, 500.0) * (1.0 + 0.03 * vibrato.Sine(28.0)))
                                * Swell(t - 0.03, 0.01, 0.28, 0.12);
            return bonk + 0.7 * squeak;
        });
    case 2:   // a springy boing
        return Synthesise(0.45, [&](double t, int) {
            const double hz = 320.0 * (1.0 + 0.35 * std::exp(-t / 0.08) * vibrato.Sine(18.0));
            return voice.Triangle(hz) * Percussive(t, 0.002, 0.14);
        });
    default:  // a pop and a chirp upwards
        return Synthesise(0.3, [&](double t, int) {
            const double pop = thump.Band(noise.Next(), 900.0, 1.0) * Percussive(t, 0.0005, 0.012) * 2.0;
            const double chirp = voice.Sine(GlideExp(t - 0.02, 0.18, 600.0, 1800.0)) * Swell(t - 0.02, 0.01, 0.22, 0.1);
            return pop + 0.6 * chirp;
        });
    }
}

TMono Explosion(double seconds, std::uint32_t seed, double boomHz)
{
    TNoise noise(seed);
    TPhase boom;
    TFilter rumble, crackle;
    return Synthesise(seconds, [&](double t, int) {
        const double low = boom.Sine(GlideExp(t, 0.4, boomHz, boomHz * 0.35)) * Percussive(t, 0.003, 0.18);
        const double body = rumble.Low(noise.Next(), GlideExp(t, seconds, 2500.0, 300.0)) * Percussive(t, 0.002, 0.22);
        const double sparks = crackle.High(noise.Next(), 3000.0) * (noise.Unit() > 0.995 ? 1.0 : 0.05) * Percussive(t, 0.05, 0.3);
        return 0.9 * low + 1.6 * body + 0.5 * sparks;
    });
}

const std::vector<TEffectRecipe> kRecipes = {
    {Sfx("Aerosol"), -20.0, [](TFluidRenderer&) {
         // A spray can: bright hiss that swells, hangs and fades.
         TNoise noise(1);
         TFilter high, band;
         return Synthesise(0.9, [&](double t, int) {
             const double hiss = high.High(noise.Next(), 3500.0);
             return band.Band(hiss, GlideExp(t, 0.9, 5500.0, 7000.0), 0.6) * Swell(t, 0.04, 0.9, 0.3);
         });
     }},
    {Sfx("ElowaIslandItem"), -16.0, [](TFluidRenderer& fluid) {
         // Something new for the island: a harp runs up and a celesta sparkles on top.
         TMono harp = Instrument(fluid, 46, {{0.00, 67, 90, 0.8}, {0.07, 71, 90, 0.8}, {0.14, 74, 90, 0.8}, {0.21, 79, 100, 1.0}}, 1.5);
         MixAt(harp, Instrument(fluid, 8, {{0.24, 86, 80, 0.6}, {0.32, 91, 70, 0.6}}, 1.3), 0.0, 0.8);
         return harp;
     }},
    {Sfx("AnimalHit1"), -16.0, [](TFluidRenderer&) { return AnimalHit(1); }},
    {Sfx("AnimalHit2"), -16.0, [](TFluidRenderer&) { return AnimalHit(2); }},
    {Sfx("AnimalHit3"), -16.0, [](TFluidRenderer&) { return AnimalHit(3); }},
    {Sfx("BonusLetter"), -16.0, [](TFluidRenderer& fluid) {
         return Instrument(fluid, 9, {{0.0, 88, 100, 0.3}, {0.08, 95, 100, 0.5}}, 1.0);
     }},
    {Sfx("BubblePop"), -17.0, [](TFluidRenderer&) {
         // A bubble bursts: a quick upward blip with a wet tick.
         TNoise noise(6);
         TPhase blip;
         TFilter tick;
         return Synthesise(0.12, [&](double t, int) {
             return blip.Sine(GlideExp(t, 0.04, 350.0, 1400.0)) * Percussive(t, 0.001, 0.025)
                  + 0.4 * tick.Band(noise.Next(), 5000.0, 1.5) * Percussive(t, 0.0003, 0.004);
         });
     }},
    {Sfx("Click"), -21.0, [](TFluidRenderer&) {
         // A button pressed: short, dry and a little woody.
         TNoise noise(7);
         TPhase tone;
         TFilter band;
         return Synthesise(0.06, [&](double t, int) {
             return 0.6 * tone.Sine(1900.0) * Percussive(t, 0.0005, 0.008)
                  + band.Band(noise.Next(), 3000.0, 1.5) * Percussive(t, 0.0003, 0.004);
         });
     }},
    {Sfx("Combo"), -14.0, [](TFluidRenderer& fluid) {
         // A combo: a quick brass fanfare, rising.
         return Instrument(fluid, 56, {{0.0, 72, 100, 0.1}, {0.09, 76, 105, 0.1}, {0.18, 79, 110, 0.1}, {0.27, 84, 120, 0.45}}, 1.1);
     }},
    {Sfx("DisabledTile"), -18.0, [](TFluidRenderer&) {
         // Not here: two low, muffled buzzes.
         TPhase buzz;
         TFilter soft;
         return Synthesise(0.3, [&](double t, int) {
             const double gate = Swell(t, 0.005, 0.11, 0.03) + Swell(t - 0.15, 0.005, 0.13, 0.05);
             return soft.Low(buzz.Square(150.0), 900.0) * gate;
         });
     }},
    {Sfx("Fireworks"), -15.0, [](TFluidRenderer&) {
         // A rocket bursts, then sparks crackle away.
         TMono sound = Explosion(1.2, 11, 90.0);
         TNoise noise(12);
         TFilter fizz;
         MixAt(sound, Synthesise(1.0, [&](double t, int) {
                   const double spark = noise.Unit() > 0.985 ? noise.Next() : 0.0;
                   return fizz.High(spark, 2000.0) * Percussive(t, 0.1, 0.35) * 2.5;
               }), 0.15);
         return sound;
     }},
    {Sfx("FlowerFound"), -16.0, [](TFluidRenderer& fluid) {
         // A flower found: a dreamy celesta arpeggio.
         return Instrument(fluid, 8, {{0.0, 79, 90, 0.6}, {0.08, 83, 90, 0.6}, {0.16, 86, 95, 0.6}, {0.24, 91, 100, 0.9}}, 1.5);
     }},
    {Sfx("FruitBlaster"), -15.0, [](TFluidRenderer&) {
         // The blaster's wave: a rising zap inside a whoosh.
         TNoise noise(13);
         TPhase zap;
         TFilter band;
         return Synthesise(0.6, [&](double t, int) {
             const double whoosh = band.Band(noise.Next(), GlideExp(t, 0.5, 500.0, 4000.0), 1.5) * Swell(t, 0.05, 0.6, 0.25);
             const double ray = zap.Triangle(GlideExp(t, 0.35, 200.0, 1600.0)) * Swell(t, 0.01, 0.45, 0.2);
             return whoosh + 0.5 * ray;
         });
     }},
    {Sfx("FruitBomb"), -13.0, [](TFluidRenderer&) { return Explosion(0.9, 14, 120.0); }},
    {Sfx("FruitBounce1"), -17.0, [](TFluidRenderer&) { return FruitBounce(190.0, 15); }},
    {Sfx("FruitBounce2"), -17.0, [](TFluidRenderer&) { return FruitBounce(225.0, 16); }},
    {Sfx("FruitBounce3"), -17.0, [](TFluidRenderer&) { return FruitBounce(260.0, 17); }},
    {Sfx("FruitMatch"), -16.0, [](TFluidRenderer&) {
         // A match: two bright chimes a fifth apart, close together.
         TMono sound = Bell(1318.5, 0.55, 0.22, {{1.0, 1.0}, {2.0, 0.3}, {3.0, 0.12}});
         MixAt(sound, Bell(1975.5, 0.5, 0.2, {{1.0, 0.8}, {2.0, 0.25}}), 0.05);
         return sound;
     }},
    {Sfx("FruitSlotTing"), -17.0, [](TFluidRenderer&) {
         return Bell(2637.0, 0.5, 0.2, {{1.0, 1.0}, {2.76, 0.2}, {5.4, 0.08}});
     }},
    {Sfx("FruitSwap"), -19.0, [](TFluidRenderer&) {
         // Two fruits change places: a light, quick swish up and down.
         return Whoosh(0.26, 20, 1.2, [](double t) { return 600.0 + 2200.0 * std::sin(std::numbers::pi * t / 0.26); }, 0.05, 0.12);
     }},
    {Sfx("Hammer"), -13.0, [](TFluidRenderer&) {
         // The hammer strikes: a heavy thud and a short ring of metal.
         TNoise noise(21);
         TPhase thud;
         TFilter body;
         TMono sound = Synthesise(0.5, [&](double t, int) {
             return 1.2 * thud.Sine(GlideExp(t, 0.08, 160.0, 70.0)) * Percussive(t, 0.001, 0.07)
                  + 1.5 * body.Low(noise.Next(), 1200.0) * Percussive(t, 0.0005, 0.02);
         });
         MixAt(sound, Bell(820.0, 0.45, 0.15, {{1.0, 0.4}, {1.52, 0.3}, {2.33, 0.2}}), 0.0);
         return sound;
     }},
    {Sfx("ItemActivate"), -17.0, [](TFluidRenderer&) {
         // A power switched on: a quick chiptune arpeggio upward.
         TPhase tone;
         TFilter soft;
         const double notes[] = {72, 76, 79, 84, 88};
         return Synthesise(0.42, [&](double t, int) {
             const int step = std::min(4, static_cast<int>(t / 0.06));
             return soft.Low(tone.Square(NoteHz(notes[step])), 3500.0) * 0.5 * Percussive(t - step * 0.06, 0.002, step == 4 ? 0.1 : 0.05);
         });
     }},
    {Sfx("Ladybug"), -19.0, [](TFluidRenderer&) {
         // A ladybug flutters in: a soft buzz of wings that comes and goes.
         TPhase wing, flutter, drift;
         TFilter soft;
         return Synthesise(0.8, [&](double t, int) {
             const double buzz = soft.Band(wing.Saw(210.0 + 25.0 * drift.Sine(3.0)), 1400.0, 1.0);
             return buzz * (0.6 + 0.4 * flutter.Sine(32.0)) * Swell(t, 0.15, 0.8, 0.3);
         });
     }},
    {Sfx("LockerBounce"), -17.0, [](TFluidRenderer&) { return WoodKnock(380.0, 0.15, 24); }},
    {Sfx("LockerBreak"), -14.0, [](TFluidRenderer&) {
         // A crate cracks open: splintering snaps over a hollow knock.
         TMono sound = WoodKnock(240.0, 0.25, 25);
         TNoise noise(26);
         for (int snap = 0; snap < 5; ++snap) {
             TFilter band;
             const double centre = 1200.0 + 500.0 * snap;
             MixAt(sound, Synthesise(0.08, [&](double t, int) { return band.Band(noise.Next(), centre, 2.0) * Percussive(t, 0.0005, 0.012) * 1.6; }),
                   0.012 + 0.022 * snap + 0.008 * noise.Unit(), 0.9 - 0.12 * snap);
         }
         return sound;
     }},
    {Sfx("LockerClear"), -16.0, [](TFluidRenderer& fluid) {
         // A frame cleared: a glittering run down the glockenspiel.
         return Instrument(fluid, 9, {{0.0, 96, 90, 0.2}, {0.05, 91, 90, 0.2}, {0.1, 88, 90, 0.2}, {0.15, 84, 95, 0.5}}, 1.0);
     }},
    {Sfx("LockerSwap"), -18.0, [](TFluidRenderer&) {
         // Two crates change places: a heavier, lower slide than the fruits' swish.
         return Whoosh(0.3, 28, 0.9, [](double t) { return 250.0 + 900.0 * std::sin(std::numbers::pi * t / 0.3); }, 0.06, 0.14);
     }},
    {Sfx("MagicKey"), -16.0, [](TFluidRenderer&) {
         // Magic unlocks: a shimmer of high tones rising together.
         std::vector<TPhase> tones(4);
         TPhase wobble;
         const double ratios[] = {1.0, 1.25, 1.5, 2.0};
         return Synthesise(0.9, [&](double t, int) {
             double sum = 0.0;
             for (int k = 0; k < 4; ++k) {
                 const double hz = GlideExp(t, 0.7, 700.0, 1400.0) * ratios[k] * (1.0 + 0.01 * wobble.Sine(7.0 + k));
                 sum += tones[k].Sine(hz) * Swell(t - 0.06 * k, 0.05, 0.7, 0.4);
             }
             return 0.35 * sum;
         });
     }},
    {Sfx("MonsterAbsorbing"), -16.0, [](TFluidRenderer&) {
         // The monster draws in energy: a wobbling hum sinking into a breathy rush.
         TNoise noise(30);
         TPhase hum, wobble;
         TFilter rush;
         return Synthesise(1.2, [&](double t, int) {
             const double hz = GlideExp(t, 1.1, 700.0, 140.0) * (1.0 + 0.08 * wobble.Sine(9.0));
             return 0.6 * hum.Triangle(hz) * Swell(t, 0.1, 1.2, 0.3)
                  + rush.Band(noise.Next(), GlideExp(t, 1.2, 3000.0, 400.0), 2.0) * Swell(t, 0.2, 1.2, 0.4);
         });
     }},
    {Sfx("MonsterHit"), -14.0, [](TFluidRenderer&) {
         // The monster is hurt: a grunt that drops in pitch.
         TPhase voice;
         TFilter throat;
         return Synthesise(0.45, [&](double t, int) {
             const double growl = std::tanh(2.5 * voice.Saw(GlideExp(t, 0.4, 190.0, 90.0)));
             return throat.Band(growl, GlideExp(t, 0.4, 900.0, 450.0), 1.5) * Swell(t, 0.015, 0.45, 0.2) * 1.5;
         });
     }},
    {Sfx("MonsterRoars"), -13.0, [](TFluidRenderer&) {
         // The monster roars: a rough low voice with a breath of noise, rising then falling.
         TNoise noise(32);
         TPhase voice, shake;
         TFilter mouth, breath;
         return Synthesise(1.3, [&](double t, int) {
             const double hz = 80.0 + 35.0 * std::sin(std::numbers::pi * t / 1.3) + 6.0 * shake.Sine(11.0);
             const double growl = std::tanh(3.0 * voice.Saw(hz)) + 0.5 * breath.Low(noise.Next(), 1500.0);
             return mouth.Band(growl, 500.0 + 500.0 * std::sin(std::numbers::pi * t / 1.3), 1.2) * Swell(t, 0.12, 1.3, 0.5) * 1.6;
         });
     }},
    {Sfx("MouseOver"), -26.0, [](TFluidRenderer&) {
         TPhase tone;
         return Synthesise(0.05, [&](double t, int) { return tone.Sine(1500.0) * Percussive(t, 0.002, 0.01); });
     }},
    {Sfx("NotifyHigh"), -15.0, [](TFluidRenderer& fluid) {
         // Good news, a trophy or gold: a vibraphone chord rolled upward, crowned by brass.
         TMono sound = Instrument(fluid, 11, {{0.0, 72, 100, 0.9}, {0.1, 76, 100, 0.9}, {0.2, 79, 105, 0.9}, {0.3, 84, 110, 1.0}}, 2.0);
         MixAt(sound, Instrument(fluid, 61, {{0.3, 72, 95, 0.6}, {0.3, 76, 95, 0.6}, {0.3, 79, 95, 0.6}}, 1.6), 0.0, 0.7);
         return sound;
     }},
    {Sfx("NotifyLow"), -16.0, [](TFluidRenderer& fluid) {
         // Settled news: two gentle falling vibraphone notes.
         return Instrument(fluid, 11, {{0.0, 79, 90, 0.5}, {0.16, 74, 85, 0.9}}, 1.6);
     }},
    {Sfx("PickingTool"), -18.0, [](TFluidRenderer&) {
         // A tool taken from the wall: a quick rising bloop.
         TPhase tone;
         return Synthesise(0.2, [&](double t, int) { return tone.Sine(GlideExp(t, 0.1, 400.0, 950.0)) * Percussive(t, 0.003, 0.05); });
     }},
    {Sfx("ScoreCount"), -22.0, [](TFluidRenderer&) {
         // One tick of the counting score: tiny, so that many in a row stay pleasant.
         TPhase tone;
         return Synthesise(0.05, [&](double t, int) { return tone.Sine(2200.0) * Percussive(t, 0.0008, 0.008); });
     }},
    {Sfx("Shuffle"), -17.0, [](TFluidRenderer&) {
         // The board shuffles: a flurry of light flicks in a swish.
         TNoise noise(37);
         TFilter band, flick;
         return Synthesise(0.7, [&](double t, int) {
             const double local = std::fmod(t, 0.055);
             const double flicks = flick.Band(noise.Next(), 2800.0, 1.5) * Percussive(local, 0.0005, 0.008);
             const double swish = band.Band(noise.Next(), 1200.0 + 800.0 * std::sin(kTwoPi * t * 2.0), 0.8);
             return (1.2 * flicks + 0.4 * swish) * Swell(t, 0.05, 0.7, 0.25);
         });
     }},
    {Sfx("ShuffleNotify"), -16.0, [](TFluidRenderer& fluid) {
         return Instrument(fluid, 9, {{0.0, 91, 100, 0.3}, {0.12, 98, 100, 0.5}}, 1.1);
     }},
    {Sfx("SpiderHit"), -16.0, [](TFluidRenderer&) {
         // A spider squashed: a small splat and a falling chirp.
         TNoise noise(39);
         TPhase chirp;
         TFilter splat;
         return Synthesise(0.25, [&](double t, int) {
             return 1.4 * splat.Low(noise.Next(), GlideExp(t, 0.1, 2500.0, 400.0)) * Percussive(t, 0.001, 0.03)
                  + 0.5 * chirp.Sine(GlideExp(t, 0.2, 700.0, 160.0)) * Percussive(t, 0.005, 0.07);
         });
     }},
    {Sfx("Sweeping"), -18.0, [](TFluidRenderer&) {
         // The broom: three brushing strokes.
         TNoise noise(40);
         TFilter band;
         return Synthesise(0.95, [&](double t, int) {
             const double stroke = Swell(t, 0.08, 0.28, 0.15) + Swell(t - 0.32, 0.08, 0.28, 0.15) + Swell(t - 0.64, 0.08, 0.3, 0.18);
             return band.Band(noise.Next(), 2500.0 + 1500.0 * std::sin(kTwoPi * t / 0.32), 0.7) * stroke;
         });
     }},
    {Sfx("ToolAcquired"), -16.0, [](TFluidRenderer& fluid) {
         // Collected: two marimba notes and a ting.
         return Instrument(fluid, 12, {{0.0, 79, 105, 0.2}, {0.08, 84, 110, 0.4}, {0.08, 91, 70, 0.4}}, 0.9);
     }},
    {Sfx("WhipAway"), -16.0, [](TFluidRenderer&) {
         // Tiles whipped off the board: a fast whoosh rising to a crack.
         TNoise noise(42);
         TMono sound = Whoosh(0.35, 43, 1.4, [](double t) { return GlideExp(t, 0.3, 400.0, 3500.0); }, 0.12, 0.08);
         TFilter crack;
         MixAt(sound, Synthesise(0.06, [&](double t, int) { return crack.High(noise.Next(), 2000.0) * Percussive(t, 0.0005, 0.01); }), 0.28, 1.2);
         return sound;
     }},
    {Sfx("WormHit"), -16.0, [](TFluidRenderer&) {
         // A worm hit: a squishy wobble up and down.
         TPhase tone;
         return Synthesise(0.28, [&](double t, int) {
             const double hz = 300.0 + 220.0 * std::sin(std::numbers::pi * t / 0.2) * std::exp(-t / 0.2);
             return tone.Triangle(hz) * Percussive(t, 0.003, 0.08);
         });
     }},
};

}  // namespace

const std::vector<TEffectRecipe>& EffectRecipes()
{
    return kRecipes;
}
