#pragma once

#include "model/Comment.h"
#include "model/Record.h"

namespace component {

/// The comments that one page shows of one video: the server's list, under the viewer's own comments that the
/// server accepted since that list was asked and that it does not hold yet, so that a list arriving after a
/// comment never takes that comment away, nor shows it twice.
class ShownComments : public model::RecordList<model::Comment> {
public:
    /// Another video: nothing shown and nothing of the viewer's kept.
    void start();
    /// The server's list of the video.
    void arrived(const QList<std::shared_ptr<model::Comment>>& list);
    /// The viewer's comment, accepted by the server: on top at once, "Just Now".
    void made(const QString& text, const QString& author);

private:
    QList<std::shared_ptr<model::Comment>> own_;
};

} // namespace component
