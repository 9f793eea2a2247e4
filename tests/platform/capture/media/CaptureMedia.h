#pragma once

#include <QString>
#include <QStringList>

namespace capturetest {

/// Runs a program to its end and gives its standard output and error; empty with `ok` false when it fails.
QByteArray run(const QString& program, const QStringList& arguments, bool* ok = nullptr, int timeoutMs = 60000);

/// Media files made by ffmpeg once per test program, in a folder of their own: moving colour bars with a clock
/// (`seconds` long, 640x480 at 25 frames a second) and a 440 Hz tone.
QString cameraFile();
QString microphoneFile();
/// A second of one colour, 320x240, for telling cameras apart by their pictures.
QString colourFile(const QString& colour);
/// A still picture as a short video file, for a camera that shows only it.
QString stillFile(const QString& imagePath);

} // namespace capturetest
