#pragma once

#include "model/Content.h"
#include "platform/ui/Screen.h"

#include <memory>

namespace component {

/// What the main player plays: the items of its playlist and the details of the current one. A display only.
class ContentDetail : public ui::Screen {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int playListIdx READ playListIdx WRITE setPlayListIdx NOTIFY playListIdxChanged)
    Q_PROPERTY(QObject* content READ contentObject NOTIFY contentChanged)
public:
    ZELVO_CONTROL(ui::Control, mainFrame)
    ZELVO_CONTROL(ui::ListControl, productList)
    ZELVO_CONTROL(ui::Label, lblTitle)
    ZELVO_CONTROL(ui::Label, lblInfo)
    ZELVO_CONTROL(ui::Label, lblDescription)

    using PlayList = model::RecordList<model::Content>;

    explicit ContentDetail(QQuickItem* parent = nullptr);

    const std::shared_ptr<PlayList>& playList() const { return playList_; }
    void setPlayList(std::shared_ptr<PlayList> playList);
    int playListIdx() const { return playListIdx_; }
    void setPlayListIdx(int index);
    const std::shared_ptr<model::Content>& content() const { return content_; }
    void setContent(std::shared_ptr<model::Content> content);

    /// A length in seconds as the rows show it.
    Q_INVOKABLE static QString durationText(int seconds);

signals:
    void playListIdxChanged();
    void contentChanged();

private:
    QObject* contentObject() const { return content_.get(); }
    void showContent();

    std::shared_ptr<PlayList> playList_;
    int playListIdx_ = 0;
    std::shared_ptr<model::Content> content_;
};

} // namespace component
