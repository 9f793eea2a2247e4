#pragma once

#include <QAbstractListModel>
#include <QList>

#include <memory>

namespace base {

/// What views know of an ObservableList: rows with the one role "item".
class ListModel : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(int count READ size NOTIFY changed)
public:
    enum Role { ItemRole = Qt::UserRole };

    int size() const { return rowCount(); }
    bool empty() const { return size() == 0; }
    bool holds(int index) const { return index >= 0 && index < size(); }

    QHash<int, QByteArray> roleNames() const override { return {{ItemRole, "item"}}; }

signals:
    /// After any change of the rows.
    void changed();

protected:
    template <class T>
    static QVariant exposed(const T& value)
    {
        return QVariant::fromValue(value);
    }

    template <class T>
    static QVariant exposed(const std::shared_ptr<T>& object)
    {
        return QVariant::fromValue<QObject*>(object.get());
    }
};

/// A list that views follow. Its items are plain values or shared QObjects, such as records.
template <class T>
class ObservableList : public ListModel {
public:
    ObservableList() = default;
    explicit ObservableList(QList<T> items) : items_(std::move(items)) {}

    const QList<T>& items() const { return items_; }
    auto begin() const { return items_.cbegin(); }
    auto end() const { return items_.cend(); }
    /// The item at `index`, or an empty one outside the list.
    T at(int index) const { return items_.value(index); }

    void assign(QList<T> items)
    {
        beginResetModel();
        items_.swap(items); // the old items outlive the rows that show them
        endResetModel();
        emit changed();
    }

    void clear() { assign({}); }
    void append(T item) { insert(size(), {std::move(item)}); }
    void append(const QList<T>& items) { insert(size(), items); }

    void insert(int index, const QList<T>& items)
    {
        if (items.empty())
            return;
        beginInsertRows({}, index, index + static_cast<int>(items.size()) - 1);
        for (const T& item : items)
            items_.insert(index++, item);
        endInsertRows();
        emit changed();
    }

    void replace(int row, T item)
    {
        std::swap(items_[row], item);
        emit dataChanged(index(row), index(row));
        emit changed();
    }

    void removeAt(int index)
    {
        beginRemoveRows({}, index, index);
        [[maybe_unused]] const T removed = items_.takeAt(index); // outlives its row
        endRemoveRows();
        emit changed();
    }

    int rowCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(items_.size());
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        return role == ItemRole && holds(index.row()) ? exposed(items_[index.row()]) : QVariant();
    }

private:
    QList<T> items_;
};

} // namespace base
