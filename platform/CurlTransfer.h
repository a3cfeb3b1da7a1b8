#pragma once

#include <atomic>
#include <string>

#include "platform/Http.h"
#include "platform/ServiceSettings.h"

namespace platform {

// One blocking GET through libcurl, for a worker thread. Redirects are followed by hand, so that
// each hop gets the checks its own address calls for: certificate checks unless the hop is
// loopback, and only HTTPS targets (a redirect never downgrades to plain HTTP). The time-out
// covers all hops. The body is cut off, as a data-processing error, past the size cap.
// Setting `stop` aborts the transfer soon after. Error texts never contain the address.
HttpResponse PerformCurlGet(const std::string& url, const HttpLimits& limits, const std::atomic<bool>& stop);

}  // namespace platform
