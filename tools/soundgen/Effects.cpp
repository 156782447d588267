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

// A blast that speakers of every size carry: a hard crack at 1-4 kHz, a driven mid body
// that falls in pitch, only a short low thump, then crackle. Little of it lies below 150 Hz.
TMono Blast(double seconds, std::uint32_t seed, double bodyHz, double crackleSeconds)
{
    TNoise noise(seed);
    TPhase thump;
    TFilter crack, body, bodyTone, debris;
    TMono sound = Synthesise(seconds, [&](double t, int) {
        const double white = noise.Next();
        const double hit = crack.Band(white, 2400.0, 0.7) * Percussive(t, 0.0005, 0.006) * 3.0;
        const double roar = body.Band(white, GlideExp(t, 0.35, 1800.0, 380.0), 0.9) * Percussive(t, 0.002, 0.24);
        const double tone = bodyTone.Low(thump.Triangle(GlideExp(t, 0.25, bodyHz, bodyHz * 0.5)), 900.0) * Percussive(t, 0.002, 0.07);
        const double driven = std::tanh(2.5 * (1.6 * roar + 0.8 * tone));
        const double tail = debris.Low(noise.Next(), 2200.0) * Swell(t - 0.05, 0.05, seconds - 0.05, seconds * 0.6) * 0.25;
        return hit + driven + tail;
    });
    MixAt(sound, Crackle(crackleSeconds, seed + 1, 220.0, 2000.0, 8000.0, crackleSeconds * 0.4), 0.02, 0.6);
    HighPass(sound, 40.0);
    return sound;
}

// A struck metal bar: the bending modes of a free bar (1 : 2.76 : 5.40 : 8.93), each a pair
// a few hertz apart so the ring shimmers, the higher ones dying faster.
TMono MetalRing(double hz, double seconds, double decay)
{
    const double ratios[] = {1.0, 2.76, 5.40, 8.93};
    const double gains[] = {1.0, 0.7, 0.35, 0.18};
    std::vector<TPhase> phases(8);
    return Synthesise(seconds, [&](double t, int) {
        double sum = 0.0;
        for (int k = 0; k < 4; ++k) {
            const double f = hz * ratios[k];
            const double env = Percussive(t, 0.0004, decay / (1.0 + 0.9 * k));
            sum += gains[k] * env * 0.5 * (phases[2 * k].Sine(f) + phases[2 * k + 1].Sine(f + 2.5 + k));
        }
        return sum;
    });
}

// A monster's voice: three detuned saws and breath through two formants that move as the
// mouth opens and closes. It speaks at once (a 25 ms rise): it answers hits too.
template <typename Pitch, typename Vowel>
TMono MonsterVoice(double seconds, std::uint32_t seed, Pitch pitch, Vowel vowel, double release)
{
    TNoise noise(seed);
    TPhase a, b, c, flutter;
    TFilter first, second, breath;
    TMono sound = Synthesise(seconds, [&](double t, int) {
        const double hz = pitch(t) * (1.0 + 0.02 * flutter.Sine(23.0));
        const double source = a.Saw(hz) + b.Saw(hz * 1.007) + c.Saw(hz * 0.5 * 0.996) * 0.8
                            + 0.6 * breath.High(noise.Next(), 700.0);
        const double open = vowel(t);   // 0 closed (oo) .. 1 open (ah)
        const double f1 = 320.0 + 480.0 * open;
        const double f2 = 850.0 + 500.0 * open;
        const double voiced = 1.4 * first.Band(source, f1, 3.0) + 1.0 * second.Band(source, f2, 4.0);
        return std::tanh(1.8 * voiced) * Swell(t, 0.025, seconds, release);
    });
    HighPass(sound, 60.0);
    return sound;
}

