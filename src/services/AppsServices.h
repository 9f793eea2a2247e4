#pragma once

#include "model/Apps.h"
#include "platform/base/Instance.h"
#include "util/HttpUtil.h"

#include <QObject>

#include <memory>

namespace services {

/// The application start call and its answer: the current application record and the default channel.
class AppsServices : public QObject {
    Q_OBJECT
public:
    static AppsServices& getInstance();

    /// The start call with `apps_id`, `version` and `mobile_id`.
    void auth(util::Params params);

    /// The current application record; null until the first answer.
    const std::shared_ptr<model::Apps>& apps() const { return apps_; }
    /// The channel that plays when nothing was chosen; set once per run.
    const std::shared_ptr<model::Channel>& defChannel() const { return defChannel_; }

signals:
    void HTTPProcessing();
    void HTTPCompleted();
    void HTTPError();
    void appsChanged();

private:
    friend AppsServices& base::instance<AppsServices>();
    AppsServices() = default;

    void apply(const json::Value& answer);

    std::shared_ptr<model::Apps> apps_;
    std::shared_ptr<model::Channel> defChannel_;
};

} // namespace services
