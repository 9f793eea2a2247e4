/*
 * Classifies page requests and decides by request number whether an answer still belongs to the
 * list on show.
 */
#include "services/PageTrack.h"

#include "platform/base/Log.h"
#include "services/ServiceAnswer.h"

namespace services {

PageTrack::Page PageTrack::of(const std::optional<util::Params>& params)
{
    return {params.has_value(), params && params->contains("page") && looselyZero(params->value("page"))};
}

bool PageTrack::counts(const Page& page, quint64 request) const
{
    if (!page.filtered) {
        qCDebug(debugLog) << "dropped a page asked for without a filter";
        return false;
    }
    // With start_ at 5, answers 3 and 4 are dropped, and a first page counts only as request 5
    // itself.
    if (request < start_ || (page.first && request != start_)) {
        qCDebug(debugLog) << "dropped a page of a list no longer shown";
        return false;
    }
    return true;
}

} // namespace services
