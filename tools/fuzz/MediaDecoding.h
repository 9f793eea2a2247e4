#pragma once

// Tag bodies through the decoders and the picture conversion, as a stream brings them. Each tag is a kind byte
// (bit 0: audio, else video; bit 1: packets before it were lost), a 16-bit length and the body. Shared by the fuzzer
// and the test that replays what it found.

#include "platform/av/AudioDecoder.h"
#include "platform/av/FrameConverter.h"
#include "platform/av/VideoDecoder.h"

#include <cstddef>
#include <cstdint>

namespace fuzzing {

/// Decodes every tag, and returns how many pictures and runs of sound came out.
inline std::size_t decodeFramedTags(const std::uint8_t* data, std::size_t size)
{
    av::DecodeCounters videoCounters, audioCounters;
    av::VideoDecoder video(videoCounters);
    av::AudioDecoder audio(av::PcmFormat{}, audioCounters);
    av::FrameConverter converter;
    std::vector<av::ffmpeg::Frame> pictures;
    std::vector<av::Pcm> sound;
    std::size_t made = 0;
    const auto take = [&] {
        for (const av::ffmpeg::Frame& picture : pictures)
            (void)converter.convert(*picture);
        made += pictures.size() + sound.size();
        pictures.clear();
        sound.clear();
    };
    qint64 time = 0;
    std::size_t at = 0;
    while (at + 3 <= size) {
        const bool isVideo = (data[at] & 1) == 0;
        const bool afterGap = (data[at] & 2) != 0;
        const std::size_t length = std::min<std::size_t>(size - at - 3, std::size_t(data[at + 1]) << 8 | data[at + 2]);
        const QByteArray body(reinterpret_cast<const char*>(data + at + 3), qsizetype(length));
        at += 3 + length;
        time += 33;
        if (isVideo) {
            if (const auto tag = av::parseVideoTag(body))
                video.decode({*tag, body, time, afterGap}, pictures);
        } else if (const auto tag = av::parseAudioTag(body)) {
            audio.decode({*tag, body, time}, sound);
        }
        take();
    }
    video.drain(pictures);
    audio.drain(sound);
    take();
    return made;
}

} // namespace fuzzing
