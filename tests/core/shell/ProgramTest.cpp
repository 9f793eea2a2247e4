// The program itself: its launch screen first, then the client loaded behind it.

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(ProgramTest, PaintsItsLaunchScreenThenLoadsTheClientAndShowsTheSplash)
{
    const QTemporaryDir home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("ZELVO_HOME", home.path());
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(ZELVO_PROGRAM, {"--say-painted"});
    QByteArray said;
    while (!said.contains("splash\n") && program.waitForReadyRead(60'000))
        said += program.readAllStandardOutput();
    program.kill(); // this child alone, by its id
    program.waitForFinished();
    EXPECT_EQ(said, "painted\nsplash\n") << program.readAllStandardError().toStdString();
}
