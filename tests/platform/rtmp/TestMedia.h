#pragma once

#include <QString>

namespace testing_media {

/// An FLV file of three seconds of H.264 video (a key frame every half second) and AAC sound, made by ffmpeg once
/// per test program and kept in a temporary folder. Its metadata lists the key frames, which nginx needs to seek.
QString flv();

/// Runs a program to its end; fails the test with its output when it does not succeed.
bool run(const QString& program, const QStringList& arguments, QByteArray* output = nullptr, int timeoutMs = 60000);

} // namespace testing_media
