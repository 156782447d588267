// Decodes a whole Ogg Vorbis file to float samples, for tests that measure generated sounds.
#pragma once

#include <vorbis/vorbisfile.h>

#include <string>
#include <vector>

// Holds a decoded file: ok stays false unless the whole stream was read. samples interleaves one
// float per channel for each frame. Frames() divides by channels, giving 0 when channels is 0. For
// example, 8 samples in stereo make 4 frames, and At(3, 1) reads sample 3 * 2 + 1 = 7.
struct TDecoded {
    bool ok = false;
    int channels = 0;
    long rate = 0;
    std::vector<float> samples;   // interleaved
    std::size_t Frames() const { return channels ? samples.size() / static_cast<std::size_t>(channels) : 0; }
    double Seconds() const { return rate ? static_cast<double>(Frames()) / rate : 0.0; }
    float At(std::size_t frame, int channel) const { return samples[frame * static_cast<std::size_t>(channels) + channel]; }
};

inline TDecoded DecodeOgg(const std::string& path)
{
    TDecoded decoded;
    OggVorbis_File file;
    // If the file does not open, the result comes back with ok false, no channels and no samples.
    if (ov_fopen(path.c_str(), &file) != 0) return decoded;
    const vorbis_info* info = ov_info(&file, -1);
    decoded.channels = info->channels;
    decoded.rate = info->rate;
    for (;;) {
        float** pcm = nullptr;
        int section = 0;
        // Asks for up to 4096 frames and gets one array per channel in pcm. A negative return is a
        // read error and 0 is the end of the stream.
        const long frames = ov_read_float(&file, &pcm, 4096, &section);
        if (frames < 0) {
            // On an error, ok stays false, but the samples read before it stay in the vector.
            ov_clear(&file);
            return decoded;
        }
        if (frames == 0) break;
        for (long i = 0; i < frames; ++i) {
            // pcm is indexed channel first, so this loop turns it into frame-major, interleaved
            // order.
            for (int c = 0; c < decoded.channels; ++c) decoded.samples.push_back(pcm[c][i]);
        }
    }
    ov_clear(&file);
    decoded.ok = true;
    return decoded;
}
