#pragma once

#include <QList>
#include <QString>

#include <optional>
#include <utility>

namespace xmpp {

/// The namespace of stanzas, and of the elements inside them that declare none.
inline const QString ClientNamespace = QStringLiteral("jabber:client");
inline const QString MucUserNamespace = QStringLiteral("http://jabber.org/protocol/muc#user");

/// An XML element as received, with its namespace resolved.
struct Element {
    QString name;
    QString ns;
    /// The element's own character data.
    QString text;
    QList<std::pair<QString, QString>> attributes;
    QList<Element> children;

    QString attribute(const QString& key) const;
    /// The first child of that name and namespace.
    const Element* child(const QString& childName, const QString& childNs = ClientNamespace) const;
    /// Its text, or nothing when there is no such child.
    std::optional<QString> childText(const QString& childName, const QString& childNs = ClientNamespace) const;
};

} // namespace xmpp
