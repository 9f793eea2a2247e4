#pragma once

#include "platform/base/ObservableList.h"
#include "platform/base/Property.h"
#include "platform/json/Json.h"

#include <QObject>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

namespace model {

/// A record of the service: a plain value built from one decoded object of an answer, or from nothing.
///
/// Each field is declared once, with its type, key and default; building, storing, copying and notifying follow:
///
///     class Program : public model::Record {
///         Q_OBJECT
///         ZELVO_RECORD(Program)
///         ZELVO_FIELD(QString, program_id, "")
///         ZELVO_FIELD_KEY(QString, chat_lasttime, "server_time", "")
///         ZELVO_LIST(Schedule, scheduleList, "schedule_list", model::CreatedEmpty)
///     };
///
/// Built from nothing, a record assigns no field: texts are null, integers 0, reals NaN, and only lists marked
/// `CreatedEmpty` exist. Built from an object, every field is assigned, from its key when present and from its
/// default when not. Texts take numbers and booleans in their JSON form; integers truncate towards zero and wrap to
/// 32 bits; a key present with null gives a null text and a zero number.
class Record : public QObject {
    Q_OBJECT
public:
    struct Field {
        const char* name;
        /// The key read from a source; null for a field that no source fills.
        const char* key;
        /// Assigns from the value under the key, or the default when `value` is null (the key is absent).
        std::function<void(Record&, const json::Value* value)> read;
        std::function<json::Value(const Record&)> store;
        std::function<void(Record& to, const Record& from)> copy;
    };

    /// Assigns every field from `source`, as a new record built from it would have them. Null assigns nothing.
    void fill(const json::Value* source);
    void fill(const json::Value& source) { fill(&source); }

    /// The fields by name, as the preferences store keeps a record. Null texts are left out.
    json::Value toJson() const;

    virtual const std::vector<Field>& fields() const = 0;

protected:
    /// Runs after the fields of a source are assigned, for values derived from others.
    virtual void filled(const json::Value&) {}
};

enum ListCreation { CreatedEmpty, FromSourceOnly };

/// A list of records that views follow.
template <class T>
class RecordList : public base::ObservableList<std::shared_ptr<T>> {
public:
    using base::ObservableList<std::shared_ptr<T>>::ObservableList;

    /// One record per element of `array`, in order; anything but an array gives none.
    static QList<std::shared_ptr<T>> build(const json::Value* array)
    {
        QList<std::shared_ptr<T>> records;
        if (array && array->is_array())
            for (const json::Value& element : *array)
                records.push_back(element.is_null() ? std::make_shared<T>() : std::make_shared<T>(&element));
        return records;
    }
};

/// A new record built from `source`, which may be null.
template <class T>
std::shared_ptr<T> make(const json::Value* source = nullptr)
{
    return std::make_shared<T>(source);
}

/// A separate record with the same field values and copies of its lists.
template <class T>
std::shared_ptr<T> copy(const T& record)
{
    auto out = std::make_shared<T>();
    for (const Record::Field& field : record.fields())
        field.copy(*out, record);
    return out;
}

namespace detail {

std::vector<Record::Field>& registerField(std::vector<Record::Field>& table, Record::Field field);

/// What a field holds before anything assigns it.
template <class T>
T unassigned()
{
    if constexpr (std::is_same_v<T, double>)
        return std::nan("");
    else
        return T();
}

QString readText(const json::Value& value);
int readInteger(const json::Value& value);
double readReal(const json::Value& value);

inline QString read(const json::Value& value, const QString*)
{
    return readText(value);
}
inline int read(const json::Value& value, const int*)
{
    return readInteger(value);
}
inline double read(const json::Value& value, const double*)
{
    return readReal(value);
}

json::Value store(const QString& value);
inline json::Value store(int value)
{
    return value;
}
json::Value store(double value);

/// Null texts compare unequal to empty ones, and NaN equal to NaN, so that a real change is always announced.
inline bool same(const QString& a, const QString& b)
{
    return a == b && a.isNull() == b.isNull();
}
inline bool same(int a, int b)
{
    return a == b;
}
inline bool same(double a, double b)
{
    return a == b || (std::isnan(a) && std::isnan(b));
}

template <class Self, class T, class Default>
Record::Field field(const char* name, const char* key, Default fallback, T Self::*member, void (Self::*changed)())
{
    const auto assign = [member, changed](Record& record, T value) {
        auto& self = static_cast<Self&>(record);
        if (!same(self.*member, value)) {
            self.*member = std::move(value);
            (self.*changed)();
        }
    };
    return {name, key,
            [assign, fallback](Record& record, const json::Value* value) {
                assign(record, value ? read(*value, static_cast<const T*>(nullptr)) : T(fallback));
            },
            [member](const Record& record) { return store(static_cast<const Self&>(record).*member); },
            [assign, member](Record& to, const Record& from) { assign(to, static_cast<const Self&>(from).*member); }};
}

template <class Self, class T>
Record::Field list(const char* name, const char* key, std::shared_ptr<RecordList<T>> Self::*member,
                   void (Self::*changed)())
{
    const auto assign = [member, changed](Record& record, QList<std::shared_ptr<T>> items) {
        auto& self = static_cast<Self&>(record);
        if (!(self.*member)) {
            self.*member = std::make_shared<RecordList<T>>(std::move(items));
            (self.*changed)();
        } else {
            (self.*member)->assign(std::move(items));
        }
    };
    return {name, key,
            [assign](Record& record, const json::Value* value) { assign(record, RecordList<T>::build(value)); },
            [member](const Record& record) {
                json::Value array = json::Value::array();
                if (const auto& items = static_cast<const Self&>(record).*member)
                    for (const auto& item : *items)
                        array.push_back(item->toJson());
                return array;
            },
            [assign, member](Record& to, const Record& from) {
                const auto& items = static_cast<const Self&>(from).*member;
                if (!items)
                    return;
                QList<std::shared_ptr<T>> copies;
                for (const auto& item : *items)
                    copies.push_back(copy(*item));
                assign(to, std::move(copies));
            }};
}

template <class Self, class T>
Record::Field child(const char* name, const char* key, std::shared_ptr<T> Self::*member, void (Self::*changed)())
{
    const auto assign = [member, changed](Record& record, std::shared_ptr<T> value) {
        auto& self = static_cast<Self&>(record);
        if (self.*member != value) {
            self.*member = std::move(value);
            (self.*changed)();
        }
    };
    return {name, key,
            [assign](Record& record, const json::Value* value) {
                // Only a present key makes the record; null under it gives one with nothing assigned.
                if (value)
                    assign(record, value->is_null() ? std::make_shared<T>() : std::make_shared<T>(value));
            },
            [member](const Record& record) {
                const auto& value = static_cast<const Self&>(record).*member;
                return value ? value->toJson() : json::Value();
            },
            [assign, member](Record& to, const Record& from) {
                const auto& value = static_cast<const Self&>(from).*member;
                assign(to, value ? copy(*value) : nullptr);
            }};
}

} // namespace detail
} // namespace model

