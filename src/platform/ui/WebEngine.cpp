#include "platform/ui/WebEngine.h"

#include <QCoreApplication>
#include <QOpenGLContext>

// Exported by Qt GUI for this purpose; its header is not public.
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);

namespace ui {

void prepareWebEngine()
{
    if (QOpenGLContext::globalShareContext())
        return;
    // As Qt does at start-up when asked to share contexts: the engine checks that one is set, and draws without
    // OpenGL when it could not be made.
    auto* context = new QOpenGLContext(QCoreApplication::instance());
    context->create();
    qt_gl_set_global_share_context(context);
}

} // namespace ui
