// Reading scores and playing them into timed notes.
#include "Score.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>

namespace {

// Drum names and the keys they strike on the drum channel. ParseScore checks "drum" and "fill"
// names against this map, and playDrums looks the key up with at().
const std::map<std::string, int> kDrumKeys = {
    {"kick", 36}, {"rim", 37}, {"snare", 38}, {"clap", 39}, {"hat", 42}, {"pedal", 44}, {"open", 46},
    {"tomlow", 45}, {"tommid", 47}, {"tomhigh", 50}, {"crash", 49}, {"ride", 51}, {"bell", 53},
    {"tamb", 54}, {"cowbell", 56}, {"bongo", 60}, {"bongolow", 61}, {"conga", 63}, {"congalow", 64},
    {"timbale", 65}, {"shaker", 70}, {"claves", 75}, {"block", 76}, {"blocklow", 77}, {"triangle", 81},
    {"brush", 40},
};

// Semitones above the root for each chord suffix. Intervals of 12 or more, such as the ninth (14),
// are folded down an octave by voicing.
struct ChordQuality {
    const char* suffix;
    std::vector<int> intervals;
};

// Longest suffixes first, so "m7" is not read as "m".
const std::vector<ChordQuality> kQualities = {
    {"7sus4", {0, 5, 7, 10}}, {"m7b5", {0, 3, 6, 10}}, {"madd9", {0, 3, 7, 14}}, {"maj7", {0, 4, 7, 11}},
    {"maj9", {0, 4, 7, 11, 14}}, {"dim7", {0, 3, 6, 9}}, {"sus2", {0, 2, 7}}, {"sus4", {0, 5, 7}},
    {"add9", {0, 4, 7, 14}}, {"aug", {0, 4, 8}}, {"dim", {0, 3, 6}}, {"m7", {0, 3, 7, 10}}, {"m6", {0, 3, 7, 9}},
    {"m9", {0, 3, 7, 10, 14}}, {"m", {0, 3, 7}}, {"9", {0, 4, 7, 10, 14}}, {"7", {0, 4, 7, 10}},
    {"6", {0, 4, 7, 9}}, {"", {0, 4, 7}},
};

// Prefixes the score's line number to every parse error; being noreturn, callers need no value
// after it.
[[noreturn]] void fail(int line, const std::string& what)
{
    throw std::runtime_error("line " + std::to_string(line) + ": " + what);
}

// "C", "F#", "Bb": the pitch class and how many characters it took; -1 when it is none.
int pitchClass(const std::string& text, std::size_t& used)
{
    // Indexed by the letter's offset from 'A', with C as 0. "Bb" gives 11 - 1 = 10 and used 2;
    // "Cb" gives -1, wrapped by the final modulo to 11.
    static const int kNatural[] = {9, 11, 0, 2, 4, 5, 7};   // A..G
    if (text.empty() || text[0] < 'A' || text[0] > 'G') return -1;
    int pc = kNatural[text[0] - 'A'];
    used = 1;
    if (text.size() > 1 && text[1] == '#') {
        ++pc;
        used = 2;
    } else if (text.size() > 1 && text[1] == 'b') {
        --pc;
        used = 2;
    }
    return (pc + 12) % 12;
}

// Splits "F#m7/E:2" at the colon (length 2 beats) and the slash (bass "E"). The root is F# = 6,
// and the rest "m7" must equal a suffix exactly, giving {0,3,7,10}; the bass is 4. Without a colon
// the length keeps its default, which ParseScore replaces with one bar when it is not positive.
TScoreChord parseChord(const std::string& token, int line)
{
    TScoreChord chord;
    std::string symbol = token;
    const std::size_t colon = token.find(':');
    if (colon != std::string::npos) {
        symbol = token.substr(0, colon);
        chord.length = std::stod(token.substr(colon + 1));
    }
    std::string bass;
    const std::size_t slash = symbol.find('/');
    if (slash != std::string::npos) {
        bass = symbol.substr(slash + 1);
        symbol = symbol.substr(0, slash);
    }
    std::size_t used = 0;
    chord.root = pitchClass(symbol, used);
    if (chord.root < 0) fail(line, "not a chord: " + token);
    const std::string suffix = symbol.substr(used);
    const auto quality = std::ranges::find_if(kQualities, [&](const ChordQuality& q) { return suffix == q.suffix; });
    if (quality == kQualities.end()) fail(line, "unknown chord: " + token);
    chord.intervals = quality->intervals;
    chord.bass = chord.root;
    if (!bass.empty()) {
        // The bass must be a bare pitch name: "C/Ebm" fails because "m" is left unread.
        chord.bass = pitchClass(bass, used);
        if (chord.bass < 0 || used != bass.size()) fail(line, "not a bass note: " + token);
    }
    return chord;
}

// "E5", "F#4", "Bb3": a MIDI key.
int parseKey(const std::string& text, int line)
{
    // "F#4" gives pc 6, used 2 and octave 4, so key 12 * 5 + 6 = 66; "C4" is 60. A letter with no
    // octave after it fails on the used check, and stoi throws on a non-number.
    std::size_t used = 0;
    const int pc = pitchClass(text, used);
    if (pc < 0 || used >= text.size()) fail(line, "not a note: " + text);
    const int octave = std::stoi(text.substr(used));
    // B#/Cb cross the octave: spell them by the letter's octave.
    int key = 12 * (octave + 1) + pc;
    if (text[0] == 'C' && text[1] == 'b') key += 12;
    if (text[0] == 'B' && text[1] == '#') key -= 12;
    return key;
}

// Notes in eighths ("E5:2", "r:1", "C5+E5:4"), with "|" where a bar must end.
void parseNotes(std::istringstream& words, std::vector<TScoreNote>& notes, double& beat, int meter, int line)
{
    // Each eighth is half a beat: "E5:2" lasts one beat, and a bare token lasts one eighth. At a
    // "|" the running beat must be a whole number of bars: with meter 4, beat 8 passes and beat
    // 7.5 fails. `beat` is held by the caller, so several melody lines in one section continue one
    // another.
    std::string token;
    while (words >> token) {
        if (token == "|") {
            const double bars = beat / meter;
            if (std::abs(bars - std::round(bars)) > 1e-6) {
                fail(line, "bar ends after " + std::to_string(beat) + " beats");
            }
            continue;
        }
        double eighths = 1.0;
        std::string pitch = token;
        const std::size_t colon = token.find(':');
        if (colon != std::string::npos) {
            pitch = token.substr(0, colon);
            eighths = std::stod(token.substr(colon + 1));
        }
        const double length = eighths / 2.0;
        if (pitch != "r") {
            std::size_t start = 0;
            // Each '+'-separated key becomes a note at the same beat and length. An empty piece,
            // as in "C5+", fails in parseKey.
            while (start <= pitch.size()) {
                const std::size_t plus = pitch.find('+', start);
                const std::string one = pitch.substr(start, plus == std::string::npos ? std::string::npos : plus - start);
                notes.push_back({beat, length, parseKey(one, line)});
                if (plus == std::string::npos) break;
                start = plus + 1;
            }
        }
        // The beat advances once per token, after all stacked keys, and a rest "r" advances it
        // without adding a note.
        beat += length;
    }
}

void parsePart(std::istringstream& words, TScorePart& part, int line)
{
    // The part counts as used even with no settings. Settings are read as name and integer pairs,
    // and reading stops at the first pair whose value is not an integer.
    part.used = true;
    std::string key;
    int value = 0;
    while (words >> key >> value) {
        // "kit" is the drum part's word for the same program number.
        if (key == "program" || key == "kit") part.program = value;
        else if (key == "volume") part.volume = value;
        else if (key == "pan") part.pan = value;
        else if (key == "reverb") part.reverb = value;
        else if (key == "velocity") part.velocity = value;
        else if (key == "octave") part.octave = value;
        else fail(line, "unknown part setting " + key);
    }
}

}  // namespace

