/*
 * Diverts the debug log's messages into one static string while a capture lives, so only one
 * capture may live at a time.
 */
#include "support/LogCapture.h"

#include "platform/base/Log.h"

#include <QLoggingCategory>

namespace support {
namespace {

QString captured;
QtMessageHandler previous = nullptr;

// Messages of other categories go on to the handler that was installed before.
void keep(QtMsgType type, const QMessageLogContext& context, const QString& line)
{
    if (context.category && QByteArrayView(context.category) == debugLog().categoryName())
        captured += line + '\n';
    else if (previous)
        previous(type, context, line);
}

} // namespace

LogCapture::LogCapture()
{
    captured.clear();
    QLoggingCategory::setFilterRules("zelvo.*.debug=true");
    previous = qInstallMessageHandler(keep);
}

LogCapture::~LogCapture()
{
    // The captured text stays until the next capture clears it.
    qInstallMessageHandler(previous);
    QLoggingCategory::setFilterRules({});
}

const QString& LogCapture::text() const
{
    return captured;
}

} // namespace support
