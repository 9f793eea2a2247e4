#pragma once

#include "model/Record.h"

#include <memory>

/// A list field of a service that views follow. Replacing the list (`name(newList)`) tells views bound to the
/// field; a holder of the old list keeps the old items. Changing items in place tells the list's own observers.
///
///     ZELVO_SERVICE_LIST(model::Content, contentList)   // contentList(), contentList(list), contentListChanged()
#define ZELVO_SERVICE_LIST(Type, name)                                                                                 \
private:                                                                                                               \
    Q_PROPERTY(base::ListModel* name READ name##Model NOTIFY name##Changed)                                            \
    std::shared_ptr<::model::RecordList<Type>> name##_ = std::make_shared<::model::RecordList<Type>>();                \
    base::ListModel* name##Model() const                                                                               \
    {                                                                                                                  \
        return name##_.get();                                                                                          \
    }                                                                                                                  \
                                                                                                                       \
public:                                                                                                                \
    const std::shared_ptr<::model::RecordList<Type>>& name() const                                                     \
    {                                                                                                                  \
        return name##_;                                                                                                \
    }                                                                                                                  \
    void name(std::shared_ptr<::model::RecordList<Type>> list)                                                         \
    {                                                                                                                  \
        if (!list)                                                                                                     \
            list = std::make_shared<::model::RecordList<Type>>();                                                      \
        if (name##_ != list) {                                                                                         \
            name##_ = std::move(list);                                                                                 \
            emit name##Changed();                                                                                      \
        }                                                                                                              \
    }                                                                                                                  \
    Q_SIGNAL void name##Changed();