// Reads one command per line. Global settings and part setups apply to the whole score, and
// `section` points at the section opened last, which receives chords, notes, drums and per-section
// settings. Afterwards every section must span whole bars with all notes inside its chords, and
// the form must be non-empty and name only existing sections.
TScore ParseScore(const std::string& text)
{
    TScore score;
    std::istringstream lines(text);
    std::string raw;
    int line = 0;
    TScoreSection* section = nullptr;
    // Running positions of the melody and counter lines, reset at each "section".
    double melodyBeat = 0.0, counterBeat = 0.0;
    // What a section copied from another and has not yet stated anew.
    std::set<std::string> inherited;
    // The first time a copied section states one of these parts, the copy is dropped so the new
    // lines replace it. erase returns 0 once the part has been restated or was never inherited, so
    // later lines append.
    const auto restate = [&](const std::string& what) {
        if (!inherited.erase(what)) return;
        if (what == "chords") {
            section->chords.clear();
            section->beats = 0.0;
        } else if (what == "melody") section->melody.clear();
        else if (what == "counter") section->counter.clear();
        else if (what == "drum") section->drums.clear();
        else if (what == "fill") section->fill.clear();
    };
    while (std::getline(lines, raw)) {
        ++line;
        // A comment begins with a '#' standing alone; a sharp always follows its note letter.
        for (std::size_t hash = raw.find('#'); hash != std::string::npos; hash = raw.find('#', hash + 1)) {
            if (hash == 0 || raw[hash - 1] == ' ' || raw[hash - 1] == '\t') {
                raw.resize(hash);
                break;
            }
        }
        std::istringstream words(raw);
        std::string command;
        // Blank and comment-only lines are skipped but still counted, so error line numbers match
        // the file.
        if (!(words >> command)) continue;

        // "melody" and "counter" set up their part only before the first section; after that the
        // same words read notes in the branches further down. harmony, bass, pad, double and drums
        // set up their part anywhere.
        if (command == "tempo") words >> score.tempo;
        else if (command == "meter") words >> score.meter;
        else if (command == "swing") words >> score.swing;
        else if (command == "transpose") words >> score.transpose;
        else if (command == "loop") {
            std::string yes;
            words >> yes;
            score.loops = yes == "yes";
        } else if (command == "melody" && !section) parsePart(words, score.melody, line);
        else if (command == "counter" && !section) parsePart(words, score.counter, line);
        else if (command == "harmony") parsePart(words, score.harmony, line);
        else if (command == "bass") parsePart(words, score.bass, line);
        else if (command == "pad") parsePart(words, score.pad, line);
        else if (command == "double") parsePart(words, score.dbl, line);
        else if (command == "drums") parsePart(words, score.drums, line);
        else if (command == "style") {
            std::string part, style;
            words >> part >> style;
            // Any word other than "harmony" selects the bass style, but the check below rejects it
            // before anything is written. A section's style overrides the score's in ScoreEvents.
            std::string& target = part == "harmony" ? (section ? section->harmonyStyle : score.harmonyStyle)
                                                    : (section ? section->bassStyle : score.bassStyle);
            if (part != "harmony" && part != "bass") fail(line, "style of what: " + part);
            target = style;
        } else if (command == "drum" || command == "fill") {
            std::string name, pattern;
            words >> name >> pattern;
            if (!kDrumKeys.contains(name)) fail(line, "unknown drum " + name);
            // One character per sixteenth, four per beat. With meter 4, 16 characters make one
            // bar; a 32-character pattern spans two bars and repeats, as playDrums cycles through
            // it.
            if (pattern.size() % 4 != 0) fail(line, "a drum pattern is counted in sixteenths of whole beats");
            // A fill replaces the drums of its section's last bar. "drum" inside a section sets
            // hasDrums, so the section's own patterns replace the score's defaults; outside any
            // section it adds to those defaults.
            if (command == "fill") {
                if (!section) fail(line, "a fill belongs to a section");
                restate("fill");
                section->fill[name] = pattern;
            } else if (section) {
                restate("drum");
                section->drums[name] = pattern;
                section->hasDrums = true;
            } else {
                score.drumPattern[name] = pattern;
            }
        } else if (command == "nodrums") {
            if (!section) fail(line, "nodrums belongs to a section");
            // Setting hasDrums without adding a pattern makes ScoreEvents use the section's own
            // drum map, which is empty unless drum lines or a copied model filled it.
            section->hasDrums = true;
        } else if (command == "mute") {
            if (!section) fail(line, "mute belongs to a section");
            std::string part;
            while (words >> part) {
                if (part != "melody" && part != "counter" && part != "harmony" && part != "bass" && part != "pad" &&
                    part != "double" && part != "drums") {
                    fail(line, "no part " + part);
                }
                section->muted.insert(part);
            }
        } else if (command == "velocity" && section) {
            std::string part;
            int value = 0;
            if (!(words >> part >> value)) fail(line, "velocity of which part");
            section->velocity[part] = value;
        } else if (command == "section") {
            std::string name, like, model;
            words >> name;
            // operator[] inserts the new, empty section. Pointers into a std::map stay valid as
            // later sections are inserted, so `section` remains usable.
            if (score.sections.contains(name)) fail(line, "section " + name + " again");
            section = &score.sections[name];
            melodyBeat = counterBeat = 0.0;
            inherited.clear();
            if (words >> like) {
                // The model must already exist. The name check is needed because the new section
                // was inserted just above and would otherwise be found as its own model.
                if (like != "like" || !(words >> model) || !score.sections.contains(model) || model == name) {
                    fail(line, "a section is like one written before it");
                }
                // The music is copied; which parts play and how hard is each section's own.
                *section = score.sections.at(model);
                section->muted.clear();
                section->velocity.clear();
                inherited = {"chords", "melody", "counter", "drum", "fill"};
            }
        } else if (command == "chords") {
            if (!section) fail(line, "chords belong to a section");
            restate("chords");
            std::string token;
            while (words >> token) {
                if (token == "|") continue;
                TScoreChord chord = parseChord(token, line);
                // A chord with no length lasts one bar. Each chord's beat is its offset within the
                // section: with meter 4, "C F:2 G:2" starts at beats 0, 4 and 6 and makes the
                // section 8 beats long. Bar lines here are skipped without a check.
                if (chord.length <= 0.0) chord.length = score.meter;
                chord.beat = section->beats;
                section->beats += chord.length;
                section->chords.push_back(chord);
            }
        } else if (command == "melody") {
            restate("melody");
            // Reached only once a section is open, since the branch above takes "melody" while
            // none is.
            parseNotes(words, section->melody, melodyBeat, score.meter, line);
        } else if (command == "counter") {
            restate("counter");
            parseNotes(words, section->counter, counterBeat, score.meter, line);
        }
        else if (command == "form") {
            // Names play in order and may repeat; several form lines append to one another.
            std::string name;
            while (words >> name) score.form.push_back(name);
        } else fail(line, "unknown command " + command);
    }

    for (const auto& [name, s] : score.sections) {
        const double bars = s.beats / score.meter;
        // With meter 3, a section of 7.5 beats is 2.5 bars and fails. A section with no chords has
        // 0 beats and fails too, so every section holds at least one chord.
        if (s.beats <= 0.0 || std::abs(bars - std::round(bars)) > 1e-6) {
            throw std::runtime_error("section " + name + " is not a whole number of bars");
        }
        for (const auto* notes : {&s.melody, &s.counter}) {
            for (const TScoreNote& note : *notes) {
                // Only sounding notes are checked, so trailing rests may run past the last chord.
                if (note.beat + note.length > s.beats + 1e-6) {
                    throw std::runtime_error("section " + name + " has notes beyond its chords");
                }
            }
        }
    }
    for (const std::string& name : score.form) {
        if (!score.sections.contains(name)) throw std::runtime_error("form names no section " + name);
    }
    if (score.form.empty()) throw std::runtime_error("the score has no form");
    return score;
}

