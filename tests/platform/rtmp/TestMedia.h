#pragma once

#include <QProcess>
#include <QString>

namespace testing_media {

/// An FLV file of three seconds of H.264 video (a key frame every half second) and AAC sound, made by ffmpeg once
/// per test program and kept in a temporary folder. Its metadata lists the key frames, which nginx needs to seek.
QString flv();

/// Runs a program to its end; fails the test with its output when it does not succeed.
bool run(const QString& program, const QStringList& arguments, QByteArray* output = nullptr, int timeoutMs = 60000);

/// A child process that ends with its owner, killed by its own id.
class Child {
public:
    ~Child() { stop(); }

    void start(const QString& program, const QStringList& arguments)
    {
        process_.setProcessChannelMode(QProcess::MergedChannels);
        process_.start(program, arguments);
    }
    bool running() const { return process_.state() != QProcess::NotRunning; }
    QString output() { return QString::fromLocal8Bit(process_.readAll()); }
    QProcess& process() { return process_; }

    void stop()
    {
        if (process_.state() == QProcess::NotRunning)
            return;
        process_.kill(); // SIGKILL to this child's pid alone
        process_.waitForFinished(5000);
    }

private:
    QProcess process_;
};

} // namespace testing_media
