#pragma once

#include "demo/HttpServer.h"
#include "demo/PictureService.h"

namespace demo {

/// The partner video site: "/FendoApi/videolist?channel_id=CATEGORY" lists its clips and live streams by
/// category (an empty id lists them all), "/preview/NAME" draws their pictures. Open to anyone, as the real
/// site is: no credential, no common parameters.
class PartnerService {
public:
    PartnerService(HttpServer& http, const PictureService& pictures);

    /// The streams of a category, as the site lists them.
    static Json streams(const QString& categoryId);
};

} // namespace demo
