#pragma once

#include "support/nginx/Nginx.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace bench {

/// A program that the bench started, ended with the bench by its own id.
class Child {
public:
    Child();
    ~Child();
    bool start(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment);
    bool running() const { return process_.state() != QProcess::NotRunning; }
    QProcess& process() { return process_; }
    void stop();

    /// CPU time of all its threads so far, in nanoseconds, and its peak resident memory in MB.
    qint64 cpuNs() const;
    double peakMb() const;

private:
    QProcess process_;
};

/// The share of one core, in percent, that a child uses over `span` from now.
double cpuShare(const Child& child, std::chrono::milliseconds span);

/// The peers of the playback figures, each on loopback or private to the bench: a virtual display (unless one is
/// given), a sound server playing into a sink that nobody hears, nginx with its RTMP module, and ffmpeg feeding it a
/// 720p30 H.264 and AAC clip at 2.5 Mbit/s with a key frame every half second, in a loop, as stream "live/bench",
/// and its 360p twin as "live/pip".
class LivePeers {
public:
    LivePeers();
    ~LivePeers();

    /// False, with the reason in `error`, when a peer could not start.
    bool start();
    /// The display and the sound server alone; `PULSE_SERVER` of this process names the sound server from then on.
    bool startDisplay();
    bool startSound();
    QString error() const { return error_; }

    /// What the players are started with: the display and the sound server.
    QProcessEnvironment environment() const { return environment_; }
    QString url() const;
    QString clip() const;

private:
    bool startNginx();
    bool startFeed();

    QTemporaryDir folder_;
    QProcessEnvironment environment_;
    support::Nginx nginx_;
    Child display_, sound_, feed_, pipFeed_;
    QString error_;
};

/// Makes the bench's clip in `folder`: 720p30 H.264 and AAC at 2.5 Mbit/s, a key frame every half second; or, as
/// the picture-in-picture window plays, 360p at 0.8 Mbit/s.
QString makeClip(const QString& folder, int seconds, bool small = false);

} // namespace bench
