#pragma once

#include "model/SubscriptionModel.h"

#include <QCoreApplication>
#include <QString>
#include <QVariantMap>

namespace component::billing {

/// The status line of a plan bought in a plan chooser.
inline QString planBoughtText(const model::SubscriptionModel& plan)
{
    return "You are now subsribed to " + plan.product_name() + "\nValid for " + plan.active_days() +
           (plan.active_days() == "1" ? " day" : " days") + " \nThank You";
}

/// What a request that failed in transport says, with the HTTP status code that the failure carried.
inline QString requestErrorText(int status)
{
    return qtTrId("httprequesterror") + ":" + QString::number(status);
}

/// The validity of a plan: "activefor" or "activefordays" with its days as the first parameter.
inline QString validityText(const QString& activeDays)
{
    const QString text = qtTrId(activeDays == "1" ? "activefor" : "activefordays");
    return text.contains("%1") ? text.arg(activeDays) : text;
}

/// What a plan card shows: `name`, `price` and `validity`.
inline QVariantMap planCard(const model::SubscriptionModel* plan)
{
    if (!plan)
        return {};
    return {{"name", plan->product_name()},
            {"price", plan->product_price()},
            {"validity", validityText(plan->active_days())}};
}

inline const QString pleaseWait = QStringLiteral("Please wait...");
inline const QString progressTimedOut = QStringLiteral("Progress Timed Out");
inline const QString selectProvider = QStringLiteral("Please select your provider");

} // namespace component::billing
