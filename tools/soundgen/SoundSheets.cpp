// soundsheets: review sheets of the generated sounds, so anyone can see the mix without
// listening for an hour. Spectrograms (log frequency, 30 Hz to 18 kHz) of every effect and
// every track, with the loudness over time drawn across them against the mix table's target,
// and a table of the measured loudness of every file.
//
//   soundsheets <data folder> <sheets folder>
#include "Loudness.h"
#include "MixTable.h"
#include "OggEncode.h"
#include "audio/MusicTable.h"
#include "audio/SoundTable.h"

#include <cairo.h>
#include <ebur128.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <numbers>
#include <stdexcept>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Every file is taken to be at this rate. It sets a file's length in seconds, the loudness meter's
// rate and the hertz of each FFT bin.
constexpr double kRate = 44100.0;
// These are the bottom and top of the spectrogram's logarithmic frequency axis. Their ratio of 600
// is spread evenly over the tile's rows.
constexpr double kLowHz = 30.0;
constexpr double kHighHz = 18000.0;

// One decoded file with its measurements. load builds it, and writeSheet and writeTable only read
// it.
struct TSheetSound {
    std::string name;
    std::vector<float> mono;
    TLoudness level;
    double seconds = 0.0;
    // The fraction of the file's energy below 150 Hz, as EnergyShareBelow returns it. It is
    // printed as a percentage.
    double lowShare = 0.0;
    // Null when FindMixTarget has no row for the name. drawLoudness then draws no dashed line, and
    // the sheet's caption shows a target of 0.
    const TMixTarget* target = nullptr;
    // True for effects. It selects the momentary curve and maximum; false selects the short-term
    // curve and the integrated level.
    bool byMomentary = true;
    int channels = 1;
    // Momentary (effects) or short-term (music) loudness at kCurvePoints moments across it.
    std::vector<double> curve;
};

// A 3 s effect has 132300 frames, so there is a point about every 88 frames (2 ms). The music
// sheet's 1500-pixel tile gets one point per pixel column.
constexpr std::size_t kCurvePoints = 1500;

// Reads the whole file as bytes and throws when it cannot be opened.
std::vector<std::uint8_t> readBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Decodes the file, measures it, averages it down to mono for the spectrogram and records the
// loudness curve. DecodeOggVorbis sets sound.channels through its reference.
TSheetSound load(const fs::path& file, std::string name, const TMixTarget* target, bool byMomentary)
{
    TSheetSound sound;
    sound.name = std::move(name);
    sound.target = target;
    sound.byMomentary = byMomentary;
    const std::vector<float> samples = DecodeOggVorbis(readBytes(file), sound.channels);
    sound.level = MeasureLoudness(samples, sound.channels);
    sound.lowShare = EnergyShareBelow(samples, sound.channels, 150.0);
    // Samples are interleaved, so a frame is one sample from each channel.
    const std::size_t frames = samples.size() / static_cast<std::size_t>(sound.channels);
    sound.mono.resize(frames);
    // Averaging the channels keeps a stereo track on the same scale as a mono effect.
    for (std::size_t f = 0; f < frames; ++f) {
        double sum = 0.0;
        for (int c = 0; c < sound.channels; ++c) sum += samples[f * static_cast<std::size_t>(sound.channels) + static_cast<std::size_t>(c)];
        sound.mono[f] = static_cast<float>(sum / sound.channels);
    }
    sound.seconds = static_cast<double>(frames) / kRate;

    // ebur128_destroy takes a pointer to the state pointer, so the deleter passes the address of
    // its copy.
    const auto destroy = [](ebur128_state* state) { ebur128_destroy(&state); };
    std::unique_ptr<ebur128_state, decltype(destroy)> meter(
        ebur128_init(static_cast<unsigned>(sound.channels), static_cast<unsigned long>(kRate), EBUR128_MODE_S), destroy);
    std::size_t done = 0;
    // Each point feeds the meter the frames up to its share of the file, then reads the loudness
    // so far. With 1000 frames, point 1 has until = 0 and adds nothing, and point 2 has until = 1.
    for (std::size_t point = 1; point <= kCurvePoints; ++point) {
        const std::size_t until = frames * point / kCurvePoints;
        if (until > done) ebur128_add_frames_float(meter.get(), samples.data() + done * static_cast<std::size_t>(sound.channels), until - done);
        done = until;
        // -70 LUFS stands for silence. A non-finite reading, such as minus infinity before any
        // signal, is replaced by it.
        double lufs = -70.0;
        if (byMomentary) ebur128_loudness_momentary(meter.get(), &lufs);
        else ebur128_loudness_shortterm(meter.get(), &lufs);
        sound.curve.push_back(std::isfinite(lufs) ? lufs : -70.0);
    }
    return sound;
}

