/*
 * Encodes mono float samples into a complete MP3 in memory. A LAME encoder is configured, fed all
 * samples in one call and flushed, and then the opening tag frame is overwritten. That order
 * matters, because the tag's totals are final only after the flush.
 */
#include "Mp3Encoder.h"

#include <lame/lame.h>

#include <algorithm>
#include <memory>

#include "engine/base/Log.h"

namespace assetgen {
namespace {

struct LameDeleter {
    void operator()(lame_global_flags* flags) const { lame_close(flags); }
};
using LamePtr = std::unique_ptr<lame_global_flags, LameDeleter>;

LamePtr makeEncoder(int kbps) {
    // The owning pointer closes the encoder on each early return too.
    LamePtr lame(lame_init());
    if (!lame)
        return nullptr;
    lame_set_num_channels(lame.get(), 1);
    lame_set_in_samplerate(lame.get(), Mp3Encoder::kSampleRate);
    lame_set_out_samplerate(lame.get(), Mp3Encoder::kSampleRate);
    lame_set_mode(lame.get(), MONO);
    lame_set_VBR(lame.get(), vbr_off);
    lame_set_brate(lame.get(), kbps);
    lame_set_quality(lame.get(), 2);
    lame_set_bWriteVbrTag(lame.get(), 1);
    lame_set_write_id3tag_automatic(lame.get(), 0);
    // Settings take effect here, so each of them has to come before this call.
    if (lame_init_params(lame.get()) < 0)
        return nullptr;
    return lame;
}

}  // namespace

std::vector<uint8_t> Mp3Encoder::encode(std::span<const float> samples, int kbps) {
    LamePtr lame = makeEncoder(kbps);
    if (!lame || samples.empty()) {
        engine::log("assetgen: cannot set up the MP3 encoder (%zu samples, %d kbps)", samples.size(), kbps);
        return {};
    }
    // LAME's own bound: 1.25 × samples + 7200 bytes.
    std::vector<uint8_t> out(samples.size() * 5 / 4 + 7200);
    const int count = static_cast<int>(samples.size());
    // The input has one channel, so the same samples serve as left and right.
    const int encoded = lame_encode_buffer_ieee_float(lame.get(), samples.data(), samples.data(), count,
                                                      out.data(), static_cast<int>(out.size()));
    if (encoded < 0) {
        engine::log("assetgen: MP3 encoding failed (%d)", encoded);
        return {};
    }
    // The flush writes the frames LAME still holds right behind the encoded bytes, in the space
    // that remains.
    const int flushed =
        lame_encode_flush(lame.get(), out.data() + encoded, static_cast<int>(out.size()) - encoded);
    if (flushed < 0) {
        engine::log("assetgen: MP3 flush failed (%d)", flushed);
        return {};
    }
    out.resize(static_cast<std::size_t>(encoded) + static_cast<std::size_t>(flushed));
    // The first frame was written as a blank placeholder; now the totals are known, fill it in.
    std::vector<uint8_t> tag(out.size());
    const std::size_t tagSize = lame_get_lametag_frame(lame.get(), tag.data(), tag.size());
    // LAME returns 0 when there is no tag and the needed size when the buffer is too small; in
    // both cases nothing is copied.
    if (tagSize > 0 && tagSize <= out.size())
        std::copy_n(tag.begin(), tagSize, out.begin());
    return out;
}

}  // namespace assetgen