/// Opens a record class: its constructors and its table of fields. Leaves the class in its public section.
#define ZELVO_RECORD(Class)                                                                                            \
public:                                                                                                                \
    using Self = Class;                                                                                                \
    Class() = default;                                                                                                 \
    explicit Class(const json::Value* source)                                                                          \
    {                                                                                                                  \
        fill(source);                                                                                                  \
    }                                                                                                                  \
    static std::vector<Field>& fieldTable()                                                                            \
    {                                                                                                                  \
        static std::vector<Field> table;                                                                               \
        return table;                                                                                                  \
    }                                                                                                                  \
    const std::vector<Field>& fields() const override                                                                  \
    {                                                                                                                  \
        return fieldTable();                                                                                           \
    }

/// A text, integer or real field read from the key of its own name.
#define ZELVO_FIELD(Type, name, fallback) ZELVO_FIELD_KEY(Type, name, #name, fallback)

/// A field read from another key; a null key means that no source fills it.
#define ZELVO_FIELD_KEY(Type, name, key, fallback)                                                                     \
    ZELVO_FIELD_INITIAL(Type, name, key, fallback, ::model::detail::unassigned<Type>())

/// A field that holds `initial`, not the usual unassigned value, in a record built from nothing.
#define ZELVO_FIELD_INITIAL(Type, name, key, fallback, initial)                                                        \
    ZELVO_PROPERTY(Type, name, initial)                                                                                \
private:                                                                                                               \
    static inline const bool name##Field_ =                                                                            \
        (::model::detail::registerField(                                                                               \
             fieldTable(), ::model::detail::field(#name, key, fallback, &Self::name##_, &Self::name##Changed)),        \
         true);                                                                                                        \
                                                                                                                       \
public:

/// A list of records under `key`, which views follow through the property of the same name.
#define ZELVO_LIST(Type, name, key, creation)                                                                          \
private:                                                                                                               \
    Q_PROPERTY(base::ListModel* name READ name##Model NOTIFY name##Changed)                                            \
    std::shared_ptr<::model::RecordList<Type>> name##_ =                                                               \
        creation == ::model::CreatedEmpty ? std::make_shared<::model::RecordList<Type>>() : nullptr;                   \
                                                                                                                       \
public:                                                                                                                \
    /** Null for a list that no source created. */                                                                     \
    ::model::RecordList<Type>* name() const                                                                            \
    {                                                                                                                  \
        return name##_.get();                                                                                          \
    }                                                                                                                  \
    base::ListModel* name##Model() const                                                                               \
    {                                                                                                                  \
        return name##_.get();                                                                                          \
    }                                                                                                                  \
    void name(std::shared_ptr<::model::RecordList<Type>> list)                                                         \
    {                                                                                                                  \
        if (name##_ != list) {                                                                                         \
            name##_ = std::move(list);                                                                                 \
            emit name##Changed();                                                                                      \
        }                                                                                                              \
    }                                                                                                                  \
    Q_SIGNAL void name##Changed();                                                                                     \
    static inline const bool name##Field_ =                                                                            \
        (::model::detail::registerField(fieldTable(),                                                                  \
                                        ::model::detail::list(#name, key, &Self::name##_, &Self::name##Changed)),      \
         true);

/// One nested record under `key`; none while the source lacks the key.
#define ZELVO_CHILD(Type, name, key)                                                                                   \
private:                                                                                                               \
    Q_PROPERTY(QObject* name READ name##Object NOTIFY name##Changed)                                                   \
    std::shared_ptr<Type> name##_;                                                                                     \
                                                                                                                       \
public:                                                                                                                \
    const std::shared_ptr<Type>& name() const                                                                          \
    {                                                                                                                  \
        return name##_;                                                                                                \
    }                                                                                                                  \
    QObject* name##Object() const                                                                                      \
    {                                                                                                                  \
        return name##_.get();                                                                                          \
    }                                                                                                                  \
    void name(std::shared_ptr<Type> value)                                                                             \
    {                                                                                                                  \
        if (name##_ != value) {                                                                                        \
            name##_ = std::move(value);                                                                                \
            emit name##Changed();                                                                                      \
        }                                                                                                              \
    }                                                                                                                  \
    Q_SIGNAL void name##Changed();                                                                                     \
    static inline const bool name##Field_ =                                                                            \
        (::model::detail::registerField(fieldTable(),                                                                  \
                                        ::model::detail::child(#name, key, &Self::name##_, &Self::name##Changed)),     \
         true);
