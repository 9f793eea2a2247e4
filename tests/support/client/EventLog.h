#pragma once

#include <QObject>
#include <QStringList>

namespace support {

/// Records, in order, the names of the events that a service emits: every signal that its own class declares,
/// except the change notifications of its fields.
class EventLog : public QObject {
    Q_OBJECT
public:
    explicit EventLog(QObject* service);

    const QStringList& names() const { return names_; }
    void clear() { names_.clear(); }

private slots:
    void record();

private:
    QStringList names_;
};

} // namespace support