// One strike of the match sound: a celesta-like bar (pure fundamental, a soft octave, a hint
// of the bar's inharmonic mode) with a shimmer of beating high partials and glitter on top,
// answered a fifth higher a moment later (late enough that the two strikes do not pile up
// into one peak). Takes differ a little in tuning, timing and glitter.
TMono MatchChime(int step, int take)
{
    constexpr double kSteps[] = {0, 2, 4, 7, 9, 12};   // a major pentatonic, climbing an octave
    const double detune[] = {0.0, 4.0, -4.0};
    const double root = NoteHz(79.0 + kSteps[std::clamp(step, 0, 5)] + detune[take % 3] / 100.0);
    const auto strike = [](double hz, double gain, std::uint32_t seed) {
        TNoise noise(seed);
        TFilter mallet;
        std::vector<TPhase> p(8);
        return Synthesise(1.15, [&, hz, gain](double t, int) {
            const double bar = 1.0 * p[0].Sine(hz) * Percussive(t, 0.0015, 0.75) * Swell(t, 1e-4, 1.15, 0.35)
                             + 0.22 * p[1].Sine(hz * 2.0) * Percussive(t, 0.001, 0.20)
                             + 0.06 * p[2].Sine(hz * 2.76) * Percussive(t, 0.0008, 0.10)
                             + 0.05 * p[3].Sine(hz * 4.0) * Percussive(t, 0.0008, 0.07);
            const double shimmer = (p[4].Sine(hz * 3.0 + 3.1) + p[5].Sine(hz * 3.0 - 2.3) + p[6].Sine(hz * 5.0 + 4.7))
                                 * 0.035 * Swell(t, 0.03, 1.15, 0.8);
            const double knock = mallet.Band(noise.Next(), 4200.0, 1.0) * Percussive(t, 0.0003, 0.003) * 0.25;
            return gain * (bar + shimmer + knock);
        });
    };
    TMono sound = strike(root, 1.0, 100 + static_cast<std::uint32_t>(take));
    MixAt(sound, strike(root * 1.4983, 0.42, 200 + static_cast<std::uint32_t>(take)), 0.07 + 0.008 * take);
    MixAt(sound, Crackle(0.35, 300 + static_cast<std::uint32_t>(step * 3 + take), 60.0, 6000.0, 10000.0, 0.15), 0.02, 0.05);
    return sound;
}

