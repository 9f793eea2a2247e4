/*
 * Appends each controller call to one list, which the query methods filter without changing it, so
 * calls keep the order in which they were made. The video browser's open and close calls also
 * switch the view state.
 */
#include "FakeMainView.h"

namespace support {

QStringList FakeMainView::callNames() const
{
    QStringList names;
    for (const Call& call : calls)
        names << call.name;
    return names;
}

QList<FakeMainView::Call> FakeMainView::callsTo(const QString& name) const
{
    QList<Call> found;
    for (const Call& call : calls)
        if (call.name == name)
            found << call;
    return found;
}

QList<FakeMainView::Call> FakeMainView::plays() const
{
    QList<Call> found;
    // pip() is true for "playPip" alone, so the two kinds of play come out interleaved as they
    // happened.
    for (const Call& call : calls)
        if (call.name == QLatin1String("play") || call.pip())
            found << call;
    return found;
}

void FakeMainView::hold(QQuickItem& screen)
{
    // This sets the visual parent only; the QObject parent, and with it the ownership, stays as it
    // was.
    screen.setParentItem(this);
    screen.setSize(size());
}

void FakeMainView::play(std::shared_ptr<model::Channel> channel, std::shared_ptr<model::Program> program,
                        int playListIdx, double seekTime)
{
    calls.push_back({"play", std::move(channel), std::move(program), playListIdx, seekTime});
}

void FakeMainView::playPip(std::shared_ptr<model::Channel> channel, std::shared_ptr<model::Program> program,
                           int playListIdx, double seekTime)
{
    calls.push_back({"playPip", std::move(channel), std::move(program), playListIdx, seekTime});
}

void FakeMainView::viewChannelSchedule(std::shared_ptr<model::Channel> channel)
{
    calls.push_back({"viewChannelSchedule", std::move(channel)});
}

void FakeMainView::viewVideoList(const QVariantMap& params)
{
    // Call is filled by position, so the empty values stand for channel, program, index and seek
    // time; a new field in the middle of Call would shift them.
    calls.push_back({"viewVideoList", {}, {}, 0, 0, params});
}

void FakeMainView::openVodView()
{
    record("openVodView");
    setCurrentState("vodViewState");
}

void FakeMainView::closeVodView()
{
    record("closeVodView");
    setCurrentState("default");
}

void FakeMainView::openWeb(const QString& title, const QString& url)
{
    calls.push_back({"openWeb", {}, {}, 0, 0, {}, title, url});
}

void FakeMainView::record(const QString& name, const QString& text)
{
    // A call without a text, such as "stop", is stored with an empty one.
    calls.push_back({name, {}, {}, 0, 0, {}, text});
}

} // namespace support