// Sums the sections in playing order, repeats included; ParseScore has already ensured every form
// name exists.
double TScore::Beats() const
{
    double beats = 0.0;
    for (const std::string& name : form) beats += sections.at(name).beats;
    return beats;
}

// Converts beats to a sample index. When the piece swings, only eighths falling exactly on an
// off-beat are delayed: at tempo 120 with swing 0.3, beat 0.5 becomes 0.65, that is 0.325 s. Beat
// 0.75 and beat 1.0 stay unchanged. Note-offs pass through here too.
std::int64_t TScore::SampleAt(double beat) const
{
    // Off-beat eighths come a little late when the piece swings.
    const double eighths = beat * 2.0;
    const double whole = std::floor(eighths + 1e-9);
    const double within = eighths - whole;
    if (swing > 0.0 && std::fmod(whole, 2.0) == 1.0 && within < 1e-9) beat += swing * 0.5;
    return static_cast<std::int64_t>(std::llround(beat * 60.0 / tempo * kSampleRate));
}

namespace {

enum TChannel { chMelody = 0, chCounter = 1, chHarmony = 2, chBass = 3, chPad = 4, chDouble = 5 };

class TEventWriter {
public:
    explicit TEventWriter(const TScore& score) : score_(score) {}

    // Unused parts get no events. A used part gets a program change at sample 0, then MIDI
    // controllers 7 (volume), 10 (pan), 91 (reverb send) and 93 (chorus send, set to zero).
    void Setup(int channel, const TScorePart& part)
    {
        if (!part.used) return;
        events.push_back({0, TMidiEvent::Kind::Program, channel, part.program, 0});
        events.push_back({0, TMidiEvent::Kind::Control, channel, 7, part.volume});
        events.push_back({0, TMidiEvent::Kind::Control, channel, 10, part.pan});
        events.push_back({0, TMidiEvent::Kind::Control, channel, 91, part.reverb});
        events.push_back({0, TMidiEvent::Kind::Control, channel, 93, 0});
    }

