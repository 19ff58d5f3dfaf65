#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace assetgen {

// MP3 files from synthesised sound with libmp3lame: 44.1 kHz mono, constant bit rate, no ID3 tags. The
// first frame is LAME's "Info" tag, which carries the encoder delay and padding so gapless decoders
// (mpg123) loop music without a click; it holds no time stamp, so the bytes are reproducible.
class Mp3Encoder {
public:
    static constexpr int kSampleRate = 44100;

    // Encodes `samples` (mono, -1..1, at kSampleRate) at `kbps`; empty (with a log line) on failure.
    [[nodiscard]] static std::vector<uint8_t> encode(std::span<const float> samples, int kbps = 96);
};

}  // namespace assetgen
