#pragma once

#include "model/Channel.h"
#include "model/Program.h"
#include "platform/json/Json.h"
#include "platform/ui/Screen.h"

#include <QPointer>

namespace http {
class Reply;
}

namespace component {

/// The videos of the partner video site by category, each played through the panel's channel in the main player
/// or picture-in-picture.
///
/// States: "normal", "videoDetail" (the chosen video), and "search", "login", "alert", "paymentConfirmation".
class SNVideoList : public ui::Screen {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* program READ programObject NOTIFY programChanged)
    Q_PROPERTY(base::ListModel* vodList READ vodListModel CONSTANT)
public:
    ZELVO_CONTROL(ui::ListControl, programVodCategoryList)
    ZELVO_CONTROL(ui::ListControl, programVodList)
    ZELVO_CONTROL(ui::Label, message)
    ZELVO_CONTROL(ui::Label, programName)
    ZELVO_CONTROL(ui::Button, btnPlayVod)
    ZELVO_CONTROL(ui::Button, btnPlayPipVod)
    ZELVO_CONTROL(ui::Button, mainFrame)
    ZELVO_CONTROL(ui::Button, btnClose)
    ZELVO_CONTROL(ui::Control, detailArea)

    explicit SNVideoList(QQuickItem* parent = nullptr);

    const std::shared_ptr<model::Channel>& channel() const { return channel_; }
    void channel(std::shared_ptr<model::Channel> value) { channel_ = std::move(value); }
    const std::shared_ptr<model::Program>& program() const { return program_; }
    void program(std::shared_ptr<model::Program> value);
    model::RecordList<model::Program>& vodList() { return vodList_; }

    /// Asks the partner site for the videos of the selected category.
    void getChannelVodList();

    /// A stream of the partner's answer as a programme.
    static std::shared_ptr<model::Program> programOf(const json::Value& stream);

signals:
    void programChanged();

protected:
    void completed() override;

private:
    QObject* programObject() const { return program_.get(); }
    base::ListModel* vodListModel() { return &vodList_; }
    void play(bool pip);
    void frameTapped();

    std::shared_ptr<model::Channel> channel_;
    std::shared_ptr<model::Program> program_;
    model::RecordList<model::Program> vodList_;
    QPointer<http::Reply> asked_;
};

} // namespace component
