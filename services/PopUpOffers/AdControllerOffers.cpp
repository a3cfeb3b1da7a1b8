// The pop-up rewarded offers of the advertising controller: the offer clock, the building of an
// offer, its button and confirm panel, and the grant.
#include <cmath>
#include <string>

#include "devtools/logging/Debug.h"
#include "devtools/logging/RequireInstance.h"
#include "economy/CurrencyController.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/util/Random.h"
#include "foundation/assets/AssetController.h"
#include "foundation/extensions/FormatStringExtension.h"
#include "foundation/extensions/RandomExtension.h"
#include "foundation/save/SaveGameController.h"
#include "platform/Services.h"
#include "player/PlayerController.h"
#include "services/Ads/AdConditions.h"
#include "services/Ads/AdController.h"
#include "services/Analytics/FirebaseController.h"
#include "services/PopUpOffers/AdOfferBuilder.h"
#include "ui/UIAdConfirm.h"
#include "ui/UICollect.h"
#include "ui/UIConfirm.h"
#include "ui/UIController.h"
#include "world/rooms/RoomController.h"

namespace {

// Null while there is no asset controller; the callers below turn that into a zero or into no
// offer.
const AdPopUpRewardAsset* OfferTables() {
    const AssetController* assets = AssetController::Instance();
    return assets ? &assets->AdPopUpRewardAsset : nullptr;
}

// Without the tables the interval is 0, so the clock runs out at once, but BuildOffer then refuses
// for want of the same tables and nothing is shown.
float OfferInterval() {
    const AdPopUpRewardAsset* tables = OfferTables();
    return tables ? tables->AdPopUpShowInterval : 0.0f;
}

float OfferDuration() {
    const AdPopUpRewardAsset* tables = OfferTables();
    return tables ? tables->AdPopUpShowDuration : 0.0f;
}

// Offers start once the first room's tutorial and the first mission are done.
bool OffersOpen(const WorldData& world) {
    const RoomController* rooms = RoomController::Instance();
    return rooms && rooms->IsTutorialCompleted() && !world.CompletedMissionList.empty();
}

// Gathers what the offer builder needs to know about the player. The two lookups find their
// controller at each call instead of capturing it, so they hold no pointer that could go stale. A
// missing wallet counts as a balance of 0 and a missing player as no active buff.
AdOfferBuilder::PlayerFacts CurrentPlayer(const WorldData& world) {
    AdOfferBuilder::PlayerFacts facts;
    facts.completedMissions = static_cast<int>(world.CompletedMissionList.size());
    facts.progressionRoom = world.ProgressionRoom;
    facts.balance = [](CurrencyTypes::CurrencyType type) {
        CurrencyController* wallet = CurrencyController::Instance();
        return wallet ? wallet->GetPlayerCurrencyFloat(type) : 0.0f;
    };
    facts.buffActive = [](BuffTypes::BuffType buff) {
        const PlayerController* player = PlayerController::Instance();
        return player && player->BuffIsActive(buff);
    };
    if (const PlayerController* player = RequireInstance<PlayerController>("the offer's health check")) {
        const float maximum = player->MaxHealth();
        // With 30 of 120 health left the fraction is 0.25. A maximum of 0 counts as full health,
        // which avoids the division by zero.
        facts.healthFraction = maximum > 0.0f ? player->CurrentHealth() / maximum : 1.0f;
    }
    return facts;
}

UIController* Panels() {
    return UIController::Instance();
}

// The flag decides which of the two type fields counts. BuildOffer copies both from the chosen
// entry, so the other one must not be read as the reward.
AdRewardKind KindOf(const RewardedAdData& offer) {
    return offer.IsCurrencyRewardType ? AdRewardKind::Of(offer.CurrencyRewardType)
                                      : AdRewardKind::Of(offer.BuffRewardType);
}

std::string BuffSprite(BuffTypes::BuffType buff) {
    const AssetController* assets = AssetController::Instance();
    const BuffAsset::BuffData* row = assets ? assets->BuffAsset.GetBuff(buff) : nullptr;
    if (!row)
        return {};
    // The asset controller needs no second check here, because the row is null whenever the
    // controller is.
    return assets->SpriteAsset.GetSprite(row->BuffSpriteType, 0).value_or(std::string());
}

float BuffSeconds(BuffTypes::BuffType buff) {
    const AssetController* assets = AssetController::Instance();
    const BuffAsset::BuffData* row = assets ? assets->BuffAsset.GetBuff(buff) : nullptr;
    return row ? row->Duration : 0.0f;
}

constexpr int kSleepBeamOfferTitle = 282;
constexpr int kSleepBeamOfferContent = 283;

// The sleep-beam offer asks through the confirm dialog; its watch button is the offer's.
void OpenSleepBeamConfirm() {
    // The confirm dialog is null when the controller is, so the one check below covers the later
    // use of stack too.
    UIController* stack = UIController::Instance();
    UIConfirm* confirm = stack ? stack->GetUIConfirm() : nullptr;
    if (!confirm)
        return;
    confirm->Setup(UIConfirm::ConfirmType::WatchSleepBeamAd, kSleepBeamOfferTitle, kSleepBeamOfferContent,
                   UIConfirm::ConfirmButtonType::WatchAd, [] {
                       // Runs when the button is tapped, which may be much later, so the panels
                       // are looked up afresh and nothing is captured.
                       if (UIController* panels = RequireInstance<UIController>("the offer button's ad"))
                           if (UIAdConfirm* offer = panels->GetUIAdConfirm())
                               offer->Watch();
                   });
    stack->DisplayUIConfirm();
}

void SetText(const engine::Ref<engine::ui::Text>& text, const std::string& value) {
    if (engine::ui::Text* target = text.Get())
        target->SetText(value);
}

}  // namespace