    // A note from `beat` for `length` beats; velocity varies a little by position, the
    // same on every run, so repeated patterns do not sound mechanical.
    void Note(int channel, double beat, double length, int key, int velocity)
    {
        // The beat is taken in 96ths and mixed with the key; unsigned overflow wraps. The top 4
        // bits, minus 7, shift the velocity by -7 to +8. For beat 0 and key 60 the hash is
        // 2430180, the shift is -7, and velocity 100 becomes 93.
        const auto hash = static_cast<unsigned>(std::llround(beat * 96.0)) * 2654435761u + static_cast<unsigned>(key) * 40503u;
        const int humanised = std::clamp(velocity + static_cast<int>(hash >> 28) - 7, 1, 127);
        const std::int64_t on = score_.SampleAt(beat);
        // The note-off always comes at least one sample after the note-on, even when a computed
        // length is zero or negative.
        const std::int64_t off = std::max(on + 1, score_.SampleAt(beat + length));
        // Transposition moves pitched keys only, since drum keys select instruments; after
        // transposing, keys are clamped to 0..127.
        if (channel != kDrumChannel) key += score_.transpose;
        events.push_back({on, TMidiEvent::Kind::NoteOn, channel, std::clamp(key, 0, 127), humanised});
        events.push_back({off, TMidiEvent::Kind::NoteOff, channel, std::clamp(key, 0, 127), 0});
    }