// An in-place iterative radix-2 FFT, so the size must be a power of two. The first loop puts the
// data in bit-reversed order.
void fft(std::vector<std::complex<double>>& data)
{
    const std::size_t n = data.size();
    for (std::size_t i = 1, j = 0; i < n; ++i) {
        std::size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(data[i], data[j]);
    }
    // Butterfly passes over blocks of growing length. step is the twiddle factor e^(-2πi/length).
    for (std::size_t length = 2; length <= n; length <<= 1) {
        const std::complex<double> step = std::polar(1.0, -2.0 * std::numbers::pi / static_cast<double>(length));
        for (std::size_t i = 0; i < n; i += length) {
            std::complex<double> w = 1.0;
            for (std::size_t k = 0; k < length / 2; ++k) {
                const std::complex<double> a = data[i + k], b = data[i + k + length / 2] * w;
                data[i + k] = a + b;
                data[i + k + length / 2] = a - b;
                w *= step;
            }
        }
    }
}

// A dark-to-bright colour ramp (black, violet, red, orange, pale yellow) for 0..1.
void heat(double v, double& r, double& g, double& b)
{
    v = std::clamp(v, 0.0, 1.0);
    r = std::clamp(1.6 * v - 0.1, 0.0, 1.0);
    g = std::clamp(1.7 * v * v - 0.15, 0.0, 1.0);
    b = std::clamp(0.55 * std::sin(std::numbers::pi * std::min(1.0, v * 1.6)) + std::max(0.0, v - 0.85) * 4.0, 0.0, 1.0);
}

// The spectrogram of `sound` into the rectangle, columns across its length.
void drawSpectrogram(cairo_t* cr, const TSheetSound& sound, double x, double y, double width, double height)
{
    // One pixel per column and per row, with the tile's size truncated to whole pixels.
    const int columns = static_cast<int>(width);
    const int rows = static_cast<int>(height);
    // A window of 2048 samples gives bins about 21.5 Hz apart at 44.1 kHz.
    const std::size_t size = 2048;
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_RGB24, columns, rows);
    unsigned char* pixels = cairo_image_surface_get_data(image);
    const int stride = cairo_image_surface_get_stride(image);
    std::vector<std::complex<double>> frame(size);
    std::vector<double> magnitudes(size / 2);
    for (int column = 0; column < columns; ++column) {
        // Each column analyses a window centred on its share of the sound. Samples before the
        // start or past the end count as zero.
        const double centre = (column + 0.5) / columns * static_cast<double>(sound.mono.size());
        for (std::size_t i = 0; i < size; ++i) {
            const double at = centre - size / 2.0 + static_cast<double>(i);
            // A Hann window.
            const double window = 0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * static_cast<double>(i) / size);
            const float sample = at >= 0 && at < static_cast<double>(sound.mono.size()) ? sound.mono[static_cast<std::size_t>(at)] : 0.0f;
            frame[i] = sample * window;
        }
        fft(frame);
        // Hann windowing halves a sine's amplitude, and a one-sided bin holds half of it, so
        // 4/size makes a full-scale sine read near 1, which is 0 dB.
        for (std::size_t k = 0; k < size / 2; ++k) magnitudes[k] = std::abs(frame[k]) * 4.0 / size;
        for (int row = 0; row < rows; ++row) {
            // Top row the highest frequency; each row covers its band of bins.
            const double top = kLowHz * std::pow(kHighHz / kLowHz, (rows - row) / static_cast<double>(rows));
            // With 150 rows, row 0 spans from 30·600^(149/150) Hz up to 18 kHz.
            const double bottom = kLowHz * std::pow(kHighHz / kLowHz, (rows - row - 1) / static_cast<double>(rows));
            // Bin index = hz / rate × size, so 1 kHz falls in bin 46. Low rows are narrower than a
            // bin, so the clamp makes several of them read the same bin.
            const std::size_t first = std::min<std::size_t>(size / 2 - 1, static_cast<std::size_t>(bottom / kRate * size));
            const std::size_t last = std::clamp<std::size_t>(static_cast<std::size_t>(top / kRate * size), first, size / 2 - 1);
            double loudest = 0.0;
            // The loudest bin in the band is taken, not the average, so a narrow tone stays bright
            // in a wide high band.
            for (std::size_t k = first; k <= last; ++k) loudest = std::max(loudest, magnitudes[k]);
            const double db = GainToDb(loudest);
            double r, g, b;
            // This maps -96 dB to 0 and -6 dB to 1.
            heat((db + 96.0) / 90.0, r, g, b);
            // The bytes are written blue, green, red. That is how cairo's 32-bit RGB24 pixel lies
            // in memory on a little-endian machine; the fourth byte is unused.
            unsigned char* pixel = pixels + row * stride + column * 4;
            pixel[0] = static_cast<unsigned char>(b * 255);
            pixel[1] = static_cast<unsigned char>(g * 255);
            pixel[2] = static_cast<unsigned char>(r * 255);
        }
    }
    // Cairo must be told about direct pixel writes before the surface is used as a source.
    cairo_surface_mark_dirty(image);
    cairo_set_source_surface(cr, image, x, y);
    cairo_paint(cr);
    cairo_surface_destroy(image);

    // Frequency marks: 100 Hz, 1 kHz, 10 kHz.
    cairo_set_source_rgba(cr, 1, 1, 1, 0.25);
    cairo_set_line_width(cr, 1);
    for (const double hz : {100.0, 1000.0, 10000.0}) {
        // The height is a fraction along the log axis. 1 kHz is log(33.3)/log(600), about 0.55 of
        // the height above the bottom.
        const double at = y + height - height * std::log(hz / kLowHz) / std::log(kHighHz / kLowHz);
        // The half-pixel offset puts the 1-px line on a pixel's centre, so it stays one pixel
        // wide.
        cairo_move_to(cr, x, std::round(at) + 0.5);
        cairo_line_to(cr, x + width, std::round(at) + 0.5);
    }
    cairo_stroke(cr);
}

