#include "platform/base/Instance.h"
#include "support/Waiting.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace {

/// Gives each test the state of a first run: an empty home folder and no process-wide objects.
class FreshStart : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override
    {
        home_.emplace();
        qputenv("ZELVO_HOME", home_->path().toUtf8());
        qputenv("ZELVO_DEVICE", "android");
    }

    void OnTestEnd(const testing::TestInfo&) override
    {
        base::destroyInstances();
        support::processEvents();
        home_.reset();
    }

    std::optional<QTemporaryDir> home_;
};

/// A warning of the QML engine is a fault of the layout that printed it.
bool fromQml(const QMessageLogContext& context, const QString& message)
{
    const QByteArrayView category(context.category ? context.category : "");
    return category.startsWith("qml") || category.startsWith("js") || category.startsWith("qt.qml") ||
           category.startsWith("qt.quick") || message.contains(QLatin1String(".qml:")) ||
           message.contains(QLatin1String("qrc:"));
}

QtMessageHandler defaultHandler = nullptr;

void failOnQmlWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if ((type == QtWarningMsg || type == QtCriticalMsg) && fromQml(context, message))
        ADD_FAILURE() << "QML warning: " << message.toStdString();
    defaultHandler(type, context, message);
}

} // namespace

/// Under ThreadSanitizer the accesses that system libraries make are theirs: it cannot see the locks inside them.
extern "C" const char* __tsan_default_options()
{
    return "ignore_noninstrumented_modules=1";
}

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("ZELVO_PEER_INTERFACE", "lo");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    defaultHandler = qInstallMessageHandler(failOnQmlWarnings);
    const QGuiApplication application(argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new FreshStart);
    return RUN_ALL_TESTS();
}
