#pragma once

#include "platform/base/Instance.h"

#include <QObject>

#include <memory>

class QGeoPositionInfoSource;

namespace services {

/// The device's position, sent with every request. 0 until the first position arrives.
class GeolocationServices : public QObject {
    Q_OBJECT
public:
    static constexpr int UpdateInterval = 600000;

    static GeolocationServices& getInstance();
    ~GeolocationServices() override;

    /// Starts taking positions, when the device has a sensor and the viewer allows it.
    void startGeoTag();

    double latitude() const { return latitude_; }
    double longitude() const { return longitude_; }
    bool muted() const { return muted_; }

signals:
    void positionChanged();

private:
    friend GeolocationServices& base::instance<GeolocationServices>();
    GeolocationServices();

    void setMuted(bool muted);

    std::unique_ptr<QGeoPositionInfoSource> sensor_;
    double latitude_ = 0;
    double longitude_ = 0;
    bool muted_ = false;
};

} // namespace services