// Momentary (effects) or short-term (music) loudness over time, from -50 to -5 LUFS across
// the rectangle's height, and the target as a dashed line.
void drawLoudness(cairo_t* cr, const TSheetSound& sound, double x, double y, double width, double height)
{
    // -50 LUFS maps to the bottom and -5 LUFS to the top, and levels outside are clamped. -23 LUFS
    // lands 0.6 of the height up.
    const auto toY = [&](double lufs) { return y + height * (1.0 - (std::clamp(lufs, -50.0, -5.0) + 50.0) / 45.0); };
    cairo_set_source_rgba(cr, 0.4, 1.0, 0.9, 0.9);
    cairo_set_line_width(cr, 1.5);
    for (std::size_t i = 0; i < sound.curve.size(); ++i) {
        // Each point is drawn at the end of the stretch it has measured, so the last point sits on
        // the right edge.
        const double px = x + width * static_cast<double>(i + 1) / static_cast<double>(sound.curve.size());
        if (i == 0) cairo_move_to(cr, px, toY(sound.curve[i]));
        else cairo_line_to(cr, px, toY(sound.curve[i]));
    }
    cairo_stroke(cr);
    if (sound.target) {
        const double dashes[] = {4.0, 3.0};
        cairo_set_dash(cr, dashes, 2, 0);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.8);
        cairo_move_to(cr, x, std::round(toY(sound.target->Lufs)) + 0.5);
        cairo_line_to(cr, x + width, std::round(toY(sound.target->Lufs)) + 0.5);
        cairo_stroke(cr);
        // The dash is cleared so that later strokes on this context are solid.
        cairo_set_dash(cr, nullptr, 0, 0);
    }
}

void label(cairo_t* cr, double x, double y, double size, const std::string& text)
{
    cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
    cairo_set_source_rgb(cr, 0.92, 0.92, 0.92);
    cairo_move_to(cr, x, y);
    cairo_show_text(cr, text.c_str());
}

// A pattern may use fewer than four values, and the extra ones are ignored. Text is cut off at 159
// characters.
std::string format(const char* pattern, double a, double b = 0.0, double c = 0.0, double d = 0.0)
{
    char text[160];
    std::snprintf(text, sizeof text, pattern, a, b, c, d);
    return text;
}

