#include "audio/Mp3.h"

#include <lame/lame.h>

#include <memory>
#include <mutex>
#include <stdexcept>
#include <string_view>

namespace bake {
namespace {

constexpr float variableRateQuality = 2;
/// The library's worst case is 1.25 bytes a frame and this much more.
constexpr std::size_t spareBytes = 2 * 7200;

using Encoder = std::unique_ptr<lame_global_flags, decltype(&lame_close)>;

int checked(int result) {
    if (result < 0) throw std::runtime_error("the MP3 encoder failed");
    return result;
}

Encoder makeEncoder() {
    // Setting up fills tables that all encoders share.
    static std::mutex setUp;
    const std::scoped_lock lock(setUp);
    Encoder encoder(lame_init(), lame_close);
    if (!encoder) throw std::runtime_error("cannot make an MP3 encoder");
    lame_set_num_channels(encoder.get(), Clip::channels);
    lame_set_in_samplerate(encoder.get(), sampleRate);
    lame_set_out_samplerate(encoder.get(), sampleRate);
    lame_set_VBR(encoder.get(), vbr_default);
    lame_set_VBR_quality(encoder.get(), variableRateQuality);
    checked(lame_init_params(encoder.get()));
    return encoder;
}

/// CRC-16 with the polynomial 0x8005, lowest bit first.
unsigned checksumOf(std::string_view bytes) {
    unsigned sum = 0;
    for (const char byte : bytes) {
        sum ^= static_cast<unsigned char>(byte);
        for (int bit = 0; bit < 8; ++bit) sum = (sum >> 1) ^ ((sum & 1) != 0 ? 0xA001 : 0);
    }
    return sum;
}

/// Tells the decoder to drop so many more frames at each end.
void widenMargins(Bytes& file, unsigned frames) {
    // Where the first frame of a stereo file keeps the delay and the padding, 12 bits each, and its own checksum.
    constexpr std::size_t marginsAt = 177;
    constexpr std::size_t checksumAt = 190;
    const auto put = [&](std::size_t at, std::size_t count, unsigned value) {
        for (; count > 0; --count, value >>= 8) file[at + count - 1] = static_cast<char>(value);
    };
    unsigned margins = 0;
    for (const char byte : file.substr(marginsAt, 3)) margins = margins << 8 | static_cast<unsigned char>(byte);
    put(marginsAt, 3, margins + (frames << 12 | frames));
    put(checksumAt, 2, checksumOf(file.substr(0, checksumAt)));
}

}  // namespace

Bytes encodeMp3(const Clip& clip) {
    const Encoder encoder = makeEncoder();
    std::vector<unsigned char> file(clip.frames() * 5 / 4 + spareBytes);
    const auto capacity = static_cast<int>(file.size());
    int size = checked(lame_encode_buffer_interleaved_ieee_float(
        encoder.get(), clip.samples.data(), static_cast<int>(clip.frames()), file.data(), capacity));
    size += checked(lame_encode_flush(encoder.get(), file.data() + size, capacity - size));
    // The encoder left the first frame blank for this.
    lame_get_lametag_frame(encoder.get(), file.data(), file.size());
    return {file.begin(), file.begin() + size};
}

Bytes encodeMp3Loop(const Clip& loop) {
    constexpr unsigned overlapFrames = 1152;
    constexpr std::ptrdiff_t overlap = overlapFrames * Clip::channels;
    const auto& samples = loop.samples;
    Clip padded{{samples.end() - overlap, samples.end()}};
    padded.samples.insert(padded.samples.end(), samples.begin(), samples.end());
    padded.samples.insert(padded.samples.end(), samples.begin(), samples.begin() + overlap);
    Bytes file = encodeMp3(padded);
    widenMargins(file, overlapFrames);
    return file;
}

}  // namespace bake
