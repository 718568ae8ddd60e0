/*
 * Encodes two-channel audio with libvorbis and collects the Ogg pages in memory. Samples go in by
 * chunks, finished blocks become packets, and packets wait in the Ogg stream until `writePages`
 * moves them to `file_`. An `Encoder` serves for one sound only, since `encode` ends the stream;
 * `encodeVorbis` makes a new one each time.
 */
#include "tools/synth/Vorbis.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <stdexcept>

namespace brindlemark::synth {
namespace {

constexpr float kQuality = 0.8F;  // Less leaves a measurable step where the ends of a loop meet.
constexpr int kStreamNumber = 1;  // Usually random; fixed so that builds are repeatable.
constexpr std::size_t kChunk = 4096;

class Encoder {
public:
    Encoder() {
        vorbis_info_init(&info_);
        if (vorbis_encode_init_vbr(&info_, 2, kSampleRate, kQuality) != 0) {
            throw std::runtime_error("the Vorbis encoder refuses its settings");
        }
        vorbis_analysis_init(&state_, &info_);
        vorbis_block_init(&state_, &block_);
        ogg_stream_init(&stream_, kStreamNumber);
    }

    ~Encoder() {
        // Cleared in the reverse order of setup, as the block refers to the state and the state to
        // the info.
        ogg_stream_clear(&stream_);
        vorbis_block_clear(&block_);
        vorbis_dsp_clear(&state_);
        vorbis_info_clear(&info_);
    }

    // The library's structures hold pointers to one another and to memory they own, so a copy
    // would share both and free it twice.
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;

    std::vector<std::uint8_t> encode(const Audio& audio) {
        writeHeaders();
        for (std::size_t from = 0; from < audio.length(); from += kChunk) {
            // The last chunk takes what is left: 10000 samples go in as 4096, 4096 and 1808.
            const int count = static_cast<int>(std::min(kChunk, audio.length() - from));
            float** buffer = vorbis_analysis_buffer(&state_, count);
            // The library wants each channel in a separate array, so `buffer` steps to the next
            // one after each copy.
            for (const Samples& channel : audio.channels) std::copy_n(&channel[from], count, *buffer++);
            compress(count);
        }
        compress(0);  // Marks the end.
        writePages();
        return file_;
    }

private:
    void writeHeaders() {
        vorbis_comment comment;
        vorbis_comment_init(&comment);
        ogg_packet headers[3];
        vorbis_analysis_headerout(&state_, &comment, &headers[0], &headers[1], &headers[2]);
        // Decoders need the three headers first and in this order. The stream copies each packet,
        // so the comment can be cleared afterwards.
        for (ogg_packet& header : headers) ogg_stream_packetin(&stream_, &header);
        vorbis_comment_clear(&comment);
        writePages();  // The sound must start on a page of its own.
    }

    void compress(int count) {
        vorbis_analysis_wrote(&state_, count);
        // Blocks overlap and vary in size, so one chunk may complete none or several; the rest
        // waits inside the encoder until the closing call with 0.
        while (vorbis_analysis_blockout(&state_, &block_) == 1) {
            ogg_packet packet;
            vorbis_analysis(&block_, &packet);
            ogg_stream_packetin(&stream_, &packet);
        }
    }

    void writePages() {
        for (ogg_page page; ogg_stream_flush(&stream_, &page) != 0;) {
            // The page points into memory that the stream reuses, so its bytes are copied before
            // the next flush.
            file_.insert(file_.end(), page.header, page.header + page.header_len);
            file_.insert(file_.end(), page.body, page.body + page.body_len);
        }
    }

    vorbis_info info_;
    vorbis_dsp_state state_;
    vorbis_block block_;
    ogg_stream_state stream_;
    std::vector<std::uint8_t> file_;
};

}  // namespace

std::vector<std::uint8_t> encodeVorbis(const Audio& audio) {
    return Encoder().encode(audio);
}

}  // namespace brindlemark::synth
