#pragma once

#include "platform/base/Timer.h"
#include "platform/ui/Screen.h"

namespace component {

/// One pass of the ticker's text across its strip: where it is, from 0 at the start to 1 at the end.
class TickerMove : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The ticker holds its movement.")
    ZELVO_PROPERTY(double, progress, 0)
    ZELVO_PROPERTY(bool, running, false)
public:
    /// How often the text moves on. Each move repaints the strip, and a repaint costs the same whatever the distance:
    /// at about 17 moves a second, a few pixels each, a scrolling ticker stays under 1 % of a core.
    static constexpr base::Milliseconds Step = 60ms;

    explicit TickerMove(QObject* parent = nullptr);

    base::Milliseconds duration() const { return duration_; }
    void setDuration(base::Milliseconds duration) { duration_ = duration; }
    /// Starts a pass from its beginning.
    void start();
    void stop();

signals:
    /// A pass reached its end.
    void effectEnd();

private:
    void step();

    base::Timer timer_{Step};
    base::Milliseconds duration_{};
    base::Milliseconds startedAt_{};
};

/// The advert ticker: one line of text moving across its strip, pass after pass, each in 40 s.
class Ads : public ui::Screen {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(component::TickerMove* moveNewsTicker READ moveNewsTicker CONSTANT)
public:
    static constexpr base::Milliseconds PassDuration = 40s;

    ZELVO_CONTROL(ui::Label, newsTicker)
    /// A tap anywhere on the strip, for the controller.
    ZELVO_CONTROL(ui::Button, tapArea)

    explicit Ads(QQuickItem* parent = nullptr);

    TickerMove* moveNewsTicker() { return &move_; }
    bool isRunning() const { return running_; }

    /// A text starts its passes, from the beginning; an empty one ends them and empties the label.
    void onNewAds(const QString& text);
    void stopAds(const QString& ignored = {});

signals:
    void clicked();

protected:
    void completed() override;

private:
    TickerMove move_;
    bool running_ = false;
};

} // namespace component
