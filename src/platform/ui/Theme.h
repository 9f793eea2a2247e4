#pragma once

#include "platform/base/Property.h"
#include "platform/ui/Palette.h"

#include <QColor>
#include <QQmlEngine>

namespace ui {

/// The one look of the client: colours, spacing, type and motion. Dark, so the video stays the brightest thing on
/// screen; translucent panels float over it. Type and touch targets follow the viewer's font and icon size.
class Theme : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    /// The viewer's sizes, in pixels, set from the preferences.
    ZELVO_PROPERTY(int, fontSize, 18)
    ZELVO_PROPERTY(int, iconSize, 60)
    /// Off for still pictures: every transition then ends at once.
    ZELVO_PROPERTY(bool, animated, true)

    Q_PROPERTY(int fontSmall READ fontSmall NOTIFY fontSizeChanged)
    Q_PROPERTY(int fontLarge READ fontLarge NOTIFY fontSizeChanged)
    Q_PROPERTY(int fontTitle READ fontTitle NOTIFY fontSizeChanged)
    Q_PROPERTY(int touchTarget READ touchTarget NOTIFY iconSizeChanged)
    Q_PROPERTY(int glyphSize READ glyphSize NOTIFY iconSizeChanged)
    Q_PROPERTY(int fast READ fast NOTIFY animatedChanged)
    Q_PROPERTY(int slow READ slow NOTIFY animatedChanged)

    Q_PROPERTY(QString fontFamily READ fontFamily CONSTANT)
    Q_PROPERTY(QString iconFamily READ iconFamily CONSTANT)

    Q_PROPERTY(int spacingSmall MEMBER spacingSmall_ CONSTANT)
    Q_PROPERTY(int spacing MEMBER spacing_ CONSTANT)
    Q_PROPERTY(int spacingLarge MEMBER spacingLarge_ CONSTANT)
    Q_PROPERTY(int radius MEMBER radius_ CONSTANT)
    Q_PROPERTY(int radiusSmall MEMBER radiusSmall_ CONSTANT)
    Q_PROPERTY(int minimumTouch MEMBER minimumTouch_ CONSTANT)

    Q_PROPERTY(QColor background MEMBER background_ CONSTANT)
    Q_PROPERTY(QColor scrim MEMBER scrim_ CONSTANT)
    Q_PROPERTY(QColor panel MEMBER panel_ CONSTANT)
    Q_PROPERTY(QColor surface MEMBER surface_ CONSTANT)
    Q_PROPERTY(QColor surfaceRaised MEMBER surfaceRaised_ CONSTANT)
    Q_PROPERTY(QColor stroke MEMBER stroke_ CONSTANT)
    Q_PROPERTY(QColor text MEMBER text_ CONSTANT)
    Q_PROPERTY(QColor textSecondary MEMBER textSecondary_ CONSTANT)
    Q_PROPERTY(QColor textDisabled MEMBER textDisabled_ CONSTANT)
    Q_PROPERTY(QColor accent MEMBER accent_ CONSTANT)
    Q_PROPERTY(QColor accentPressed MEMBER accentPressed_ CONSTANT)
    Q_PROPERTY(QColor onAccent MEMBER onAccent_ CONSTANT)
    Q_PROPERTY(QColor error MEMBER error_ CONSTANT)

public:
    explicit Theme(QObject* parent = nullptr);

    /// The theme of `engine`, where the preferences set the viewer's sizes.
    static Theme& of(QQmlEngine& engine);

    int fontSmall() const { return qRound(fontSize_ * 0.8); }
    int fontLarge() const { return qRound(fontSize_ * 1.25); }
    int fontTitle() const { return qRound(fontSize_ * 1.6); }
    /// Nothing a finger taps is smaller than 48 pixels, whatever the icon size.
    int touchTarget() const { return std::max(minimumTouch_, iconSize_); }
    int glyphSize() const { return qRound(iconSize_ * 0.45); }
    int fast() const { return animated_ ? 150 : 0; }
    int slow() const { return animated_ ? 280 : 0; }

    QString fontFamily() const;
    QString iconFamily() const { return iconFamily_; }

private:
    QString iconFamily_;

    int spacingSmall_ = 4;
    int spacing_ = 8;
    int spacingLarge_ = 16;
    int radius_ = 14;
    int radiusSmall_ = 8;
    int minimumTouch_ = 48;

    QColor background_{palette::background};
    QColor scrim_{0, 0, 0, 150};
    QColor panel_{0x14, 0x17, 0x1f, 246};
    QColor surface_{0x1c, 0x21, 0x2b};
    QColor surfaceRaised_{0x2a, 0x30, 0x3d};
    QColor stroke_{0xff, 0xff, 0xff, 40};
    QColor text_{0xf3, 0xf5, 0xf9};
    QColor textSecondary_{0xa8, 0xb0, 0xbf};
    QColor textDisabled_{0x5f, 0x67, 0x75};
    QColor accent_{palette::accent};
    QColor accentPressed_{0xd6, 0x2a, 0x4a};
    QColor onAccent_{palette::onAccent};
    QColor error_{0xff, 0x6b, 0x6b};
};

} // namespace ui
