#pragma once

#include <memory>
#include <string>

#include "platform/Ads.h"
#include "platform/LocalAdContext.h"

namespace platform {

// A banner that fills after the context's fill delay and, while shown, stands on the
// placeholder board. The first show after each fill records an impression and a payment.
class LocalBannerView : public BannerView, public std::enable_shared_from_this<LocalBannerView> {
public:
    LocalBannerView(std::weak_ptr<LocalAdContext> context, std::string unitId, AdSize size,
                    AdPosition position);
    ~LocalBannerView() override;

    void LoadAd(const AdRequest& request) override;
    void Show() override;
    void Hide() override;
    void Destroy() override;
    void SetPosition(AdPosition position) override;
    AdPosition Position() const override { return position_; }
    bool IsVisible() const override { return visible_; }
    bool IsLoaded() const override { return loaded_; }

private:
    void Filled(LocalAdContext& context);
    void UpdateBoard(LocalAdContext& context);

    std::weak_ptr<LocalAdContext> context_;
    std::string unitId_;
    AdSize size_;
    AdPosition position_;
    bool loaded_ = false;
    bool visible_ = false;
    bool destroyed_ = false;
    bool impressionPending_ = false;
    int boardId_ = 0;
};

}  // namespace platform
