#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>

#include <functional>
#include <memory>

namespace core {

/// What the main controller and the start-up need of a message box: a message, a busy indicator, a close control
/// and the quit-confirmation row. The kit's boxes stand behind it once `bind` has been given a maker; until then a
/// box keeps its state and draws nothing.
class MessageBox : public QObject {
    Q_OBJECT
public:
    /// `Alert` has the 20-second progress time-out; `AlertDialog` a close callback and no time-out.
    enum class Kind { Alert, AlertDialog };
    using Maker = std::function<std::unique_ptr<MessageBox>(Kind kind)>;

    /// How boxes are made from now on; an empty maker puts back the boxes that draw nothing.
    static void bind(Maker maker);
    static std::unique_ptr<MessageBox> make(Kind kind);

    virtual void setSize(const QSizeF& size) = 0;
    virtual QSizeF size() const = 0;
    /// Opens over `owner`, never modal; a box that is open stays where it is.
    virtual void open(QQuickItem* owner) = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;

    virtual void setMessage(const QString& message) = 0;
    virtual QString message() const = 0;
    virtual void showBusy(bool shown) = 0;
    virtual bool busyShown() const = 0;
    virtual void showClose(bool shown) = 0;
    virtual bool closeShown() const = 0;
    /// The quit row, with its room in the layout.
    virtual void showQuitRow(bool shown) = 0;
    virtual bool quitRowShown() const = 0;
    /// What a tap on the close control runs, until replaced. Only an `AlertDialog` runs it.
    virtual void setOnCloseClicked(std::function<void()> callback) = 0;

signals:
    void closed();
};

/// A box that keeps what its openers set and shows nothing, for as long as no kit box is bound.
class HeldMessageBox : public MessageBox {
    Q_OBJECT
public:
    explicit HeldMessageBox(Kind kind) : kind_(kind) {}

    void setSize(const QSizeF& size) override { size_ = size; }
    QSizeF size() const override { return size_; }
    void open(QQuickItem* owner) override;
    void close() override;
    bool isOpen() const override { return open_; }
    void setMessage(const QString& message) override { message_ = message; }
    QString message() const override { return message_; }
    void showBusy(bool shown) override { busy_ = shown; }
    bool busyShown() const override { return busy_; }
    void showClose(bool shown) override { close_ = shown; }
    bool closeShown() const override { return close_; }
    void showQuitRow(bool shown) override { quitRow_ = shown; }
    bool quitRowShown() const override { return quitRow_; }
    void setOnCloseClicked(std::function<void()> callback) override { onCloseClicked_ = std::move(callback); }

    /// What the close control does: the dialog's callback, then the close.
    void tapClose();
    QQuickItem* owner() const { return owner_; }

private:
    Kind kind_;
    QPointer<QQuickItem> owner_;
    QSizeF size_;
    QString message_;
    std::function<void()> onCloseClicked_;
    bool open_ = false;
    bool busy_ = false;
    bool close_ = false;
    bool quitRow_ = false;
};

} // namespace core
