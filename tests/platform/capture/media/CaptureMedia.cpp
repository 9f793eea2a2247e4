/*
 * Makes short video and audio files with ffmpeg and hands their paths to tests. A function for one
 * kind of media picks a file name and ffmpeg arguments and passes them to make, which starts
 * ffmpeg through run unless that name is already in the shared temporary folder.
 */
#include "platform/capture/media/CaptureMedia.h"

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace capturetest {

namespace {

// Created at first use and removed with its contents when the program ends, so paths into it must
// not outlive the process.
QTemporaryDir& folder()
{
    static QTemporaryDir dir;
    return dir;
}

QString make(const QString& name, const QStringList& arguments)
{
    const QString path = folder().filePath(name);
    // The name alone decides reuse, so whatever changes the content has to change the name too.
    if (QFile::exists(path))
        return path;
    bool ok = false;
    const QByteArray output =
        run("ffmpeg", QStringList{"-hide_banner", "-loglevel", "error", "-y"} + arguments << path, &ok);
    EXPECT_TRUE(ok) << output.toStdString();
    return path;
}

} // namespace

QByteArray run(const QString& program, const QStringList& arguments, bool* ok, int timeoutMs)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    const bool finished = process.waitForFinished(timeoutMs);
    if (!finished)
        process.kill();
    const QByteArray output = process.readAll();
    // The output is returned on failure as well, which lets make print ffmpeg's own message.
    if (ok)
        *ok = finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    return output;
}

QString cameraFile()
{
    return make("camera.mkv",
                {"-f", "lavfi", "-i", "testsrc2=size=640x480:rate=25:duration=4", "-c:v", "mjpeg", "-q:v", "5"});
}

QString microphoneFile()
{
    return make("microphone.wav", {"-f", "lavfi", "-i", "sine=frequency=440:sample_rate=44100:duration=4"});
}

QString colourFile(const QString& colour)
{
    // "#ff0000" gives colour-ff0000.mkv, while ffmpeg still gets the colour with its '#'.
    return make(
        "colour-" + QString(colour).remove('#') + ".mkv",
        {"-f", "lavfi", "-i", "color=c=" + colour + ":size=320x240:rate=15:duration=2", "-c:v", "mjpeg", "-q:v", "3"});
}

QString stillFile(const QString& imagePath)
{
    const QString name = QFileInfo(imagePath).completeBaseName() + ".mkv";
    return make(name, {"-loop", "1", "-i", imagePath, "-t", "1", "-r", "5", "-c:v", "mjpeg", "-q:v", "2"});
}

} // namespace capturetest