const std::vector<TEffectRecipe> kRecipes = {
    {Sfx("Aerosol"), [](TFluidRenderer&) {
         // A spray can: bright hiss that swells, hangs and fades.
         TNoise noise(1);
         TFilter high, band;
         return Synthesise(0.9, [&](double t, int) {
             const double hiss = high.High(noise.Next(), 3500.0);
             return band.Band(hiss, GlideExp(t, 0.9, 5500.0, 7000.0), 0.6) * Swell(t, 0.04, 0.9, 0.3);
         });
     }},
    {Sfx("ElowaIslandItem"), [](TFluidRenderer& fluid) {
         // Something new for the island: a harp runs up and a celesta sparkles on top.
         TMono harp = Instrument(fluid, 46, {{0.00, 67, 90, 0.8}, {0.07, 71, 90, 0.8}, {0.14, 74, 90, 0.8}, {0.21, 79, 100, 1.0}}, 1.5);
         MixAt(harp, Instrument(fluid, 8, {{0.24, 86, 80, 0.6}, {0.32, 91, 70, 0.6}}, 1.3), 0.0, 0.8);
         return harp;
     }},
    {Sfx("AnimalHit1"), [](TFluidRenderer&) { return AnimalHit(1); }},
    {Sfx("AnimalHit2"), [](TFluidRenderer&) { return AnimalHit(2); }},
    {Sfx("AnimalHit3"), [](TFluidRenderer&) { return AnimalHit(3); }},
    {Sfx("BonusLetter"), [](TFluidRenderer& fluid) {
         return Instrument(fluid, 9, {{0.0, 88, 100, 0.3}, {0.08, 95, 100, 0.5}}, 1.0);
     }},
    {Sfx("BubblePop"), [](TFluidRenderer&) {
         // A bubble bursts: a quick upward blip with a wet tick.
         TNoise noise(6);
         TPhase blip;
         TFilter tick;
         return Synthesise(0.12, [&](double t, int) {
             return blip.Sine(GlideExp(t, 0.04, 350.0, 1400.0)) * Percussive(t, 0.001, 0.025)
                  + 0.4 * tick.Band(noise.Next(), 5000.0, 1.5) * Percussive(t, 0.0003, 0.004);
         });
     }},
    {Sfx("Click"), [](TFluidRenderer&) {
         // A button pressed: short, dry and a little woody.
         TNoise noise(7);
         TPhase tone;
         TFilter band;
         return Synthesise(0.06, [&](double t, int) {
             return 0.6 * tone.Sine(1900.0) * Percussive(t, 0.0005, 0.008)
                  + band.Band(noise.Next(), 3000.0, 1.5) * Percussive(t, 0.0003, 0.004);
         });
     }},
    {Sfx("Combo"), [](TFluidRenderer& fluid) {
         // A combo: a quick brass fanfare, rising.
         return Instrument(fluid, 56, {{0.0, 72, 100, 0.1}, {0.09, 76, 105, 0.1}, {0.18, 79, 110, 0.1}, {0.27, 84, 120, 0.45}}, 1.1);
     }},
    {Sfx("DisabledTile"), [](TFluidRenderer&) {
         // Not here: two low, muffled buzzes.
         TPhase buzz;
         TFilter soft;
         return Synthesise(0.3, [&](double t, int) {
             const double gate = Swell(t, 0.005, 0.11, 0.03) + Swell(t - 0.15, 0.005, 0.13, 0.05);
             return soft.Low(buzz.Square(150.0), 900.0) * gate;
         });
     }},
    {Sfx("Fireworks"), [](TFluidRenderer&) {
         // A rocket whistles up, bursts, and its sparks crackle away.
         TNoise noise(11);
         TPhase whistle;
         TFilter air;
         TMono sound = Synthesise(0.42, [&](double t, int) {
             const double hz = GlideExp(t, 0.42, 1100.0, 2900.0);
             return (0.5 * whistle.Sine(hz) + 0.35 * air.Band(noise.Next(), hz, 2.0)) * Swell(t, 0.06, 0.42, 0.04);
         });
         MixAt(sound, Blast(0.5, 12, 220.0, 0.05), 0.4, 0.8);
         MixAt(sound, Crackle(1.15, 13, 400.0, 2000.0, 8000.0, 0.45), 0.45, 1.0);
         HighPass(sound, 40.0);
         return sound;
     }},
    {Sfx("FlowerFound"), [](TFluidRenderer& fluid) {
         // A flower found: a dreamy celesta arpeggio.
         return Instrument(fluid, 8, {{0.0, 79, 90, 0.6}, {0.08, 83, 90, 0.6}, {0.16, 86, 95, 0.6}, {0.24, 91, 100, 0.9}}, 1.5);
     }},
    {Sfx("FruitBlaster"), [](TFluidRenderer&) {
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
    {Sfx("FruitBomb"), [](TFluidRenderer&) { return Blast(0.9, 14, 150.0, 0.7); }},
    {Sfx("FruitBounce1"), [](TFluidRenderer&) { return FruitBounce(190.0, 15); }},
    {Sfx("FruitBounce2"), [](TFluidRenderer&) { return FruitBounce(225.0, 16); }},
    {Sfx("FruitBounce3"), [](TFluidRenderer&) { return FruitBounce(260.0, 17); }},
    {Sfx("FruitMatch"), nullptr, [](int step, int take) { return MatchChime(step, take); }},
    {Sfx("FruitSlotTing"), [](TFluidRenderer&) {
         return Bell(2637.0, 0.5, 0.2, {{1.0, 1.0}, {2.76, 0.2}, {5.4, 0.08}});
     }},
    {Sfx("FruitSwap"), [](TFluidRenderer&) {
         // Two fruits change places: a light, quick swish up and down.
         return Whoosh(0.26, 20, 1.2, [](double t) { return 600.0 + 2200.0 * std::sin(std::numbers::pi * t / 0.26); }, 0.05, 0.12);
     }},
    {Sfx("Hammer"), [](TFluidRenderer&) {
         // The hammer strikes: a click, a short driven knock, and the ring of the metal head.
         TNoise noise(21);
         TPhase knock;
         TFilter click, thud;
         TMono sound = Synthesise(0.2, [&](double t, int) {
             const double tick = click.High(noise.Next(), 3000.0) * Percussive(t, 0.0002, 0.0025) * 1.5;
             const double body = thud.Band(knock.Triangle(GlideExp(t, 0.05, 320.0, 180.0)) + 0.6 * noise.Next(), 600.0, 0.8)
                               * Percussive(t, 0.001, 0.035);
             return tick + std::tanh(3.0 * body);
         });
         MixAt(sound, MetalRing(1320.0, 0.75, 0.32), 0.0, 0.5);
         HighPass(sound, 40.0);
         return sound;
     }},
    {Sfx("ItemActivate"), [](TFluidRenderer&) {
         // A power switched on: a quick chiptune arpeggio upward.
         TPhase tone;
         TFilter soft;
         const double notes[] = {72, 76, 79, 84, 88};
         return Synthesise(0.42, [&](double t, int) {
             const int step = std::min(4, static_cast<int>(t / 0.06));
             return soft.Low(tone.Square(NoteHz(notes[step])), 3500.0) * 0.5 * Percussive(t - step * 0.06, 0.002, step == 4 ? 0.1 : 0.05);
         });
     }},
    {Sfx("Ladybug"), [](TFluidRenderer&) {
         // A ladybug flutters in: a soft buzz of wings that comes and goes.
         TPhase wing, flutter, drift;
         TFilter soft;
         return Synthesise(0.8, [&](double t, int) {
             const double buzz = soft.Band(wing.Saw(210.0 + 25.0 * drift.Sine(3.0)), 1400.0, 1.0);
             return buzz * (0.6 + 0.4 * flutter.Sine(32.0)) * Swell(t, 0.15, 0.8, 0.3);
         });
     }},
    {Sfx("LockerBounce"), [](TFluidRenderer&) { return WoodKnock(380.0, 0.15, 24); }},
    {Sfx("LockerBreak"), [](TFluidRenderer&) {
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
    {Sfx("LockerClear"), [](TFluidRenderer& fluid) {
         // A frame cleared: a glittering run down the glockenspiel.
         return Instrument(fluid, 9, {{0.0, 96, 90, 0.2}, {0.05, 91, 90, 0.2}, {0.1, 88, 90, 0.2}, {0.15, 84, 95, 0.5}}, 1.0);
     }},
    {Sfx("LockerSwap"), [](TFluidRenderer&) {
         // Two crates change places: a heavier, lower slide than the fruits' swish.
         return Whoosh(0.3, 28, 0.9, [](double t) { return 250.0 + 900.0 * std::sin(std::numbers::pi * t / 0.3); }, 0.06, 0.14);
     }},
    {Sfx("MagicKey"), [](TFluidRenderer&) {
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
    {Sfx("MonsterAbsorbing"), [](TFluidRenderer&) {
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
    {Sfx("MonsterHit"), [](TFluidRenderer&) {
         // The monster is hurt: a grunt knocked out of it, falling, the mouth closing.
         return MonsterVoice(0.5, 31, [](double t) { return GlideExp(t, 0.45, 150.0, 82.0); },
                             [](double t) { return std::clamp(1.0 - t / 0.4, 0.0, 1.0); }, 0.22);
     }},
    {Sfx("MonsterRoars"), [](TFluidRenderer&) {
         // The monster roars: a rough voice that swells, opens wide and sinks away.
         return MonsterVoice(1.15, 32, [](double t) { return 78.0 + 30.0 * std::sin(std::numbers::pi * std::min(t / 0.9, 1.0)) - 10.0 * t; },
                             [](double t) { return std::sin(std::numbers::pi * std::min(t / 1.0, 1.0)) * 0.9 + 0.1; }, 0.45);
     }},
    {Sfx("MouseOver"), [](TFluidRenderer&) {
         TPhase tone;
         return Synthesise(0.05, [&](double t, int) { return tone.Sine(1500.0) * Percussive(t, 0.002, 0.01); });
     }},
    {Sfx("NotifyHigh"), [](TFluidRenderer& fluid) {
         // Good news, a trophy or gold: a vibraphone chord rolled upward, crowned by brass.
         TMono sound = Instrument(fluid, 11, {{0.0, 72, 100, 0.9}, {0.1, 76, 100, 0.9}, {0.2, 79, 105, 0.9}, {0.3, 84, 110, 1.0}}, 2.0);
         MixAt(sound, Instrument(fluid, 61, {{0.3, 72, 95, 0.6}, {0.3, 76, 95, 0.6}, {0.3, 79, 95, 0.6}}, 1.6), 0.0, 0.7);
         return sound;
     }},
    {Sfx("NotifyLow"), [](TFluidRenderer& fluid) {
         // Settled news: two gentle falling vibraphone notes.
         return Instrument(fluid, 11, {{0.0, 79, 90, 0.5}, {0.16, 74, 85, 0.9}}, 1.6);
     }},
    {Sfx("PickingTool"), [](TFluidRenderer&) {
         // A tool taken from the wall: a quick rising bloop.
         TPhase tone;
         return Synthesise(0.2, [&](double t, int) { return tone.Sine(GlideExp(t, 0.1, 400.0, 950.0)) * Percussive(t, 0.003, 0.05); });
     }},
    {Sfx("ScoreCount"), [](TFluidRenderer&) {
         // One tick of the counting score: tiny, so that many in a row stay pleasant.
         TPhase tone;
         return Synthesise(0.05, [&](double t, int) { return tone.Sine(2200.0) * Percussive(t, 0.0008, 0.008); });
     }},
    {Sfx("Shuffle"), [](TFluidRenderer&) {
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
    {Sfx("ShuffleNotify"), [](TFluidRenderer& fluid) {
         return Instrument(fluid, 9, {{0.0, 91, 100, 0.3}, {0.12, 98, 100, 0.5}}, 1.1);
     }},
    {Sfx("SpiderHit"), [](TFluidRenderer&) {
         // A spider squashed: a small splat and a falling chirp.
         TNoise noise(39);
         TPhase chirp;
         TFilter splat;
         return Synthesise(0.25, [&](double t, int) {
             return 1.4 * splat.Low(noise.Next(), GlideExp(t, 0.1, 2500.0, 400.0)) * Percussive(t, 0.001, 0.03)
                  + 0.5 * chirp.Sine(GlideExp(t, 0.2, 700.0, 160.0)) * Percussive(t, 0.005, 0.07);
         });
     }},
    {Sfx("Sweeping"), [](TFluidRenderer&) {
         // The broom: three brushing strokes.
         TNoise noise(40);
         TFilter band;
         return Synthesise(0.95, [&](double t, int) {
             const double stroke = Swell(t, 0.08, 0.28, 0.15) + Swell(t - 0.32, 0.08, 0.28, 0.15) + Swell(t - 0.64, 0.08, 0.3, 0.18);
             return band.Band(noise.Next(), 2500.0 + 1500.0 * std::sin(kTwoPi * t / 0.32), 0.7) * stroke;
         });
     }},
    {Sfx("ToolAcquired"), [](TFluidRenderer& fluid) {
         // Collected: two marimba notes and a ting.
         return Instrument(fluid, 12, {{0.0, 79, 105, 0.2}, {0.08, 84, 110, 0.4}, {0.08, 91, 70, 0.4}}, 0.9);
     }},
    {Sfx("WhipAway"), [](TFluidRenderer&) {
         // Tiles whipped off the board: the crack comes at once, the air rushes after.
         TNoise noise(42);
         TMono sound = Whoosh(0.06, 43, 1.4, [](double t) { return GlideExp(t, 0.06, 900.0, 4000.0); }, 0.04, 0.01);
         TFilter crack;
         MixAt(sound, Synthesise(0.05, [&](double t, int) { return crack.High(noise.Next(), 2000.0) * Percussive(t, 0.0004, 0.008); }), 0.045, 1.6);
         MixAt(sound, Whoosh(0.4, 44, 1.0, [](double t) { return GlideExp(t, 0.4, 3000.0, 700.0); }, 0.02, 0.3), 0.05, 0.7);
         return sound;
     }},
    {Sfx("WormHit"), [](TFluidRenderer&) {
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