int AdController::MaxEnticementTier() const {
    const AdPopUpRewardAsset* tables = OfferTables();
    return tables ? tables->GetMaxEnticementTier() : 0;
}

// Starts a full waiting interval and lifts the hold that _rewardedAdInProgress puts on the offer
// clock.
void AdController::SetRewardBasedVideoTimer() {
    _rewardedAdInProgress = false;
    _admobRewardBasedVideoTimer = OfferInterval();
}

bool AdController::OfferOnScreen() const {
    const UIController* panels = Panels();
    return panels && panels->IsPopUpAdsOnScreen();
}

void AdController::LateUpdate() {
    RunOfferClock(engine::Time::DeltaTime());
}

// Each call advances one of two countdowns: the wait for the next offer while none is on screen,
// or the remaining display time of the one that is. The early returns stop both without resetting
// either, so they resume where they stood.
void AdController::RunOfferClock(float deltaTime) {
    const WorldData* world = SaveGameController::SavedWorld();
    UIController* panels = Panels();
    if (!world || !panels)
        return;
    // The offer is taken down directly and not through ExpireOffer, so losing the connection does
    // not count as the player skipping it.
    if (AllAdsHidden() || !AdsOnline()) {
        panels->ShowPopUpAdOnScreen(false);
        return;
    }
    // An open confirm panel holds the clock, so an offer cannot expire while the player is
    // deciding on it.
    if (!OffersOpen(*world) || _rewardedAdInProgress || panels->ActiveUI() == UIController::UIType::AdConfirm)
        return;
    if (!panels->IsPopUpAdsOnScreen()) {
        _admobRewardBasedVideoTimer -= deltaTime;
        // With 0.01 s left and a frame of 0.03 s the timer reaches -0.02 and the offer is made in
        // this frame. The overshoot is dropped, since MakeOffer restarts the timer from the full
        // interval.
        if (_admobRewardBasedVideoTimer <= 0.0f)
            MakeOffer();
        return;
    }
    _popUpAdDisplayTimer -= deltaTime;
    // The slider is lowered by the same step as the timer instead of being set from it, so both
    // must start from the same duration.
    if (engine::ui::Slider* slider = _admobRewardBasedVideoSlider.Get())
        slider->SetValue(slider->Value() - deltaTime);
    // Rounds to the nearest second: 4.6 shows as 5 s and 0.4 as 0 s. The clamp matters after a
    // long frame, when a timer at -0.7 would otherwise show as -1 s.
    SetText(_admobRewardBasedVideoSliderText,
            std::to_string(static_cast<int>(std::lround(std::max(_popUpAdDisplayTimer, 0.0f)))) + " s");
    if (_popUpAdDisplayTimer <= 0.0f)
        ExpireOffer();
}

