// The house banner of the advertising controller: the one feed request of a run, its reply in
// the web view of the banner slot, and the privacy check that withdraws it.
#include "devtools/logging/Debug.h"
#include "devtools/logging/RequireInstance.h"
#include "engine/core/GameObject.h"
#include "foundation/save/SaveGameController.h"
#include "platform/Services.h"
#include "platform/WebView.h"
#include "services/Ads/AdController.h"
#include "services/HouseBanner/HouseBannerFeed.h"
#include "services/UIPrivacyController.h"

namespace {

constexpr float kBannerFadeSeconds = 0.4f;

// Without a save controller this answers false, as if nothing had been refused.
bool PersonalDataRefused() {
    const SaveGameController* save = SaveGameController::Instance();
    return save && save->SaveGameData().CCPAComplianceEnabled;
}

// Not the inverse of FeedAllowed: this is true only for the younger range, while FeedAllowed
// demands the older one. A missing privacy controller therefore gives false in both.
bool UnderThirteen() {
    const UIPrivacyController* privacy = UIPrivacyController::Instance();
    return privacy && privacy->AgeRange() == UIPrivacyController::AgeRangeType::YoungerThanThirteen;
}

// The feed is asked only for a player of thirteen or older who allowed the use of personal
// data: its query carries the device's identifiers.
bool FeedAllowed() {
    const UIPrivacyController* privacy = UIPrivacyController::Instance();
    return privacy && privacy->AgeRange() == UIPrivacyController::AgeRangeType::OlderThanThirteen &&
           !PersonalDataRefused();
}

void ApplyWebViewOptions(platform::WebView& view) {
    platform::WebViewOptions& options = view.Options();
    options.horizontalScrollBar = false;
    options.verticalScrollBar = false;
    options.httpAuthPopups = false;
    options.linkCallout = false;
    options.bouncing = false;
    options.userResizing = false;
    options.dragInteraction = false;
    options.backButton = false;
    options.openLinksInExternalBrowser = true;
    options.overviewMode = false;
}

HouseBannerFeed::DeviceFacts DeviceFacts(int corvaneId) {
    platform::OsBridge& os = platform::Services::Get().os();
    HouseBannerFeed::DeviceFacts device;
    device.corvaneId = corvaneId;
    device.productName = "Hoplin";
    device.ipv4Address = os.HostIpv4Address();
    device.model = os.DeviceModel();
    device.uniqueId = os.DeviceUniqueId();
    return device;
}

}  // namespace

void AdController::StartHouseBannerFeed() {
    // One request per run: the flag is set just before sending and is not cleared on a failed
    // reply, so there is no retry. The privacy refusal below returns before the flag is set, so a
    // later call can still ask once the player's answers allow it.
    if (house_.requested || !platform::Services::IsRunning())
        return;
    if (!FeedAllowed()) {
        Debug::Log("House banner: not requested for this player");
        return;
    }
    house_.requested = true;
    const platform::ServiceSettings& settings = platform::Services::Get().Settings();
    // The order matters: the query is shifted and Base64 encoded first, and FeedUrl then
    // percent-encodes the result, because Base64 text can hold characters such as + and / that
    // have a meaning in an address.
    const std::string query = HouseBannerFeed::QueryString(DeviceFacts(_androidCorvaneId));
    house_.feedUrl =
        HouseBannerFeed::FeedUrl(HouseBannerFeed::BaseUrlFor(settings.adServerUrl),
                                 HouseBannerFeed::EncodeShifted(query, settings.feedQueryByteShift));
    // The reply can arrive after the controller is gone. The callback holds only a weak pointer,
    // and it returns before touching any member if the flag has expired or was set to false.
    std::weak_ptr<bool> alive = alive_;
    platform::Services::Get()
        .http()
        .Get(house_.feedUrl)
        .Then([this, alive](const platform::Task<platform::HttpResponse>& task) {
            if (alive.expired() || !*alive.lock())
                return;
            const platform::HttpResponse& response = task.Value();
            // Only code 200 is usable; another success code, such as 204, is handled like a
            // failure.
            OnFeedReply(response.text, response.IsSuccess() && response.responseCode == 200);
        });
}

// Sorts the reply into three outcomes: rejected, which clears initialized; the SDK banner, which
// raises displayAdmobBanner and loads no HTML; or an HTML banner in the web view. The privacy
// answers are tested again because they may have changed while the request was under way.
void AdController::OnFeedReply(const std::string& text, bool usable) {
    if (!usable || UnderThirteen() || PersonalDataRefused()) {
        house_.initialized = false;
        return;
    }
    const std::optional<HouseBannerFeed::CustomAdData> reply = HouseBannerFeed::ParseReply(text);
    if (!reply) {
        Debug::LogWarning("House banner: the feed's reply is not JSON; no house banner");
        house_.initialized = false;
        return;
    }
    // The action is stored before it is judged, so one that leads to no banner is saved as well.
    if (SaveGameController* save = RequireInstance<SaveGameController>("storing the feed's action")) {
        save->SaveGameData().AdAction = reply->Action;
        save->SaveGame(false);
    }
    if (reply->Action == "admob") {
        house_.displayAdmobBanner = true;
        RefreshBannerSlot();
        return;
    }
    if (!HouseBannerFeed::CarriesHtml(reply->Action) || reply->Body.empty()) {
        house_.initialized = false;
        return;
    }
    platform::WebView* view = gameObject().GetComponent<platform::WebView>();
    if (!view)
        view = gameObject().AddComponent<platform::WebView>();
    // The stand-in keeps the HTML and never runs it; links open outside, in the browser.
    view->LoadHTMLString(reply->Body);
    ApplyWebViewOptions(*view);
    // The freshly loaded banner starts hidden; ShowHouseBanner is what reveals it.
    view->Hide(false, kBannerFadeSeconds);
    if (engine::ui::Text* label = _customBannerText.Get())
        label->SetText(HouseBannerFeed::VisibleText(reply->Body));
    // The flag is set before the privacy check, which can only clear it, and the slot is refreshed
    // last so that it works from the final value.
    house_.initialized = true;
    CustomBannerPrivacyCheck();
    RefreshBannerSlot();
}

void AdController::CustomBannerPrivacyCheck() {
    if (UnderThirteen() || PersonalDataRefused())
        house_.initialized = false;
}

// False means that no HTML banner may show, and nothing has been changed in that case.
bool AdController::ShowHouseBanner() {
    if (!house_.initialized)
        return false;
    if (engine::GameObject* container = _customBannerAdvertisementObject.Get())
        container->SetActive(true);
    if (platform::WebView* view = gameObject().GetComponent<platform::WebView>()) {
        view->SetEnabled(true);
        view->Show(false, kBannerFadeSeconds);
    }
    house_.displaying = true;
    return true;
}

void AdController::HideHouseBanner() {
    // Both flags are tested because the privacy check can clear initialized while the banner is
    // still on screen. With initialized alone, a withdrawn banner could no longer be taken down.
    if (!house_.initialized && !house_.displaying)
        return;
    if (platform::WebView* view = gameObject().GetComponent<platform::WebView>()) {
        view->Hide(false, kBannerFadeSeconds);
        view->SetEnabled(false);
    }
    if (engine::GameObject* container = _customBannerAdvertisementObject.Get())
        container->SetActive(false);
    house_.displaying = false;
}
