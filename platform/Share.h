#pragma once

#include <string>

#include "platform/CallLog.h"

namespace platform {

struct ShareRequest {
    std::string subject;
    std::string text;
    std::string mimeType = "text/plain";
    std::string chooserTitle;
};

// Offering something to other apps. The desktop has no share sheet; it logs what it would
// offer.
class Share {
public:
    void Offer(const ShareRequest& request);
    int Offers() const { return offers_; }
    CallLog& Calls() { return calls_; }

private:
    int offers_ = 0;
    CallLog calls_;
};

// "subject='...' type=... chooser='...' text='...'", for logs.
std::string DescribeShareRequest(const ShareRequest& request);

}  // namespace platform
