#pragma once

#include "services/GeolocationServices.h"

namespace broadcast {

/// The camera module's location service: the client's own, with the same steps and update interval.
using GeolocationServices = services::GeolocationServices;

} // namespace broadcast
