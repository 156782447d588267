// libvorbisenc and libogg, fed in blocks.
#include "OggEncode.h"

#include "FluidRender.h"

#include <vorbis/vorbisenc.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <stdexcept>

namespace {

// An Ogg page is stored as its header bytes followed by its body bytes, so the output is simply
// the pages laid end to end.
void appendPage(std::vector<std::uint8_t>& out, const ogg_page& page)
{
    out.insert(out.end(), page.header, page.header + page.header_len);
    out.insert(out.end(), page.body, page.body + page.body_len);
}

}  // namespace

// The header packets go out first, on pages of their own. The audio follows in blocks of 4096
// frames, each followed by a drain, and a final zero-frame write closes the stream.
std::vector<std::uint8_t> EncodeOggVorbis(const std::vector<float>& samples, int channels, float quality,
                                          std::uint32_t serial)
{
    vorbis_info info;
    vorbis_info_init(&info);
    // A nonzero result means the encoder has no mode for this channel count, rate and quality.
    // Only `info` exists yet, so it alone is cleared before throwing.
    if (vorbis_encode_init_vbr(&info, channels, kSampleRate, quality) != 0) {
        vorbis_info_clear(&info);
        throw std::runtime_error("the Vorbis encoder refuses these settings");
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, static_cast<int>(serial));

    std::vector<std::uint8_t> out;
    ogg_page page;
    ogg_packet header, commentHeader, codebooks;
    // The three header packets must come before any audio packet; the flush right after forces
    // them onto pages ahead of the first audio page.
    vorbis_analysis_headerout(&dsp, &comment, &header, &commentHeader, &codebooks);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &commentHeader);
    ogg_stream_packetin(&stream, &codebooks);
    while (ogg_stream_flush(&stream, &page) != 0) appendPage(out, page);

    // Hands every finished block to the Ogg stream and writes out the full pages.
    auto drain = [&] {
        // pageout returns only full pages, so a partial page waits in the stream for more packets
        // or for the closing flush.
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet) == 1) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page) != 0) appendPage(out, page);
            }
        }
    };
    // A trailing partial frame is ignored. For 10000 stereo samples, 5000 frames go in as blocks
    // of 4096 and 904.
    const std::size_t frames = samples.size() / static_cast<std::size_t>(channels);
    constexpr std::size_t kBlockFrames = 4096;
    for (std::size_t done = 0; done < frames; done += kBlockFrames) {
        const std::size_t count = std::min(kBlockFrames, frames - done);
        // The encoder buffer holds one array per channel, so the interleaved input is split: frame
        // i of channel c comes from (done + i) * channels + c.
        float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(count));
        for (std::size_t i = 0; i < count; ++i) {
            for (int c = 0; c < channels; ++c) buffer[c][i] = samples[(done + i) * static_cast<std::size_t>(channels) + c];
        }
        vorbis_analysis_wrote(&dsp, static_cast<int>(count));
        drain();
    }
    // Writing zero frames marks the end of input, so the encoder emits its last blocks; the
    // closing flush then writes the last, partly filled page.
    vorbis_analysis_wrote(&dsp, 0);
    drain();
    while (ogg_stream_flush(&stream, &page) != 0) appendPage(out, page);

    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return out;
}

namespace {

struct TMemoryFile {
    const std::vector<std::uint8_t>* bytes;
    std::size_t at = 0;
};

// Works like fread: it copies at most what is left and returns whole items. At the end it returns
// 0, which the decoder takes as end of file.
std::size_t readMemory(void* into, std::size_t size, std::size_t count, void* source)
{
    auto* file = static_cast<TMemoryFile*>(source);
    const std::size_t wanted = size * count;
    const std::size_t left = file->bytes->size() - file->at;
    const std::size_t taken = std::min(wanted, left);
    std::copy_n(file->bytes->data() + file->at, taken, static_cast<std::uint8_t*>(into));
    file->at += taken;
    return size ? taken / size : 0;
}

}  // namespace

std::vector<float> DecodeOggVorbis(const std::vector<std::uint8_t>& bytes, int& channels)
{
    TMemoryFile source{&bytes};
    OggVorbis_File file;
    // Only a read callback is given, so vorbisfile treats the source as a stream it cannot seek
    // in.
    const ov_callbacks callbacks{readMemory, nullptr, nullptr, nullptr};
    if (ov_open_callbacks(&source, &file, nullptr, 0, callbacks) != 0) throw std::runtime_error("cannot decode what was encoded");
    channels = ov_info(&file, -1)->channels;
    std::vector<float> samples;
    for (;;) {
        float** pcm = nullptr;
        int section = 0;
        // Gives frames per channel, up to 4096, as one array per channel; 0 at the end, negative
        // on a decode error. Each batch is interleaved again.
        const long frames = ov_read_float(&file, &pcm, 4096, &section);
        if (frames < 0) {
            ov_clear(&file);
            throw std::runtime_error("cannot decode what was encoded");
        }
        if (frames == 0) break;
        for (long i = 0; i < frames; ++i) {
            for (int c = 0; c < channels; ++c) samples.push_back(pcm[c][i]);
        }
    }
    ov_clear(&file);
    return samples;
}