void AdController::MakeOffer() {
    // The wait is restarted before the build, so a failed build is tried again after a whole
    // interval and not on every frame.
    SetRewardBasedVideoTimer();
    if (!BuildOffer())
        return;
    // Used without a check because RunOfferClock has already returned if there are no panels; a
    // new caller has to make sure of that itself.
    UIController* panels = Panels();
    panels->ShowPopUpAdOnScreen(true);
    if (FirebaseController* analytics = RequireInstance<FirebaseController>("the offer's impression event")) {
        if (_rewardAdData.IsCurrencyRewardType)
            analytics->LogRewardedAdImpression(_rewardAdData.CurrencyRewardType,
                                               static_cast<std::int64_t>(_rewardAdData.RewardValue),
                                               GetEnticementTier(KindOf(_rewardAdData)));
        else
            analytics->LogRewardedAdImpression(_rewardAdData.BuffRewardType);
    }
    if (SaveGameController* save = RequireInstance<SaveGameController>("counting the shown offer"))
        ++save->SaveGameData().RewardedAdShownAmount;
    // The same duration that BuildOffer gave the slider, which keeps the bar and the seconds
    // together.
    _popUpAdDisplayTimer = OfferDuration();
}

// Prepares an offer without showing, logging or counting it and without touching the timers. A
// failed build goes unreported and leaves the earlier offer in place.
void AdController::SetupRewardBasedVideoUI() {
    BuildOffer();
}

