#pragma once

#include "demo/HttpServer.h"
#include "demo/media/MediaServer.h"
#include "support/ManualClock.h"

#include <QQuickWindow>
#include <QSet>

#include <random>
#include <string>

namespace monkey {

/// A viewer who does anything at all, at random but from a seed: taps what is on show and places where nothing
/// is, drags, presses keys and types, lets the clock jump, and meanwhile makes the stand-in servers' paths answer
/// late, wrongly, not at all or with a failure.
class Monkey {
public:
    Monkey(std::uint64_t seed, QQuickWindow& window, support::ManualClock& clock, demo::HttpServer& http,
           demo::MediaServer& media);

    /// Does one thing and says what it did.
    std::string step();
    /// Puts every path right again.
    void mendServers();

    int faultsSet() const { return faultsSet_; }
    const QList<QString>& pathsSeen() const { return pathList_; }

private:
    std::string tapItem();
    std::string tapAnywhere();
    std::string drag();
    std::string pressKey();
    std::string type();
    std::string jumpClock();
    std::string upsetServer();
    /// Makes the media server's lines slow, down to a trickle, or fast again.
    std::string slowMedia();
    std::string wait();
    /// Turns the device: the window takes another shape, and what fills it follows.
    std::string turn();
    /// Signs in with one of the stand-ins' accounts where a login form is on show, as a viewer who knows one would:
    /// random typing rarely gets past the login, and most of the client lies behind it.
    std::string signIn();

    /// The item of that name on show and enabled, or null.
    QQuickItem* shown(const QString& name) const;
    void tapAt(QQuickItem* item);
    void typeText(const QString& text);
    /// Taps the field, types into it or its keyboard, and closes the keyboard.
    void fill(QQuickItem* field, const QString& text);

    /// What a finger can reach: items on show and enabled that take a tap or hold a tap handler.
    QList<QQuickItem*> tappable() const;
    QPoint anywhere();
    /// Learns the paths the client asked for since the last step; faults are set on these.
    void learnPaths();

    int below(int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(random_); }
    template <class T, std::size_t N>
    const T& pick(const T (&choices)[N])
    {
        return choices[below(N)];
    }

    std::mt19937_64 random_;
    QQuickWindow& window_;
    support::ManualClock& clock_;
    demo::HttpServer& http_;
    demo::MediaServer& media_;
    /// What was tappable at the last tap: a viewer mostly taps what has just opened.
    QSet<const QQuickItem*> seen_;
    QSet<QString> paths_;
    QList<QString> pathList_;
    int faultsSet_ = 0;
};

} // namespace monkey