void writeSheet(const std::vector<TSheetSound>& sounds, int columns, double tileWidth, double tileHeight, const std::string& title,
                const fs::path& file)
{
    // The division rounds up: 23 sounds in 5 columns need 5 rows.
    const int rows = (static_cast<int>(sounds.size()) + columns - 1) / columns;
    const double caption = 30.0, margin = 12.0, header = 40.0;
    // Five columns of 320-pixel tiles make an image 12 + 5 × 332 = 1672 pixels wide.
    const int width = static_cast<int>(margin + columns * (tileWidth + margin));
    const int height = static_cast<int>(header + rows * (tileHeight + caption + margin) + margin);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 0.12, 0.12, 0.14);
    cairo_paint(cr);
    label(cr, margin, 26, 18, title);
    for (std::size_t i = 0; i < sounds.size(); ++i) {
        const TSheetSound& sound = sounds[i];
        const double x = margin + static_cast<double>(i % static_cast<std::size_t>(columns)) * (tileWidth + margin);
        const double y = header + static_cast<double>(i / static_cast<std::size_t>(columns)) * (tileHeight + caption + margin);
        // Effects are judged by their loudest 400 ms, and tracks by their gated integrated
        // loudness.
        const double measured = sound.byMomentary ? sound.level.MomentaryMax : sound.level.Integrated;
        label(cr, x, y + 13, 13, sound.name + format("   %.1f s", sound.seconds));
        std::string figures = format(sound.byMomentary ? "M %.1f LUFS (%.0f)  TP %.1f  <150 Hz %.0f%%"
                                                       : "I %.1f LUFS (target %.0f)   TP %.1f dBTP   <150 Hz %.0f%%",
                                     measured, sound.target ? sound.target->Lufs : 0.0, sound.level.TruePeak, sound.lowShare * 100.0);
        if (!sound.byMomentary) figures += format("   LRA %.1f LU", sound.level.Range);
        label(cr, x, y + 27, 11, figures);
        drawSpectrogram(cr, sound, x, y + caption, tileWidth, tileHeight);
        drawLoudness(cr, sound, x, y + caption, tileWidth, tileHeight);
    }
    cairo_destroy(cr);
    // The surface is freed on both the failing path and the succeeding path.
    if (cairo_surface_write_to_png(surface, file.string().c_str()) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        throw std::runtime_error("cannot write " + file.string());
    }
    cairo_surface_destroy(surface);
}

// Writes a Markdown table. It dereferences every target, so each sound passed here needs a mix
// row.
void writeTable(const std::vector<TSheetSound>& effects, const std::vector<TSheetSound>& music, const fs::path& file)
{
    std::ofstream out(file);
    out << "# Measured loudness of the generated sounds (BS.1770, read from the files)\n\n";
    out << "Effects: loudest 400 ms (momentary), mono file as a meter reads it.\n\n";
    out << "| Effect | Momentary max LUFS | Target | True peak dBTP | Ceiling | Below 150 Hz |\n|---|---|---|---|---|---|\n";
    for (const TSheetSound& s : effects) {
        out << "| " << s.name << format(" | %.1f | %.0f | %.1f", s.level.MomentaryMax, s.target->Lufs, s.level.TruePeak)
            << format(" | %.0f | %.0f %% |\n", s.target->CeilingDbtp, s.lowShare * 100.0);
    }
    out << "\nMusic: integrated (gated) loudness over the whole file; loudness range from the short-term loudness.\n\n";
    out << "| Track | Length s | Integrated LUFS | Target | Range LU | True peak dBTP |\n|---|---|---|---|---|---|\n";
    for (const TSheetSound& s : music) {
        out << "| " << s.name << format(" | %.1f | %.1f | %.0f | %.1f", s.seconds, s.level.Integrated, s.target->Lufs, s.level.Range)
            << format(" | %.1f |\n", s.level.TruePeak);
    }
}

}  // namespace

// Exits with 2 on a usage error and with 1 on any exception from loading or writing, after
// printing its message.
int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: soundsheets <data folder> <sheets folder>\n");
        return 2;
    }
    try {
        const fs::path data = argv[1];
        const fs::path sheets = argv[2];
        fs::create_directories(sheets);
        std::vector<TSheetSound> effects, music;
        // Effects are read from Sounds/<name>.ogg in the sound table's order and measured by
        // momentary loudness.
        for (const TSoundRow& row : kSoundTable) {
            effects.push_back(load(data / "Sounds" / (std::string(row.Name) + ".ogg"), std::string(row.Name),
                                   FindMixTarget(kEffectMix, row.Name), true));
        }
        for (const TMusicTrackRow& row : kMusicTracks) {
            music.push_back(load(data / "Music" / row.File, std::string(row.Name()), FindMixTarget(kMusicMix, row.Name()), false));
        }
        // Effects get five columns of 320×150 tiles. Music gets one 1500-wide column, one tile per
        // track.
        writeSheet(effects, 5, 320, 150, "Sound effects: spectrogram 30 Hz - 18 kHz (lines at 100 Hz, 1 kHz, 10 kHz), momentary loudness -50..-5 LUFS, target dashed",
                   sheets / "SoundEffects.png");
        writeSheet(music, 1, 1500, 130, "Music: spectrogram 30 Hz - 18 kHz over the whole file, short-term loudness -50..-5 LUFS, target dashed",
                   sheets / "Music.png");
        writeTable(effects, music, sheets / "Loudness.md");
        std::printf("soundsheets: 2 sheets and Loudness.md written to %s\n", sheets.string().c_str());
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "soundsheets: %s\n", error.what());
        return 1;
    }
}
