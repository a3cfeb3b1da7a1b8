/*
 * Turns an offer into one line of text, which goes to both the call log and the engine log, and
 * counts it without contacting another app.
 */
#include "platform/Share.h"

#include "engine/util/Log.h"

namespace platform {

std::string DescribeShareRequest(const ShareRequest& request) {
    return "subject='" + request.subject + "' type=" + request.mimeType + " chooser='" +
           request.chooserTitle + "' text='" + request.text + "'";
}

void Share::Offer(const ShareRequest& request) {
    const std::string description = DescribeShareRequest(request);
    calls_.Record("Offer " + description);
    ++offers_;
    engine::Log::Info("Share: would offer " + description);
}

}  // namespace platform
