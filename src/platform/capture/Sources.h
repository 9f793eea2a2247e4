#pragma once

#include "platform/base/Clock.h"

#include <QByteArray>
#include <QImage>
#include <QObject>
#include <QQmlEngine>
#include <QSize>

namespace capture {

/// A camera: it captures in the mode last asked for, as near as it can, and hands each picture over with the
/// time it was taken. Quality, bandwidth and key-frame interval are what its pictures are encoded with.
class Camera : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Cameras are opened through the devices.")
public:
    explicit Camera(QString name, QObject* parent = nullptr);

    QString name() const { return name_; }

    /// The size of the pictures it gives; -1 by -1 while it gives none.
    virtual QSize size() const = 0;
    double fps() const { return fps_; }
    /// Asks for a size and rate; where both cannot be had, the size wins and the rate is lowered.
    void setMode(QSize size, double fps);
    QSize requestedSize() const { return requestedSize_; }

    /// Percent, 0 for whatever fits the bandwidth.
    int quality() const { return quality_; }
    /// Bytes per second, 0 for no cap.
    int bandwidth() const { return bandwidth_; }
    int keyFrameInterval() const { return keyFrameInterval_; }
    void setQuality(int bandwidth, int quality);
    void setKeyFrameInterval(int frames);

    /// The picture last captured; null before the first.
    const QImage& lastPicture() const { return last_; }

signals:
    void picture(const QImage& image, base::Milliseconds time);
    void settingsChanged();
    /// The device went away; no more pictures follow.
    void lost();

protected:
    virtual void applyMode() = 0;
    void deliver(const QImage& image);

private:
    QString name_;
    QSize requestedSize_{160, 120};
    double fps_ = 15;
    int quality_ = 0;
    int bandwidth_ = 16384;
    int keyFrameInterval_ = 15;
    QImage last_;
};

/// A microphone: mono 16-bit sound at its rate, scaled by its gain (50 leaves it as it is, 0 silences it).
class Microphone : public QObject {
    Q_OBJECT
public:
    explicit Microphone(QString name, QObject* parent = nullptr);

    QString name() const { return name_; }
    int rate() const { return rate_; }
    void setRate(int rate);
    int gain() const { return gain_; }
    void setGain(int gain) { gain_ = std::clamp(gain, 0, 100); }
    /// Below this level (0 to 100) sound counts as silence; 0 sends everything.
    int silenceLevel() const { return silenceLevel_; }
    void setSilenceLevel(int level) { silenceLevel_ = level; }
    bool echoSuppression() const { return echoSuppression_; }
    void setUseEchoSuppression(bool on) { echoSuppression_ = on; }
    bool loopBack() const { return loopBack_; }
    void setLoopBack(bool on) { loopBack_ = on; }

signals:
    /// Samples with the time of the first of them, after the gain.
    void sound(const QByteArray& samples, int rate, base::Milliseconds time);
    void lost();

protected:
    virtual void applyRate() = 0;
    void deliver(QByteArray samples, base::Milliseconds time);

private:
    QString name_;
    int rate_ = 8000;
    int gain_ = 50;
    int silenceLevel_ = 10;
    bool echoSuppression_ = false;
    bool loopBack_ = false;
};

/// The middle of a picture of `source` size with the proportions of `wanted`: what a camera keeps of a picture
/// whose proportions differ from those asked for, rather than stretch it.
QRect proportionedCrop(QSize source, QSize wanted);

/// The cameras and the microphone of the machine, or the media files of ZELVO_CAMERA and ZELVO_MICROPHONE
/// (comma-separated) in their place.
class Devices {
public:
    static QStringList cameraNames();
    /// By position ("0" the first) or by name; null when there is none such.
    static std::unique_ptr<Camera> openCamera(const QString& positionOrName);
    /// The default microphone; null without one.
    static std::unique_ptr<Microphone> openMicrophone();
};

} // namespace capture