    std::vector<TMidiEvent> events;

private:
    const TScore& score_;
};

// Chord tones in close position with the root between F3 and E4.
std::vector<int> voicing(const TScoreChord& chord)
{
    // Places the root in 53..64: C gives 48, which is raised to 60, while F stays at 53. A Cmaj9
    // voices as 60, 64, 67, 71 and 62, which sort to 60, 62, 64, 67, 71.
    int root = 48 + chord.root;
    if (root < 53) root += 12;
    std::vector<int> keys;
    for (const int interval : chord.intervals) keys.push_back(root + (interval >= 12 ? interval - 12 : interval));
    std::ranges::sort(keys);
    return keys;
}

int bassKey(int pitchClass)
{
    // Bass keys fall in 40..51: D gives 38, raised to 50, while E stays at 40.
    int key = 36 + pitchClass;
    if (key < 40) key += 12;
    return key;
}

void playHarmony(TEventWriter& out, const TScore& score, const std::string& style, const TScoreChord& chord,
                 double start, int velocity)
{
    // Every loop stops 1e-9 before the chord's end, so accumulated floating-point steps do not add
    // an extra hit on the next chord's beat.
    const std::vector<int> keys = voicing(chord);
    const double end = start + chord.length;
    if (style == "pad") {
        for (const int key : keys) out.Note(chHarmony, start, chord.length, key, velocity);
    } else if (style == "arp8" || style == "arp16") {
        // The arpeggio climbs the chord, adds the lowest key an octave up, then comes back down
        // without the lowest key: C major gives 60, 64, 67, 72, 67, 64, then repeats. Each note
        // lasts 1.8 steps, overlapping the next one.
        const double step = style == "arp8" ? 0.5 : 0.25;
        std::vector<int> cycle = keys;
        cycle.push_back(keys.front() + 12);
        for (int i = static_cast<int>(keys.size()) - 1; i > 0; --i) cycle.push_back(keys[static_cast<std::size_t>(i)]);
        int index = 0;
        for (double beat = start; beat < end - 1e-9; beat += step, ++index) {
            out.Note(chHarmony, beat, step * 1.8, cycle[static_cast<std::size_t>(index) % cycle.size()], velocity);
        }
    } else if (style == "stab") {
        // Short chords on each off-beat: 0.5, 1.5, 2.5 and so on after the chord's start.
        for (double beat = start + 0.5; beat < end - 1e-9; beat += 1.0) {
            for (const int key : keys) out.Note(chHarmony, beat, 0.3, key, velocity);
        }
    } else if (style == "pluck") {
        for (double beat = start; beat < end - 1e-9; beat += 1.0) {
            for (const int key : keys) out.Note(chHarmony, beat, 0.8, key, velocity);
        }
    } else if (style == "waltz") {
        // Every beat but the bar's first, which the bass takes.
        for (double beat = start; beat < end - 1e-9; beat += 1.0) {
            // Measured from the piece's start; because sections are whole bars, bar starts fall on
            // multiples of the meter.
            if (std::fmod(beat, score.meter) < 1e-9) continue;
            for (const int key : keys) out.Note(chHarmony, beat, 0.8, key, velocity);
        }
    } else if (style == "strum") {
        // Strums every half bar, never less than a beat apart: meter 4 gives every 2 beats and
        // meter 3 every beat. Each higher key enters 0.02 beats later, and the last strum is cut
        // off at the chord's end.
        const double half = std::max(1.0, std::floor(score.meter / 2.0));
        for (double beat = start; beat < end - 1e-9; beat += half) {
            const double length = std::min(half, end - beat);
            for (std::size_t k = 0; k < keys.size(); ++k) out.Note(chHarmony, beat + 0.02 * k, length - 0.02 * k, keys[k], velocity);
        }
    } else if (style != "none") {
        throw std::runtime_error("unknown harmony style " + style);
    }
}

void playBass(TEventWriter& out, const TScore& score, const std::string& style, const TScoreChord& chord,
              const TScoreChord* next, double start, int velocity)
{
    // The root follows the slash bass, while the fifth comes from the chord's root: C/E plays E at
    // 40 and G at 43.
    const int root = bassKey(chord.bass);
    const int fifth = bassKey((chord.root + 7) % 12);
    const double end = start + chord.length;
    if (style == "root") {
        out.Note(chBass, start, chord.length - 0.05, root, velocity);
    } else if (style == "rootfifth") {
        // The fifth sounds on beat 3, 8 velocity softer, only when the chord lasts at least 4
        // beats.
        out.Note(chBass, start, std::min(2.0, chord.length) - 0.1, root, velocity);
        if (chord.length >= 4.0 - 1e-9) out.Note(chBass, start + 2.0, chord.length - 2.1, fifth, velocity - 8);
    } else if (style == "roots8") {
        for (double beat = start; beat < end - 1e-9; beat += 0.5) out.Note(chBass, beat, 0.4, root, velocity);
    } else if (style == "bounce") {
        int index = 0;
        // In eighths: the root on the beat, the octave slot skipped, the fifth on the next beat,
        // and the octave on its off-beat, 10 velocity softer.
        const int shape[] = {root, root + 12, fifth, root + 12};
        for (double beat = start; beat < end - 1e-9; beat += 0.5, ++index) {
            if (index % 4 == 1) continue;
            out.Note(chBass, beat, 0.45, shape[index % 4], velocity - (index % 2) * 10);
        }
    } else if (style == "walk") {
        // From the bass note through the chord's own third and fifth to a step beside the
        // next chord's bass.
        const int chordRoot = bassKey(chord.root);
        // For G moving to C: the root is 43, the third 47 and the fifth 50. The target C is 48,
        // above the root, so the approach is the semitone below it, 47. Chords shorter than 4
        // beats alternate root and fifth, and without a next chord the target is the chord's own
        // bass.
        const int third = chordRoot + (chord.intervals.size() > 1 ? chord.intervals[1] : 4);
        const int target = next ? bassKey(next->bass) : root;
        const int approach = target + (target > root ? -1 : 1);
        const int line[] = {root, third, fifth >= chordRoot ? fifth : fifth + 12, approach};
        int index = 0;
        for (double beat = start; beat < end - 1e-9; beat += 1.0, ++index) {
            const int key = chord.length >= 4.0 - 1e-9 ? line[index % 4] : (index % 2 == 0 ? root : fifth);
            out.Note(chBass, beat, 0.9, key, velocity);
        }
    } else if (style == "waltz") {
        int index = 0;
        // One note per bar of the chord, alternating root and fifth and restarting with each
        // chord.
        for (double beat = start; beat < end - 1e-9; beat += score.meter, ++index) {
            out.Note(chBass, beat, 0.9, index % 2 == 0 ? root : fifth, velocity);
        }
    } else if (style == "pulse") {
        for (double beat = start; beat < end - 1e-9; beat += 1.0) out.Note(chBass, beat, 0.7, root, velocity);
    } else if (style != "none") {
        throw std::runtime_error("unknown bass style " + style);
    }
}

// The pad holds the chord, spread: its root an octave below the rest.
void playPad(TEventWriter& out, const TScoreChord& chord, double start, int velocity)
{
    std::vector<int> keys = voicing(chord);
    // The lowest voiced key is always the root, since every quality starts at 0 and folded
    // intervals land above it. For C the pad holds 48, 64, 67.
    keys.front() -= 12;
    for (const int key : keys) out.Note(chPad, start, chord.length, key, velocity);
}

void playDrums(TEventWriter& out, const TScore& score, const std::map<std::string, std::string>& patterns,
               double barStart, int partVelocity)
{
    // The bar index counts from the start of the piece, so a pattern longer than a bar runs on
    // across bars and sections. With meter 4, a 32-character pattern plays characters 0-15 in even
    // bars and 16-31 in odd bars.
    const int steps = score.meter * 4;
    for (const auto& [name, pattern] : patterns) {
        const int key = kDrumKeys.at(name);
        const int barInPattern = static_cast<int>(std::llround(barStart / score.meter));
        for (int step = 0; step < steps; ++step) {
            const std::size_t at = (static_cast<std::size_t>(barInPattern) * steps + step) % pattern.size();
            const char hit = pattern[at];
            if (hit == '.' || hit == '-') continue;
            // 'X' is accented, 'o' is soft, and any other non-rest mark is 96; all are scaled by
            // the part velocity over 96. An 'X' with part velocity 80 gives 124 * 80 / 96 = 103.
            const int velocity = hit == 'X' ? 124 : (hit == 'o' ? 62 : 96);
            out.Note(kDrumChannel, barStart + step * 0.25, 0.2, key, velocity * partVelocity / 96);
        }
    }
}

}  // namespace

