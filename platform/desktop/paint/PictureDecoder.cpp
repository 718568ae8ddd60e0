/*
 * Decodes WebP data with libwebp's incremental decoder, which scales the picture and writes
 * straight into bitmap_. The constructor prepares the decoder, and decodeFor() and finish() drive
 * feed() until done_ is set. finish() moves the bitmap out, so it must be the last call.
 */
#include "platform/desktop/paint/PictureDecoder.h"

#include <webp/decode.h>

#include <algorithm>
#include <bit>

namespace brindlemark {
namespace {

constexpr std::size_t kBytesAtATime = 512;
// 0xAARRGGBB lies in memory as B, G, R, A on a little-endian machine. These two modes are
// libwebp's premultiplied ones.
constexpr WEBP_CSP_MODE kBitmapOrder = std::endian::native == std::endian::little ? MODE_bgrA : MODE_Argb;

}  // namespace

bool isOpaque(const Picture& picture) {
    WebPBitstreamFeatures features;
    return WebPGetFeatures(picture.webp.data(), picture.webp.size(), &features) == VP8_STATUS_OK &&
           !features.has_alpha;
}

// The decoder keeps pointers into `config`, so the two live together, and `config` is declared
// first to be destroyed last.
struct PictureDecoder::Codec {
    WebPDecoderConfig config{};
    std::unique_ptr<WebPIDecoder, decltype(&WebPIDelete)> decoder{nullptr, &WebPIDelete};
};

PictureDecoder::PictureDecoder(std::shared_ptr<const Picture> picture, int width, int height)
    : picture_(std::move(picture)), bitmap_(width, height), codec_(std::make_unique<Codec>()) {
    bitmap_.opaque = isOpaque(*picture_);
    WebPDecoderConfig& config = codec_->config;
    WebPInitDecoderConfig(&config);
    WebPGetFeatures(picture_->webp.data(), picture_->webp.size(), &config.input);
    config.options.use_scaling = width != config.input.width || height != config.input.height;
    config.options.scaled_width = width;
    config.options.scaled_height = height;
    config.output.colorspace = kBitmapOrder;
    config.output.is_external_memory = 1;
    config.output.u.RGBA = {reinterpret_cast<std::uint8_t*>(bitmap_.row(0)), bitmap_.stride(),
                            bitmap_.bytes()};
    codec_->decoder.reset(WebPIDecode(nullptr, 0, &config));
    // Without a decoder there is nothing to feed, and finish() returns the bitmap as it was
    // allocated.
    done_ = !codec_->decoder;
}

PictureDecoder::~PictureDecoder() = default;

bool PictureDecoder::decodeFor(std::chrono::microseconds time) {
    const auto end = std::chrono::steady_clock::now() + time;
    while (!done_ && std::chrono::steady_clock::now() < end) feed(kBytesAtATime);
    return done_;
}

Bitmap PictureDecoder::finish() {
    if (!done_) feed(picture_->webp.size());
    return std::move(bitmap_);
}

void PictureDecoder::feed(std::size_t bytes) {
    const Bytes& webp = picture_->webp;
    // WebPIUpdate wants the data from its start each time, with a growing length: 1300 bytes go in
    // as 512, 1024 and 1300. An error ends the work, and so does the end of the data, so a
    // truncated picture cannot loop for ever.
    fed_ = std::min(fed_ + bytes, webp.size());
    done_ =
        WebPIUpdate(codec_->decoder.get(), webp.data(), fed_) != VP8_STATUS_SUSPENDED || fed_ == webp.size();
}

}  // namespace brindlemark
