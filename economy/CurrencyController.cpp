/*
 * Routes every add, subtract and set through ApplyChange, where adds and subtracts become a Credit
 * call and a set writes the entry directly. Both then reach UpdateCurrencyItemTextUI, which reads
 * the balance back and passes it to the displays registered for that currency. The list comes from
 * SaveGameController when there is one and otherwise from unsavedWallet_; WalletList and
 * WalletListIfSaved must make the same choice, or reads and writes would part.
 * CurrencyCountToTarget stands apart: it animates _currencyAmount, which does not follow the
 * balances.
 */
#include "economy/CurrencyController.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "devtools/logging/Debug.h"
#include "economy/CurrencyItemDisplay.h"
#include "economy/WalletStatusField.h"
#include "engine/core/Time.h"
#include "engine/reflect/EnumNames.h"
#include "engine/ui/Text.h"
#include "foundation/data/CurrencyData.h"
#include "foundation/extensions/SaturatingCast.h"
#include "foundation/game/GroupedNumber.h"
#include "foundation/save/SaveGameController.h"
#include "services/RemoteConfigController.h"

HOPLIN_REGISTER_COMPONENT(CurrencyController);

namespace {

float Clamp01(float t) {
    return std::clamp(t, 0.0f, 1.0f);
}

}  // namespace

void CurrencyController::Awake() {
    if (!ClaimInstance())
        return;
    RegisterWalletStatusField();
}

// ---------------------------------------------------------------- the list

std::deque<Currency>& CurrencyController::WalletList() {
    // Not silent: a scene without a save keeps an unsaved wallet and says so below.
    if (SaveGameController* save = SaveGameController::Instance())
        return save->SaveGameData().CurrencySaveData;
    // Logged only while the unsaved list is empty, so the error stops once a first entry exists.
    if (unsavedWallet_.empty())
        Debug::LogError("The wallet has no save data: balances of this scene will not be stored");
    return unsavedWallet_;
}

// The read-only way to the list: it logs nothing and never returns null, so callers dereference
// the result unchecked.
const std::deque<Currency>* CurrencyController::WalletListIfSaved() const {
    const SaveGameController* save = SaveGameController::Instance();
    return save ? &save->SaveGameData().CurrencySaveData : &unsavedWallet_;
}

Currency* CurrencyController::FindEntry(CurrencyType currencyType) {
    // The cast takes back only the const that std::as_const added for sharing the search.
    return const_cast<Currency*>(std::as_const(*this).FindEntry(currencyType));
}

const Currency* CurrencyController::FindEntry(CurrencyType currencyType) const {
    const std::deque<Currency>* list = WalletListIfSaved();
    const auto found = std::find_if(list->begin(), list->end(), [&](const Currency& entry) {
        return entry.CurrencyType == currencyType;
    });
    return found == list->end() ? nullptr : &*found;
}

// ---------------------------------------------------------------- changes

void CurrencyController::Credit(WalletBalances balances, const std::vector<Currency>& amounts,
                                Announce announce) {
    // All amounts are booked before any counter is told. Given 5 and 3 of one currency, its
    // counters hear of the full 8 both times, not of a halfway balance.
    for (const Currency& amount : amounts)
        balances.Credit(amount.CurrencyType, amount.Value);
    SaveGameController::RequestSave(false);
    if (announce == Announce::Later)
        return;
    RemoteConfigController::RequestSaveCloudIfPresent(RemoteConfigController::CloudSaveType::Currency);
    // Credit is static and works without a wallet instance; then the balances change and no
    // counter is told.
    if (CurrencyController* wallet = Instance())
        for (const Currency& amount : amounts)
            wallet->UpdateCurrencyItemTextUI(amount.CurrencyType);
}

Currency& CurrencyController::ApplyChange(CurrencyType currencyType, float value, Change change) {
    WalletBalances balances(WalletList());
    if (change == Change::Set) {
        Currency& entry = balances.Set(currencyType, value);
        SaveGameController::RequestSave(false);
        UpdateCurrencyItemTextUI(currencyType);
        return entry;
    }
    Currency amount;
    amount.CurrencyType = currencyType;
    // A subtraction is a credit of the negated value: taking 30 from 100 credits -30 and leaves
    // 70, and taking 30 from 20 leaves -10.
    amount.Value = change == Change::Subtract ? -value : value;
    Credit(balances, {amount}, Announce::Now);
    return *balances.Find(currencyType);
}

Currency& CurrencyController::AddPlayerCurrency(CurrencyType currencyType, float value) {
    return ApplyChange(currencyType, value, Change::Add);
}