// Chooses the condition that fits the player's progress, draws one of its rewards by weight, works
// out the amount for a currency and only then stores the offer. Every failing check comes before
// the first write to _rewardAdData, so a false result leaves the previous offer as it was.
bool AdController::BuildOffer() {
    const AdPopUpRewardAsset* tables = OfferTables();
    const WorldData* world = SaveGameController::SavedWorld();
    if (!tables || !world || world->CurrentMissionSaveDataList.empty())
        return false;
    const AdOfferBuilder::PlayerFacts player = CurrentPlayer(*world);
    const PopUpAdRewardCondition* condition = AdOfferBuilder::PickCondition(
        tables->AdRewardConditionList, player.completedMissions, player.progressionRoom);
    if (!condition || condition->Rewards.empty())
        return false;
    // The index drawn from these rates is applied directly to Rewards, so there must be one rate
    // per entry, in the same order. The empty check above makes sure there is something to draw
    // from. With rates of 1 and 3, the second entry comes up about three times in four.
    const std::vector<float> rates = AdOfferBuilder::AdjustedRates(condition->Rewards, player);
    const AdRewardEntry& entry = condition->Rewards[static_cast<std::size_t>(
        RandomExtension::FitnessProportionateSelectionUsing(rates, engine::OffersRandom::Value))];
    // Stays 0 for a buff, which is offered by its duration and not by an amount.
    float amount = 0.0f;
    float multiplier = 1.0f;
    if (entry.IsCurrencyReward) {
        const int tier = GetEnticementTier(AdRewardKind::Of(entry.CurrencyType));
        const std::optional<float> offered = AdOfferBuilder::CurrencyAmount(
            entry, tier, tables->AdEnticementTier, engine::OffersRandom::Value, &multiplier);
        // Not null here, since the tables came from this same controller. A currency lacking
        // either its icon row or its display row is turned down now, before a half-dressed offer
        // can reach the screen.
        const AssetController* assets = AssetController::Instance();
        if (!offered || !tables->AdRewardCurrencyDictionary.Find(entry.CurrencyType) ||
            !assets->GameCurrencyAsset.CurrencyData.Find(entry.CurrencyType))
            return false;
        amount = *offered;
        if (tables->EnableDebugMessageOnConsole)
            Debug::Log("ADS DEBUG:\nCompleted Missions: " + std::to_string(player.completedMissions) +
                       "\nRoom Progress: " + std::string(engine::EnumName(player.progressionRoom)) +
                       "\nCurrent Ad Type: " + std::string(engine::EnumName(entry.CurrencyType)) +
                       "\nEnticement Tier: " + std::to_string(tier) +
                       "\nEnticement Mode: " + std::string(engine::EnumName(entry.EnticementType)) +
                       "\nReward Multiplier: x " + std::to_string(multiplier) + "\nFinal Reward Value: " +
                       std::string(engine::EnumName(entry.CurrencyType)) + " - " + std::to_string(amount));
    }
    _rewardAdData.IsCurrencyRewardType = entry.IsCurrencyReward;
    _rewardAdData.RewardValue = amount;
    _rewardAdData.CurrencyRewardType = entry.CurrencyType;
    _rewardAdData.BuffRewardType = entry.BuffType;
    // Reads _rewardAdData, so it has to follow the four assignments above.
    DressOffer();
    if (engine::ui::Slider* slider = _admobRewardBasedVideoSlider.Get()) {
        // The range is set first, so that the full duration already lies within it when it becomes
        // the value.
        slider->SetRange(0.0f, OfferDuration());
        slider->SetValue(OfferDuration());
    }
    return true;
}

// Carries the stored offer over to the button and the confirm panel. It starts no timer and does
// not bring the offer on screen; MakeOffer does that afterwards.
void AdController::DressOffer() {
    UIController* panels = Panels();
    if (_rewardAdData.IsCurrencyRewardType) {
        const AssetController* assets = AssetController::Instance();
        const AdRewardCurrencyData* icon =
            assets->AdPopUpRewardAsset.AdRewardCurrencyDictionary.Find(_rewardAdData.CurrencyRewardType);
        const GameCurrencyData* display =
            assets->GameCurrencyAsset.CurrencyData.Find(_rewardAdData.CurrencyRewardType);
        // A currency has two pictures: its display image goes to the confirm panel, and the icon
        // from the offer tables goes to the button. A buff uses one sprite for both.
        rewardedSprite_ = display ? display->CurrencyImage : std::string();
        if (panels && icon)
            panels->SetRewardBasedVideoImage(icon->IconSprite);
        // The label shows whole units only, so 1500.75 is cut to 1500 before it is formatted.
        // GrantPopUpReward still passes on the value with its fraction.
        const std::string amount = FormatStringExtension::FormatToFourCharString(
            std::trunc(static_cast<double>(_rewardAdData.RewardValue)), false);
        SetText(_admobRewardBasedVideoAmountText, amount);
        SetText(_confirmRewardBasedVideoAmountText, amount);
        if (engine::ui::Text* text = _confirmRewardBasedVideoAmountText.Get(); text && display)
            text->SetColorGradientPreset(std::string(engine::EnumName(display->CurrencyColorPreset)));
        SetRewardAdOnClickEvent([] {
            if (UIController* stack = RequireInstance<UIController>("the offer's confirmation panel"))
                stack->DisplayUIAdConfirm();
        });
    } else {
        rewardedSprite_ = BuffSprite(_rewardAdData.BuffRewardType);
        if (panels)
            panels->SetRewardBasedVideoImage(rewardedSprite_);
        // One duration feeds both labels, with the shorter unit on the button.
        const float seconds = BuffSeconds(_rewardAdData.BuffRewardType);
        SetText(
            _confirmRewardBasedVideoAmountText,
            "<size=80%>" + FormatStringExtension::FormatTimeInSecondsToMinute(seconds, "min") + "</size>");
        SetText(_admobRewardBasedVideoAmountText,
                "<size=80%>" + FormatStringExtension::FormatTimeInSecondsToMinute(seconds, "m") + "</size>");
        if (engine::ui::Text* text = _confirmRewardBasedVideoAmountText.Get())
            text->SetColorGradientPreset("CheeseYellow");
        if (_rewardAdData.BuffRewardType == BuffTypes::BuffType::SleepBeamPowerUp)
            SetRewardAdOnClickEvent(OpenSleepBeamConfirm);
    }
    if (engine::ui::Image* image = _confirmCurrencyImage.Get())
        image->SetSprite(rewardedSprite_);
}

