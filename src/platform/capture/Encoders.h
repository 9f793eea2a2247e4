#pragma once

#include "platform/av/Ffmpeg.h"

#include <QByteArray>
#include <QImage>
#include <QSize>

#include <vector>

namespace capture {

/// An FLV tag body with its stream time.
struct FlvTag {
    quint32 time = 0;
    QByteArray body;
    bool keyFrame = false;
    bool configuration = false;
};

/// Low-delay H.264 for a live stream: no B-frames, nothing held back, a key frame at the interval given.
class VideoEncoder {
public:
    struct Settings {
        QSize size;
        double fps = 15;
        int quality = 80;  ///< percent; 0 lets the bandwidth decide
        int bandwidth = 0; ///< bytes per second, 0 for no cap
        int keyFrameInterval = 15;
        bool operator==(const Settings&) const = default;
    };

    /// The pictures so far as FLV video tags. After a change of settings the configuration comes first.
    std::vector<FlvTag> encode(const QImage& image, quint32 time, const Settings& settings, bool forceKeyFrame);
    /// The configuration tag of the current settings; empty before the first picture.
    const QByteArray& configuration() const { return configuration_; }

private:
    bool open(const Settings& settings);

    Settings settings_;
    av::ffmpeg::CodecContext context_;
    av::ffmpeg::Scaler scaler_;
    av::ffmpeg::Frame frame_;
    QByteArray configuration_;
    bool configurationSent_ = false;
};

/// AAC for a live stream, from mono 16-bit sound at any rate. Its tags keep to the times the sound was captured
/// at, in order: sound that never arrived (a device that skipped, a line that dropped it) is made up with
/// silence, and a microphone whose clock runs apart from the stream's is drawn back to it little by little.
class AudioEncoder {
public:
    static constexpr int Rate = 44100;
    /// Sound this much later than the samples so far say is a gap, filled with silence; less is the jitter of
    /// the device's deliveries or the drift of its clock, followed slowly.
    static constexpr double GapMs = 40;
    /// Longer gaps are not filled: the tags jump over them.
    static constexpr double LongestSilenceMs = 10'000;
    /// The share of a run's length by which the tags may be moved towards its capture time, and the most a run.
    static constexpr double DriftShare = 0.02;
    static constexpr double LargestDriftStepMs = 5;

    /// `time` is that of the first sample, on the stream's clock.
    std::vector<FlvTag> encode(const QByteArray& samples, int rate, quint32 time);

private:
    bool open();
    /// Follows the capture time of a run that goes after what is held.
    void follow(double time, double runMs);

    av::ffmpeg::CodecContext context_;
    av::ffmpeg::Resampler resampler_;
    int inputRate_ = 0;
    std::vector<float> pending_;
    /// Samples handed to the encoder so far.
    qint64 samplesOut_ = 0;
    /// The stream time of sample 0, in milliseconds, as the capture times have moved it.
    double origin_ = 0;
    quint32 lastTime_ = 0;
    bool started_ = false;
    bool configurationSent_ = false;
};

/// Annex B units ("00 00 01" or "00 00 00 01" before each) or length-prefixed ones, whichever the bytes are.
std::vector<QByteArray> annexBUnits(const QByteArray& bytes);
/// The decoder configuration record of an FLV video stream, from the parameter sets in `extradata`.
QByteArray avcConfiguration(const QByteArray& extradata);

} // namespace capture