void CurrencyController::AddPlayerCurrency(const Currency& currency) {
    AddPlayerCurrency(currency.CurrencyType, currency.Value);
}

void CurrencyController::AddPlayerCurrency(const std::vector<Currency>& additions) {
    for (const Currency& addition : additions)
        AddPlayerCurrency(addition.CurrencyType, addition.Value);
}

Currency& CurrencyController::SubtractPlayerCurrency(CurrencyType currencyType, float value) {
    return ApplyChange(currencyType, value, Change::Subtract);
}

void CurrencyController::SubtractPlayerCurrency(const std::vector<Currency>& deductions) {
    for (const Currency& deduction : deductions)
        SubtractPlayerCurrency(deduction.CurrencyType, deduction.Value);
}

Currency& CurrencyController::SetPlayerCurrency(CurrencyType currencyType, float value) {
    return ApplyChange(currencyType, value, Change::Set);
}

float CurrencyController::GetPlayerCurrencyFloat(CurrencyType currencyType) {
    return GetPlayerCurrency(currencyType).Value;
}

Currency& CurrencyController::GetPlayerCurrency(CurrencyType currencyType) {
    // A missing entry is created through SetPlayerCurrency, whose counter update comes back here
    // to read the balance. That ends at once only because the entry is written before the counters
    // are told; keep that order in ApplyChange.
    if (Currency* entry = FindEntry(currencyType))
        return *entry;
    return SetPlayerCurrency(currencyType, 0.0f);
}

// ---------------------------------------------------------------- affordability

bool CurrencyController::CanAfford(const Currency& cost) const {
    const Currency* entry = FindEntry(cost.CurrencyType);
    // A balance equal to the cost is enough, so 50 covers 50. A currency without an entry fails
    // even a cost of 0.
    return entry && entry->Value >= cost.Value;
}

bool CurrencyController::CanAfford(const std::vector<Currency>& cost) const {
    return std::all_of(cost.begin(), cost.end(), [this](const Currency& entry) { return CanAfford(entry); });
}

std::vector<CurrencyController::CurrencyType> CurrencyController::GetInsufficientCurrencies(
    const std::vector<Currency>& cost) const {
    std::vector<CurrencyType> missing;
    for (const Currency& entry : cost) {
        if (!CanAfford(entry))
            missing.push_back(entry.CurrencyType);
    }
    return missing;
}

// ---------------------------------------------------------------- counters

void CurrencyController::RegisterCurrency(CurrencyType currencyType) {
    // Registering a currency never held also creates its zero entry, and so arms a save. The
    // stored number is the balance at the first registration and is not updated later.
    if (!_currencyValueDictionary.contains(currencyType))
        _currencyValueDictionary[currencyType] = GetPlayerCurrency(currencyType).Value;
}

void CurrencyController::RegisterCurrencyItemUI(CurrencyType currencyType, CurrencyItemDisplay& display) {
    RegisterCurrency(currencyType);
    std::vector<engine::Ref<CurrencyItemDisplay>>& displays = _currencyTextDictionary[currencyType];
    // References to destroyed displays are swept out here, so the list does not grow as screens
    // are opened and closed.
    std::erase_if(displays, [](const engine::Ref<CurrencyItemDisplay>& entry) { return !entry; });
    const bool listed =
        std::any_of(displays.begin(), displays.end(),
                    [&](const engine::Ref<CurrencyItemDisplay>& entry) { return entry.Get() == &display; });
    if (!listed)
        displays.emplace_back(&display);
}

void CurrencyController::UnRegisterCurrencyItemUI(CurrencyType currencyType, CurrencyItemDisplay& display) {
    const auto found = _currencyTextDictionary.find(currencyType);
    if (found == _currencyTextDictionary.end())
        return;
    // The currency's key stays in the map even when its list becomes empty.
    std::erase_if(found->second, [&](const engine::Ref<CurrencyItemDisplay>& entry) {
        return !entry || entry.Get() == &display;
    });
}

void CurrencyController::UpdateCurrencyItemTextUI(CurrencyType currencyType) {
    const auto found = _currencyTextDictionary.find(currencyType);
    if (found == _currencyTextDictionary.end())
        return;
    const float balance = GetPlayerCurrencyFloat(currencyType);
    // A copy: a counter may unregister itself while it is told.
    const std::vector<engine::Ref<CurrencyItemDisplay>> displays = found->second;
    for (const engine::Ref<CurrencyItemDisplay>& display : displays) {
        // Checked for each display in turn, since one told earlier may have destroyed a later one.
        if (display)
            display->UpdateDisplayText(kDisplayCountSeconds, balance);
    }
}

