#pragma once

#include "platform/base/ObservableList.h"
#include "platform/ui/Popup.h"

namespace ui {
class HardwareKeys;
}

namespace messenger {

/// The device's picture gallery as a touch user knows it: the pictures of the pictures folder and its subfolders,
/// newest first, as a grid of thumbnails; a tap on one picks it. Back or the cancel button leaves without one.
class PicturePicker : public ui::Popup {
    Q_OBJECT
    QML_ELEMENT
public:
    ZELVO_CONTROL(ui::Label, title)
    ZELVO_CONTROL(ui::ListControl, pictureGrid)
    ZELVO_CONTROL(ui::Label, emptyText)
    ZELVO_CONTROL(ui::Button, btnCancel)

    explicit PicturePicker(QObject* owner = nullptr);
    ~PicturePicker() override;

    /// Whether the device has a picture gallery to browse.
    static bool available();

    /// Reads the gallery afresh and opens over `owner`; a gallery that cannot be read reports `failed` at once.
    void open(QQuickItem* owner, bool modal = true) override;
    void close(bool commit = false, const QVariant& data = {}) override;

    /// The pictures on show, newest first: full paths.
    QStringList pictures() const;
    void pick(int index);
    void cancel();

signals:
    void picked(const QByteArray& bytes);
    void cancelled();
    /// The gallery or the chosen picture could not be read.
    void failed();

private:
    base::ObservableList<QVariantMap> pictures_;
    ui::HardwareKeys* keys_ = nullptr;
};

} // namespace messenger
