#pragma once

#include "platform/base/Property.h"

#include <QObject>
#include <QQmlEngine>

namespace core {

/// The click sound of the main view. Only its volume is held here; the sound back end loads when a sound first
/// plays, never at start-up.
class ClickSound : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The main view holds the one click sound.")
    ZELVO_PROPERTY(double, volume, 0.1)
public:
    using QObject::QObject;
};

} // namespace core