void CurrencyController::UpdateAllCurrencyItemTextUI() {
    // The types are copied first, so a currency that a counter registers during the updates is not
    // visited in this pass.
    std::vector<CurrencyType> registered;
    for (const auto& [type, firstValue] : _currencyValueDictionary)
        registered.push_back(type);
    for (CurrencyType type : registered)
        UpdateCurrencyItemTextUI(type);
}

// ---------------------------------------------------------------- helpers

CurrencyController::CurrencyType CurrencyController::GetCurrencyType(const CurrencyData& currencyData) {
    // The order of the rows decides when several amounts are positive: with 3 blue cheese and 1
    // diamond the result is blue cheese.
    const std::pair<CurrencyType, double> amounts[] = {
        {CurrencyType::AcornCurrency, currencyData.AcornCurrency},
        {CurrencyType::BlueCheeseCurrency, currencyData.BlueCheeseCurrency},
        {CurrencyType::YellowCheeseCurrency, currencyData.YellowCheeseCurrency},
        {CurrencyType::WhiteCheeseCurrency, currencyData.WhiteCheeseCurrency},
        {CurrencyType::OrangeCheeseCurrency, currencyData.OrangeCheeseCurrency},
        {CurrencyType::DiamondCurrency, currencyData.DiamondCurrency},
    };
    for (const auto& [type, amount] : amounts) {
        if (amount > 0.0)
            return type;
    }
    return CurrencyType::AcornCurrency;
}

std::vector<engine::ui::Text*> CurrencyController::GetCurrencyTextLabels(CurrencyType currencyType) const {
    std::vector<engine::ui::Text*> labels;
    for (const CurrencyDisplayData& row : _currencyDisplayDataList) {
        if (row.CurrencyType != currencyType)
            continue;
        // An empty reference is passed on as a null pointer, so callers must check each label.
        for (const engine::Ref<engine::ui::Text>& label : row.CurrencyTextLabelList())
            labels.push_back(label.Get());
        break;
    }
    return labels;
}

long long CurrencyController::LerpLong(long long start, long long end, float t) {
    // Halfway values lose their fraction: 10 to 20 at t 0.25 gives 12.5 and returns 12. A float
    // holds whole numbers exactly only up to 16777216, so 0 to 16777217 at t 1 returns 16777216.
    const float result = static_cast<float>(start) + Clamp01(t) * static_cast<float>(end - start);
    return SaturatingCast<long long>(result);
}

double CurrencyController::LerpDouble(double start, double end, float t) {
    return start + (end - start) * Clamp01(t);
}

void CurrencyController::ShowCurrencyAmount() {
    if (_currencyText)
        _currencyText->SetText(GroupedNumber(_currencyAmount));
}

engine::Routine CurrencyController::CurrencyCountToTarget(int targetAmount, float duration) {
    const int start = _currencyAmount;
    // Each frame is computed from the fixed start, not from the last shown number, so rounding
    // does not add up: from 100 to 200 in 0.5 seconds, a timer of 0.25 shows 150. A duration of 0
    // or less skips the loop, and with it the division, and shows the target at once.
    for (float timer = 0.0f; timer < duration; timer += engine::Time::DeltaTime()) {
        // The difference is taken in double, because two far-apart int values could overflow an
        // int subtraction.
        const double step = Clamp01(timer / duration) * (static_cast<double>(targetAmount) - start);
        _currencyAmount = SaturatingCast<int>(start + step);
        ShowCurrencyAmount();
        co_await engine::NextFrame{};
    }
    // The last pass stops short of the full duration, so the exact target is set here.
    _currencyAmount = targetAmount;
    ShowCurrencyAmount();
}

std::string CurrencyController::BankedText() const {
    std::string text;
    for (const Currency& entry : *WalletListIfSaved()) {
        if (!text.empty())
            text += ',';
        char amount[32];
        // Without a format argument to_chars writes the shortest text that reads back as the same
        // value, independent of the locale: 120 and 2.5 appear as such, but 100000 becomes 1e+05.
        // A reader of the status line must accept both forms.
        const auto [end, error] = std::to_chars(amount, amount + sizeof amount, entry.Value);
        text += std::string(engine::EnumName(entry.CurrencyType)) + ":" +
                (error == std::errc{} ? std::string(amount, end) : std::string("0"));
    }
    return text;
}
