#pragma once

#include "platform/base/Instance.h"

#include <QObject>

namespace util {

/// The stage's size in pixels, 0 until start-up records it.
class ScreenUtil : public QObject {
    Q_OBJECT
    Q_PROPERTY(int width READ width WRITE setWidth NOTIFY widthChanged)
    Q_PROPERTY(int height READ height WRITE setHeight NOTIFY heightChanged)
public:
    static constexpr int SMALL = 0;
    static constexpr int MEDIUM = 1;
    static constexpr int LARGE = 2;
    static constexpr int SCREEN_CLASS = 2;

    static ScreenUtil& getInstance();

    int width() const { return width_; }
    int height() const { return height_; }
    void setWidth(int width);
    void setHeight(int height);

    /// `LARGE`, `MEDIUM` or `SMALL`, from the longer side.
    int getScreenClass() const;

signals:
    void widthChanged(int oldWidth, int newWidth);
    void heightChanged(int oldHeight, int newHeight);

private:
    friend ScreenUtil& base::instance<ScreenUtil>();
    ScreenUtil() = default;

    int width_ = 0;
    int height_ = 0;
};

} // namespace util
