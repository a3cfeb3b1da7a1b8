#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "economy/data/Currency.h"
#include "economy/data/CurrencyTypes.h"
#include "economy/data/WalletBalances.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/ObjectReference.h"
#include "engine/core/Routine.h"
#include "engine/core/Singleton.h"
#include "engine/ui/Text.h"

class CurrencyItemDisplay;
struct CurrencyData;

// The wallet: the rules for reading and changing the banked balances, which live in the save
// data's currency list (one entry per currency type, created on first use). Every change arms
// the deferred save, asks for a cloud save of the balances (add and subtract), and has the
// currency's registered counters count to the new balance. Balances have no floor: callers check
// CanAfford before they subtract.
class CurrencyController : public engine::Singleton<CurrencyController>, public CurrencyTypes {
    HOPLIN_COMPONENT(CurrencyController)
public:
    // Seconds a registered counter takes to count to a changed balance.
    static constexpr float kDisplayCountSeconds = 0.5f;

    // How a currency is named and shown in the wallet's own labels; set in the editor.
    struct CurrencyDisplayData {
        CurrencyTypes::CurrencyType CurrencyType = CurrencyTypes::CurrencyType::AcornCurrency;
        std::string CurrencyName;
        std::string CurrencyPluralName;
        std::string CurrencyImage;
        std::vector<engine::Ref<engine::ui::Text>> _currencyTextLabelList;

        template <class V>
        void Fields(V& v) {
            v("CurrencyType", CurrencyType);
            v("CurrencyName", CurrencyName);
            v("CurrencyPluralName", CurrencyPluralName);
            v("CurrencyImage", CurrencyImage);
            v("_currencyTextLabelList", _currencyTextLabelList);
        }
        const std::vector<engine::Ref<engine::ui::Text>>& CurrencyTextLabelList() const {
            return _currencyTextLabelList;
        }
    };

    // Editor-set fields.
    std::vector<CurrencyDisplayData> _currencyDisplayDataList;
    engine::Ref<engine::ui::Text> _currencyText;
    bool _multipleCurrency = false;
    std::string _currencyImage;
    engine::Ref<engine::ui::Text> _currencyTextLabel;
    std::string _premiumCurrencyImage;
    engine::Ref<engine::ui::Text> _premiumCurrencyText;

    template <class V>
    void Fields(V& v) {
        v("_currencyDisplayDataList", _currencyDisplayDataList);
        v("_currencyText", _currencyText);
        v("_multipleCurrency", _multipleCurrency);
        v("_currencyImage", _currencyImage);
        v("_currencyTextLabel", _currencyTextLabel);
        v("_premiumCurrencyImage", _premiumCurrencyImage);
        v("_premiumCurrencyText", _premiumCurrencyText);
    }

    // Claims the instance and puts the balances on the headless status line.
    void Awake() override;

    bool MultipleCurrency() const { return _multipleCurrency; }
    const std::string& CurrencyImage() const { return _currencyImage; }
    engine::ui::Text* CurrencyText() const { return _currencyTextLabel.Get(); }
    const std::string& PremiumCurrencyImage() const { return _premiumCurrencyImage; }
    engine::ui::Text* PremiumCurrencyText() const { return _premiumCurrencyText.Get(); }

    // Whether a credit has the balances' cloud save and counters follow at once or leaves them to
    // the caller.
    enum class Announce { Now, Later };
    // The one credit of the banked balances: adds each amount to its currency's entry (a new
    // currency's entry starts at the amount) and arms the deferred save once. Now also asks for
    // a cloud save of the balances and has each currency's counters count up; banking passes
    // Later, because it announces the banked pieces after its cargo is emptied.
    static void Credit(WalletBalances balances, const std::vector<Currency>& amounts, Announce announce);

    // Changes. A currency without an entry gets one (an add of v starts at v, a subtract at -v).
    // The returned entry lives in the save data's list.
    Currency& AddPlayerCurrency(CurrencyType currencyType, float value);
    // Only the type and value count; a new entry copies no item or part count.
    void AddPlayerCurrency(const Currency& currency);
    // Each entry in turn, each with the whole change sequence.
    void AddPlayerCurrency(const std::vector<Currency>& additions);
    Currency& SubtractPlayerCurrency(CurrencyType currencyType, float value);
    void SubtractPlayerCurrency(const std::vector<Currency>& deductions);
    // Asks for no cloud save.
    Currency& SetPlayerCurrency(CurrencyType currencyType, float value);

    // Reading a currency never held creates its zero entry (through SetPlayerCurrency).
    float GetPlayerCurrencyFloat(CurrencyType currencyType);
    Currency& GetPlayerCurrency(CurrencyType currencyType);

    // Covered means a wallet entry of the type whose value is not below the cost; an empty list
    // is affordable. Creates nothing.
    bool CanAfford(const std::vector<Currency>& cost) const;
    bool CanAfford(const Currency& cost) const;
    // The type of every cost entry not covered, once per failing entry, in cost order.
    std::vector<CurrencyType> GetInsufficientCurrencies(const std::vector<Currency>& cost) const;

    // Counters.
    void RegisterCurrency(CurrencyType currencyType);
    // A counter stands at most once in its currency's list.
    void RegisterCurrencyItemUI(CurrencyType currencyType, CurrencyItemDisplay& display);
    void UnRegisterCurrencyItemUI(CurrencyType currencyType, CurrencyItemDisplay& display);
    void UpdateCurrencyItemTextUI(CurrencyType currencyType);
    void UpdateAllCurrencyItemTextUI();
    bool IsRegistered(CurrencyType currencyType) const {
        return _currencyValueDictionary.contains(currencyType);
    }

    // The first currency with a positive amount, in the order acorn, blue, yellow, white,
    // orange cheese, diamond; acorns when none is positive.
    static CurrencyType GetCurrencyType(const CurrencyData& currencyData);
    // The labels of the first display row of that type; none without one.
    std::vector<engine::ui::Text*> GetCurrencyTextLabels(CurrencyType currencyType) const;

    // t is clamped to 0..1. LerpLong works in single precision and cuts toward zero.
    static long long LerpLong(long long start, long long end, float t);
    static double LerpDouble(double start, double end, float t);

    // Counts the wallet's own label from the number it shows to targetAmount, with digit
    // grouping; run with StartRoutine.
    engine::Routine CurrencyCountToTarget(int targetAmount, float duration);
    int ShownCurrencyAmount() const { return _currencyAmount; }

    void InitializeCurrency() {}

    // The balances in list order, for the status line: "AcornCurrency:120,DiamondCurrency:2.5".
    std::string BankedText() const;

private:
    enum class Change { Add, Subtract, Set };
    Currency& ApplyChange(CurrencyType currencyType, float value, Change change);
    Currency* FindEntry(CurrencyType currencyType);
    const Currency* FindEntry(CurrencyType currencyType) const;
    // The save data's currency list. It grows at the end without moving its entries, so the
    // entries handed out stay valid.
    std::deque<Currency>& WalletList();
    const std::deque<Currency>* WalletListIfSaved() const;
    void ShowCurrencyAmount();

    // Only the keys matter: they say which currencies are registered.
    std::map<CurrencyType, double> _currencyValueDictionary;
    std::map<CurrencyType, std::vector<engine::Ref<CurrencyItemDisplay>>> _currencyTextDictionary;
    int _currencyAmount = 0;
    // Holds the balances of a scene without a save controller, so that callers still get an
    // entry; nothing of it is stored.
    std::deque<Currency> unsavedWallet_;
};
