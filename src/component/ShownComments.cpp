#include "component/ShownComments.h"

#include <algorithm>

namespace component {

void ShownComments::start()
{
    own_.clear();
    clear();
}

void ShownComments::arrived(const QList<std::shared_ptr<model::Comment>>& list)
{
    // A comment of the viewer's whose text the list holds by now is the server's copy of it; servers name its
    // author in their own way.
    const auto held = [&list](const model::Comment& own) {
        return std::any_of(list.begin(), list.end(),
                           [&own](const auto& comment) { return comment->comment_text() == own.comment_text(); });
    };
    own_.removeIf([&held](const auto& own) { return held(*own); });
    QList<std::shared_ptr<model::Comment>> shown = own_;
    shown.append(list);
    assign(std::move(shown));
}

void ShownComments::made(const QString& text, const QString& author)
{
    auto comment = std::make_shared<model::Comment>();
    comment->comment_id("-1");
    comment->comment_text(text);
    comment->display_name(author);
    comment->created("Just Now");
    own_.prepend(comment);
    insert(0, {comment});
}

} // namespace component
