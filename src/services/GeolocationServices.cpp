/*
 * Keeps the latest coordinates from the platform's position source and signals each update.
 * startGeoTag connects the source and starts it; later errors go to setMuted, which stops or
 * resumes the updates.
 */
#include "services/GeolocationServices.h"

#include "platform/base/Log.h"

#include <QGeoPositionInfoSource>

namespace services {

GeolocationServices& GeolocationServices::getInstance()
{
    return base::instance<GeolocationServices>();
}

GeolocationServices::GeolocationServices() : sensor_(QGeoPositionInfoSource::createDefaultSource(nullptr)) {}

// Defined here because the header only forward-declares the sensor's class, and unique_ptr needs
// the full type to delete it.
GeolocationServices::~GeolocationServices() = default;

void GeolocationServices::startGeoTag()
{
    if (!sensor_) {
        qCDebug(debugLog) << "Geo Not Supported";
        return;
    }
    connect(sensor_.get(), &QGeoPositionInfoSource::positionUpdated, this, [this](const QGeoPositionInfo& info) {
        latitude_ = info.coordinate().latitude();
        longitude_ = info.coordinate().longitude();
        emit positionChanged();
    });
    // The sensor reports a refusal as an access error; that is the muted state.
    connect(sensor_.get(), &QGeoPositionInfoSource::errorOccurred, this,
            [this](QGeoPositionInfoSource::Error error) { setMuted(error == QGeoPositionInfoSource::AccessError); });
    // An error raised before the connection above is not signalled again, so it is read directly.
    if (sensor_->error() == QGeoPositionInfoSource::AccessError) {
        muted_ = true;
        qCDebug(debugLog) << "Geo Muted Status";
        return;
    }
    // Milliseconds: 600000 is ten minutes.
    sensor_->setUpdateInterval(UpdateInterval);
    sensor_->startUpdates();
}

void GeolocationServices::setMuted(bool muted)
{
    // Acts only on a change, so repeated access errors stop the sensor once.
    if (std::exchange(muted_, muted) == muted)
        return;
    if (muted)
        sensor_->stopUpdates();
    else
        sensor_->startUpdates();
}

} // namespace services
