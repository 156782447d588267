// Ogg Vorbis files from float samples, byte for byte the same on every run.
#pragma once

#include <cstdint>
#include <vector>

// `samples` are interleaved, `channels` 1 or 2, at 44100 Hz. The stream's serial number is
// given rather than drawn at random, so that the same sound always makes the same file.
std::vector<std::uint8_t> EncodeOggVorbis(const std::vector<float>& samples, int channels, float quality,
                                          std::uint32_t serial);

// Decodes Ogg Vorbis bytes to interleaved samples, to measure what the game will play.
std::vector<float> DecodeOggVorbis(const std::vector<std::uint8_t>& bytes, int& channels);
