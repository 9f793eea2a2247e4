/*
 * Runs outside programs for the media tests and uses ffmpeg to make the clip they share. A failure
 * is reported to the running test, along with the program's output.
 */
#include "TestMedia.h"

#include "support/Testing.h"

#include <QProcess>
#include <QTemporaryDir>

namespace testing_media {

bool run(const QString& program, const QStringList& arguments, QByteArray* output, int timeoutMs)
{
    QProcess process;
    // Error output is merged in, so that readAll() below also returns what the program wrote
    // there.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    // The wait also fails when the program could not be started or ran out of time.
    if (!process.waitForFinished(timeoutMs) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        ADD_FAILURE() << program.toStdString() << " failed: " << process.errorString().toStdString() << "\n"
                      << process.readAll().toStdString();
        // After a timeout the child is still running, and it must not outlive this call.
        process.kill();
        process.waitForFinished();
        return false;
    }
    if (output)
        *output = process.readAll();
    return true;
}

QString flv()
{
    // Static, so later calls find the clip already made; the folder goes when the program ends.
    static QTemporaryDir folder;
    const QString path = folder.filePath("clip.flv");
    if (!QFile::exists(path))
        run("ffmpeg",
            QString("-v error -f lavfi -i testsrc2=size=320x180:rate=25 -f lavfi -i sine=f=440:sample_rate=44100 "
                    "-c:v libx264 -preset ultrafast -g 12 -c:a aac -t 3 -flvflags add_keyframe_index -f flv")
                    .split(' ')
                << path);
    return path;
}

} // namespace testing_media
