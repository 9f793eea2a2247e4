#pragma once

#include "util/HttpUtil.h"

#include <optional>

namespace services {

/// Where the pages of one list of a service stand. A request for page 0 starts the list anew; an answer counts only
/// when it was asked for with a filter and belongs to the list now shown, so that a late page of an earlier list
/// never mixes into the current one.
class PageTrack {
public:
    /// What a page request was.
    struct Page {
        bool filtered = false;
        bool first = false;
    };

    static Page of(const std::optional<util::Params>& params);

    /// After sending: the request of a first page starts the list.
    void sent(const Page& page, quint64 request)
    {
        if (page.first)
            start_ = request;
    }

    /// Whether the answer to `request`, a request for `page`, counts; the debug log says why not.
    bool counts(const Page& page, quint64 request) const;

private:
    quint64 start_ = 0;
};

} // namespace services
