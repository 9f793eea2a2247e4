#pragma once

#include "platform/ui/Screen.h"

#include <QHash>
#include <QPointer>

namespace core {

/// The page host of the main view: one account, settings or billing page at a time, one state per page. A page
/// is made at the first entry into its state and then lives as long as the host. The pages are those of the
/// account and billing areas; a state without a page shows only the background.
class Miscellaneous : public ui::Screen {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* loginForm READ loginForm NOTIFY pagesChanged)
    Q_PROPERTY(QObject* subscription_form READ subscription_form NOTIFY pagesChanged)
    Q_PROPERTY(QObject* myActivity READ myActivity NOTIFY pagesChanged)
    Q_PROPERTY(QObject* transaction READ transaction NOTIFY pagesChanged)
    Q_PROPERTY(QObject* myGroup READ myGroup NOTIFY pagesChanged)
public:
    explicit Miscellaneous(QQuickItem* parent = nullptr);

    /// Shows the page of `name` ("" is "profile"), then refreshes it when it is one of the three lists.
    Q_INVOKABLE void setState(const QString& name);

    QObject* loginForm() const { return page("login"); }
    QObject* subscription_form() const { return page("subscription"); }
    QObject* myActivity() const { return page("myactivity"); }
    QObject* transaction() const { return page("transaction"); }
    QObject* myGroup() const { return page("mygroup"); }

    /// The page of a state, null until it was first shown or when none is provided.
    QObject* page(const QString& state) const { return pages_.value(state); }

signals:
    void pagesChanged();

protected:
    void completed() override;

private:
    void showPage(const QString& state);
    /// The item that the pages fill.
    QQuickItem* pageRoom() const;
    void fitPages();

    QHash<QString, QPointer<QQuickItem>> pages_;
};

} // namespace core