std::vector<TMidiEvent> ScoreEvents(const TScore& score)
{
    // Setup events come first, all at sample 0. Then, for each form entry in turn, the chords
    // drive harmony, bass and pad, followed by melody, its double, counter and drums; `start` then
    // advances by the section's length in beats. Events are returned in the order they were
    // appended.
    TEventWriter out(score);
    out.Setup(chMelody, score.melody);
    out.Setup(chCounter, score.counter);
    out.Setup(chHarmony, score.harmony);
    out.Setup(chBass, score.bass);
    out.Setup(chPad, score.pad);
    out.Setup(chDouble, score.dbl);
    out.Setup(kDrumChannel, score.drums);

    double start = 0.0;
    for (std::size_t f = 0; f < score.form.size(); ++f) {
        const TScoreSection& section = score.sections.at(score.form[f]);
        const std::string& harmonyStyle = section.harmonyStyle.empty() ? score.harmonyStyle : section.harmonyStyle;
        const std::string& bassStyle = section.bassStyle.empty() ? score.bassStyle : section.bassStyle;
        // The bass walks towards the next chord, which may be the next section's first or,
        // in a loop, the first chord of the piece.
        const TScoreChord* nextSectionChord = nullptr;
        // front() is valid because ParseScore leaves every section with at least one chord. The
        // last section of a piece that does not loop gets no next chord.
        if (f + 1 < score.form.size()) nextSectionChord = &score.sections.at(score.form[f + 1]).chords.front();
        else if (score.loops) nextSectionChord = &score.sections.at(score.form.front()).chords.front();

        // A part plays in a section when it was set up and that section does not mute it. A
        // section's own velocity for the part overrides the part's setting.
        const auto plays = [&](const TScorePart& part, const char* name) { return part.used && !section.muted.contains(name); };
        const auto velocity = [&](const TScorePart& part, const char* name) {
            const auto own = section.velocity.find(name);
            return own == section.velocity.end() ? part.velocity : own->second;
        };
        for (std::size_t c = 0; c < section.chords.size(); ++c) {
            const TScoreChord& chord = section.chords[c];
            const TScoreChord* next = c + 1 < section.chords.size() ? &section.chords[c + 1] : nextSectionChord;
            if (plays(score.harmony, "harmony")) playHarmony(out, score, harmonyStyle, chord, start + chord.beat, velocity(score.harmony, "harmony"));
            if (plays(score.bass, "bass")) playBass(out, score, bassStyle, chord, next, start + chord.beat, velocity(score.bass, "bass"));
            if (plays(score.pad, "pad")) playPad(out, chord, start + chord.beat, velocity(score.pad, "pad"));
        }
        if (plays(score.melody, "melody")) {
            for (const TScoreNote& note : section.melody) out.Note(chMelody, start + note.beat, note.length, note.key, velocity(score.melody, "melody"));
        }
        // The double plays the melody's notes, shifted by its octave setting, on its own channel.
        if (plays(score.dbl, "double")) {
            for (const TScoreNote& note : section.melody) {
                out.Note(chDouble, start + note.beat, note.length, note.key + 12 * score.dbl.octave, velocity(score.dbl, "double"));
            }
        }
        if (plays(score.counter, "counter")) {
            for (const TScoreNote& note : section.counter) out.Note(chCounter, start + note.beat, note.length, note.key, velocity(score.counter, "counter"));
        }
        if (plays(score.drums, "drums")) {
            // A section with drum lines of its own, or with nodrums, uses its own map; otherwise
            // it uses the score's default. The last bar plays the fill instead whenever the
            // section has one.
            const auto& patterns = section.hasDrums ? section.drums : score.drumPattern;
            const int bars = static_cast<int>(std::llround(section.beats / score.meter));
            for (int bar = 0; bar < bars; ++bar) {
                const bool last = bar == bars - 1 && !section.fill.empty();
                playDrums(out, score, last ? section.fill : patterns, start + bar * score.meter, velocity(score.drums, "drums"));
            }
        }
        start += section.beats;
    }
    return out.events;
}
