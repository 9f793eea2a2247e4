#include "component/kit/Alert.h"

namespace component {

Alert::Alert(QObject* owner) : MessageBox(owner) {}

void Alert::open(QQuickItem* owner, bool modal)
{
    timeout_.start();
    MessageBox::open(owner, modal);
}

void Alert::close(bool commit, const QVariant& data)
{
    timeout_.stop();
    MessageBox::close(commit, data);
}

} // namespace component