void AdController::ExpireOffer() {
    // The skip is counted for the kind of the offer still held in _rewardAdData. The next wait
    // needs no reset here: MakeOffer restarted that timer, and it stands still while an offer is
    // on screen.
    AddAdSkipCount(KindOf(_rewardAdData));
    if (UIController* panels = Panels())
        panels->ShowPopUpAdOnScreen(false);
}

void AdController::SetRewardAdOnClickEvent(std::function<void()> action) {
    offerClick_ = std::move(action);
}

void AdController::OfferButtonTapped() {
    // Calling an empty std::function throws, so a tap before any action has been set does nothing.
    if (offerClick_)
        offerClick_();
}

// Hands out the stored reward and starts the next wait. The analytics events are sent only when an
// ad was watched; with afterAd false the reward is granted without one, and the analytics
// controller is not even looked up.
void AdController::GrantPopUpReward(bool afterAd) {
    // Works on a copy, so the grant, the event and the skip reset all refer to the same offer even
    // if one of the calls below leads to a new one being built.
    const RewardedAdData offer = _rewardAdData;
    if (offer.IsCurrencyRewardType) {
        if (FirebaseController* analytics =
                afterAd ? RequireInstance<FirebaseController>("the offer's reward event") : nullptr)
            analytics->LogRewardedAdBought(offer.CurrencyRewardType,
                                           static_cast<std::int64_t>(offer.RewardValue),
                                           GetRewardAdBoughtLevel(offer.CurrencyRewardType));
        if (auto* wallet = RequireInstance<CurrencyController>("the offer's currency"))
            wallet->AddPlayerCurrency(offer.CurrencyRewardType, offer.RewardValue);
    } else {
        if (auto* player = RequireInstance<PlayerController>("the offer's buff"))
            player->AddBuff(offer.BuffRewardType);
        if (FirebaseController* analytics =
                afterAd ? RequireInstance<FirebaseController>("the offer's reward event") : nullptr)
            analytics->LogRewardedAdBought(offer.BuffRewardType);
    }
    // The counterpart of ExpireOffer: an accepted offer clears the skips gathered for its kind.
    ResetAdSkipCount(KindOf(offer));
    if (UIController* panels = Panels())
        if (UICollect* collect = panels->GetUICollect())
            collect->CollectPopUpAdReward();
    // Gives the player a whole interval after a reward before another offer can appear.
    SetRewardBasedVideoTimer();
}

void AdController::NoWifiBannerAdClicked() {
    if (!platform::Services::IsRunning())
        return;
    const std::string& address = platform::Services::Get().Settings().adServerUrl;
    // Looking backwards from position 0 can only match at the very start, so this is a prefix
    // test. An empty address or one with another scheme is ignored.
    if (address.rfind("https:", 0) == 0)
        platform::Services::Get().urls().Open(address);
}
