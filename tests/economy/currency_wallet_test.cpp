// The wallet over the save data's currency list: changes, affordability, registered counters,
// the deferred save and the batched cloud save of the balances.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "economy/CurrencyController.h"
#include "economy/CurrencyItemDisplay.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/util/Files.h"
#include "foundation/assets/AssetController.h"
#include "foundation/save/SaveGameController.h"
#include "platform/ServicesFixture.h"
#include "player/Cargo/Banking.h"
#include "services/RemoteConfigController.h"
#include "support/WorldFixture.h"

namespace {

using CurrencyType = CurrencyTypes::CurrencyType;
using ItemType = CurrencyTypes::ItemType;

// A counter that records what the wallet tells it.
class RecordingDisplay : public CurrencyItemDisplay {
    HOPLIN_COMPONENT(RecordingDisplay)
public:
    template <class V>
    void Fields(V& /*v*/) {}
    // The override only records and never calls the base, so a call leaves no visible text behind.
    // Each pair holds the tween duration first and the value counted to second, which is the order
    // the assertions on calls[0].first and calls[0].second rely on.
    void UpdateDisplayText(float tweenDuration, float newValue) override {
        calls.emplace_back(tweenDuration, newValue);
    }
    std::vector<std::pair<float, float>> calls;
};
HOPLIN_REGISTER_COMPONENT(RecordingDisplay);

// Fills in the currency and the value and leaves the other fields of the record, such as ItemType
// and Part, at their defaults. A test that needs those sets them on the result.
Currency Amount(CurrencyType type, float value) {
    Currency currency;
    currency.CurrencyType = type;
    currency.Value = value;
    return currency;
}

class WalletTest : public engine::test::WorldFixture {
protected:
    // The base sets up the world before any object is created in it, and the save exists before
    // the wallet, whose changes land in the save's list.
    void SetUp() override {
        WorldFixture::SetUp();
        save = engine::GameObject::Create("Save")->AddComponent<SaveGameController>();
        wallet = engine::GameObject::Create("Wallet")->AddComponent<CurrencyController>();
    }

    // Returns the live list by reference, so each call sees the current state. Entries stand in
    // the order in which their currencies were first touched, which is why tests may index them
    // with [0] and [1].
    const SaveList<Currency>& List() const { return save->SaveGameData().CurrencySaveData; }
    RecordingDisplay& MakeDisplay() {
        return *engine::GameObject::Create("Counter")->AddComponent<RecordingDisplay>();
    }
    // Appends a finished tutorial record whose other fields keep their defaults. The deferred save
    // test calls it before its change to the wallet.
    void CompleteRoom0Tutorial() {
        TutorialSaveData done;
        done.TutorialCompleted = true;
        save->SaveGameData().WorldData.TutorialDataList.push_back(done);
    }

    SaveGameController* save = nullptr;
    CurrencyController* wallet = nullptr;
};

TEST_F(WalletTest, ChangesKeepOneEntryPerCurrencyAndHaveNoFloor) {
    // This reference is kept across later calls that append other currencies, so the test also
    // depends on the list leaving existing entries where they are.
    Currency& acorns = wallet->AddPlayerCurrency(CurrencyType::AcornCurrency, 10);
    wallet->AddPlayerCurrency(CurrencyType::AcornCurrency, 5);
    EXPECT_FLOAT_EQ(acorns.Value, 15.0f);
    EXPECT_EQ(&acorns, &List().front());  // the entry lives in the save data

    // Subtracting from a currency that was never held makes its entry at zero and lowers it from
    // there: 0 - 5 = -5. The acorns likewise pass through zero, 15 - 20 = -5, without being
    // stopped.
    EXPECT_FLOAT_EQ(wallet->SubtractPlayerCurrency(CurrencyType::DiamondCurrency, 5).Value, -5.0f);
    wallet->SubtractPlayerCurrency(CurrencyType::AcornCurrency, 20);
    EXPECT_FLOAT_EQ(acorns.Value, -5.0f);
    wallet->AddPlayerCurrency(CurrencyType::AcornCurrency, -1);  // a negative amount lowers it
    EXPECT_FLOAT_EQ(acorns.Value, -6.0f);

    EXPECT_FLOAT_EQ(wallet->SetPlayerCurrency(CurrencyType::AcornCurrency, 42).Value, 42.0f);
    // A set on a missing currency creates the entry. With the acorns and the diamonds already
    // listed, this is the third one.
    EXPECT_FLOAT_EQ(wallet->SetPlayerCurrency(CurrencyType::BlueCheeseCurrency, 7).Value, 7.0f);
    ASSERT_EQ(List().size(), 3u);

    // The list forms run each entry in turn.
    wallet->AddPlayerCurrency(std::vector<Currency>{Amount(CurrencyType::AcornCurrency, 1),
                                                    Amount(CurrencyType::AcornCurrency, 2),
                                                    Amount(CurrencyType::WhiteCheeseCurrency, 3)});
    wallet->SubtractPlayerCurrency(std::vector<Currency>{Amount(CurrencyType::BlueCheeseCurrency, 2)});
    // The set to 42 replaced the negative balance, and the two acorn amounts in the one list both
    // count: 42 + 1 + 2 = 45.
    EXPECT_FLOAT_EQ(wallet->GetPlayerCurrencyFloat(CurrencyType::AcornCurrency), 45.0f);
    EXPECT_FLOAT_EQ(wallet->GetPlayerCurrencyFloat(CurrencyType::WhiteCheeseCurrency), 3.0f);
    // The list form of the subtraction takes 2 from the 7 that was set above.
    EXPECT_FLOAT_EQ(wallet->GetPlayerCurrencyFloat(CurrencyType::BlueCheeseCurrency), 5.0f);
    EXPECT_EQ(List().size(), 4u);
}

TEST_F(WalletTest, AnAddedRecordBringsOnlyItsCurrencyAndValue) {
    // The record carries an item type and a part as well. Crediting it must leave both at their
    // defaults in the saved entry, because a balance is kept per currency and not per part.
    Currency drop = Amount(CurrencyType::YellowCheeseCurrency, 4);
    drop.ItemType = ItemType::YellowCheeseParts;
    drop.Part = 3;
    wallet->AddPlayerCurrency(drop);
    ASSERT_EQ(List().size(), 1u);
    EXPECT_EQ(List()[0].ItemType, ItemType::None);
    EXPECT_EQ(List()[0].Part, 0);

    // The second credit finds the entry by its currency alone, although the record's ItemType and
    // Part differ from the stored ones. So 4 + 4 = 8 in one entry, not a second entry.
    wallet->AddPlayerCurrency(drop);
    EXPECT_FLOAT_EQ(List()[0].Value, 8.0f);
    EXPECT_EQ(List()[0].Part, 0);
}

// Banking and the wallet's changes credit through the same call: a banked currency and a
// collected one land on the same entry, and only the wallet's own credit counts its displays
// at once (banking announces later).
TEST_F(WalletTest, BankingAndTheWalletCreditTheSameEntryAndOnlyTheWalletAnnouncesAtOnce) {
    RecordingDisplay& acornCounter = MakeDisplay();
    wallet->RegisterCurrencyItemUI(CurrencyType::AcornCurrency, acornCounter);
    // Registering reads the balance and can itself reach the counter. Clearing the record here
    // makes the empty check below speak for banking alone.
    acornCounter.calls.clear();

    // The acorns come in two amounts with a diamond between them, which shows that equal
    // currencies are merged even when they are not neighbours in the list.
    Banking::CreditSavedCurrencies({Amount(CurrencyType::AcornCurrency, 4),
                                    Amount(CurrencyType::DiamondCurrency, 1),
                                    Amount(CurrencyType::AcornCurrency, 6)});
    EXPECT_TRUE(acornCounter.calls.empty()) << "banking leaves the count-up to its announcement";
    // The acorn entry is already there at zero from the registration, so it is first, and banking
    // appends only the diamonds. The two acorn amounts give 4 + 6 = 10.
    ASSERT_EQ(List().size(), 2u);
    EXPECT_FLOAT_EQ(List()[0].Value, 10.0f);
    EXPECT_EQ(List()[1].CurrencyType, CurrencyType::DiamondCurrency);

    wallet->AddPlayerCurrency(CurrencyType::AcornCurrency, 5);
    wallet->SubtractPlayerCurrency(CurrencyType::DiamondCurrency, 1);
    // The wallet adds to what was banked, 10 + 5 = 15, and the diamonds fall to 1 - 1 = 0. An
    // entry that reaches zero stays in the list, so the size is still two.
    EXPECT_EQ(List().size(), 2u);
    EXPECT_FLOAT_EQ(List()[0].Value, 15.0f);
    EXPECT_FLOAT_EQ(List()[1].Value, 0.0f);
    EXPECT_FALSE(acornCounter.calls.empty());
}

TEST(WalletBalances, CreditFindsOrAppendsTheCurrencysFirstEntry) {
    // A deque keeps references to its elements valid when something is appended at the end. A
    // vector could reallocate, and the reference to the acorns held below would then dangle.
    std::deque<Currency> list;
    WalletBalances balances(list);
    // Find only looks. It returns null for a missing currency and does not create the entry,
    // unlike Credit and Set.
    EXPECT_EQ(balances.Find(CurrencyType::AcornCurrency), nullptr);
    Currency& acorns = balances.Credit(CurrencyType::AcornCurrency, -3.0f);
    EXPECT_FLOAT_EQ(acorns.Value, -3.0f) << "a new entry starts at the amount";
    balances.Credit(CurrencyType::DiamondCurrency, 2.0f);
    balances.Credit(CurrencyType::AcornCurrency, 5.0f);
    EXPECT_EQ(&acorns, &list.front()) << "appending moves no entry";
    // The credit of 5 went to the existing entry: -3 + 5 = 2.
    EXPECT_FLOAT_EQ(acorns.Value, 2.0f);
    // Set replaces the value instead of adding to it, so the diamonds go from 2 to 9 and not to
    // 11. The next line sets a currency with no entry, which appends the third one.
    EXPECT_FLOAT_EQ(balances.Set(CurrencyType::DiamondCurrency, 9.0f).Value, 9.0f);
    EXPECT_FLOAT_EQ(balances.Set(CurrencyType::WhiteCheeseCurrency, 1.0f).Value, 1.0f);
    EXPECT_EQ(list.size(), 3u);
}

// Having no entry is different from having a zero balance: a currency that was never held fails
// even at a cost of 0. The checks must not go through the reading calls that create zero entries,
// or asking for a price would change the save.
TEST_F(WalletTest, AffordabilityNeedsAnEntryNotBelowEachCostAndCreatesNothing) {
    wallet->SetPlayerCurrency(CurrencyType::AcornCurrency, 100);
    wallet->SetPlayerCurrency(CurrencyType::DiamondCurrency, 2);
    struct Case {
        const char* name;
        std::vector<Currency> cost;
        bool affordable;
        // The expected currencies stand in the order of the cost list, and a currency that fails
        // twice is listed twice. The comparison is exact, so both order and repeats count.
        std::vector<CurrencyType> insufficient;
    };
    const Case cases[] = {
        {"empty list", {}, true, {}},
        {"equal to the balance", {Amount(CurrencyType::AcornCurrency, 100)}, true, {}},
        {"one above", {Amount(CurrencyType::AcornCurrency, 100.5f)}, false, {CurrencyType::AcornCurrency}},
        {"never held",
         {Amount(CurrencyType::OrangeCheeseCurrency, 0)},
         false,
         {CurrencyType::OrangeCheeseCurrency}},
        {"second entry fails",
         {Amount(CurrencyType::AcornCurrency, 1), Amount(CurrencyType::DiamondCurrency, 3)},
         false,
         {CurrencyType::DiamondCurrency}},
        {"same missing twice",
         {Amount(CurrencyType::BlueCheeseCurrency, 1), Amount(CurrencyType::AcornCurrency, 1),
          Amount(CurrencyType::BlueCheeseCurrency, 1)},
         false,
         {CurrencyType::BlueCheeseCurrency, CurrencyType::BlueCheeseCurrency}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(wallet->CanAfford(c.cost), c.affordable) << c.name;
        EXPECT_EQ(wallet->GetInsufficientCurrencies(c.cost), c.insufficient) << c.name;
    }
    // The overload for a single cost follows the same rules. A cost equal to the balance, 2 of 2,
    // is affordable, while a missing currency fails even at a cost of -1.
    EXPECT_TRUE(wallet->CanAfford(Amount(CurrencyType::DiamondCurrency, 2)));
    EXPECT_FALSE(wallet->CanAfford(Amount(CurrencyType::WhiteCheeseCurrency, -1)));
    // Only the two entries set at the start remain, although blue, orange and white cheese were
    // all asked about.
    EXPECT_EQ(List().size(), 2u);
}

TEST_F(WalletTest, RegisteredCountersCountToEveryChangedBalanceOnce) {
    RecordingDisplay& first = MakeDisplay();
    RecordingDisplay& second = MakeDisplay();
    RecordingDisplay& diamonds = MakeDisplay();
    wallet->RegisterCurrencyItemUI(CurrencyType::AcornCurrency, first);
    // Registering the same display for the same currency again must add nothing. Otherwise the
    // first counter would get two calls for one change below.
    wallet->RegisterCurrencyItemUI(CurrencyType::AcornCurrency, first);
    wallet->RegisterCurrencyItemUI(CurrencyType::AcornCurrency, second);
    wallet->RegisterCurrencyItemUI(CurrencyType::DiamondCurrency, diamonds);
    // Registering reads the balance, which makes the zero entries.
    EXPECT_EQ(List().size(), 2u);
    EXPECT_TRUE(wallet->IsRegistered(CurrencyType::AcornCurrency));

    // Drops the calls made during registration, so the counts from here on belong to the changes
    // alone.
    first.calls.clear();
    second.calls.clear();
    diamonds.calls.clear();
    wallet->AddPlayerCurrency(CurrencyType::AcornCurrency, 12);
    ASSERT_EQ(first.calls.size(), 1u);
    // A change tells the counter to run for half a second to the new balance. The value passed is
    // the balance itself, not the amount added.
    EXPECT_FLOAT_EQ(first.calls[0].first, 0.5f);
    EXPECT_FLOAT_EQ(first.calls[0].second, 12.0f);
    EXPECT_EQ(second.calls.size(), 1u);
    EXPECT_TRUE(diamonds.calls.empty());

    // A list of three amounts refreshes three times.
    wallet->AddPlayerCurrency(std::vector<Currency>(3, Amount(CurrencyType::AcornCurrency, 1)));
    // One call came from the credit of 12 and three from the list, which is applied entry by
    // entry. The last call carries the final balance, 12 + 3 = 15.
    EXPECT_EQ(first.calls.size(), 4u);
    EXPECT_FLOAT_EQ(first.calls.back().second, 15.0f);

    wallet->UnRegisterCurrencyItemUI(CurrencyType::AcornCurrency, first);
    wallet->UnRegisterCurrencyItemUI(CurrencyType::OrangeCheeseCurrency, first);  // no list: nothing
    // The second counter is destroyed while still registered. After a frame has passed, the
    // refresh of all counters has to cope with its entry in the wallet's list.
    engine::World::Get().Destroy(&second.gameObject());
    StepFrames(1);
    wallet->UpdateAllCurrencyItemTextUI();
    // The first counter stays at its four calls because it was unregistered. The diamonds get
    // their only call since the clearing, which shows that the refresh reaches currencies whose
    // balance did not change.
    EXPECT_EQ(first.calls.size(), 4u);
    EXPECT_EQ(diamonds.calls.size(), 1u);
}

TEST_F(WalletTest, ReadingACurrencyNeverHeldMakesItsZeroEntryAndRefreshesItsCounters) {
    RecordingDisplay& counter = MakeDisplay();
    wallet->RegisterCurrencyItemUI(CurrencyType::WhiteCheeseCurrency, counter);
    // Registration has already made the zero entry. Emptying the list behind the wallet's back
    // leaves the counter registered with no entry to read.
    save->SaveGameData().CurrencySaveData.clear();  // as if the entry had never been made
    counter.calls.clear();

    EXPECT_FLOAT_EQ(wallet->GetPlayerCurrencyFloat(CurrencyType::WhiteCheeseCurrency), 0.0f);
    ASSERT_EQ(List().size(), 1u);
    EXPECT_EQ(List()[0].CurrencyType, CurrencyType::WhiteCheeseCurrency);
    // Making the entry counts as a change for the display, so the read causes exactly one call.
    // The second read below finds the entry and causes none.
    EXPECT_EQ(counter.calls.size(), 1u);
    Currency& entry = wallet->GetPlayerCurrency(CurrencyType::WhiteCheeseCurrency);
    // GetPlayerCurrency hands out the saved entry itself, not a copy, so writing through the
    // reference would change the save.
    EXPECT_EQ(&entry, &List()[0]);
    EXPECT_EQ(counter.calls.size(), 1u);  // an existing entry is only read
}

TEST_F(WalletTest, EveryChangeArmsTheDeferredSave) {
    CompleteRoom0Tutorial();
    wallet->SubtractPlayerCurrency(CurrencyType::DiamondCurrency, 5);
    // The change does not write the file itself but leaves it to a later save, which has to happen
    // within these one and a half seconds of stepped time.
    StepSeconds(1.5f);
    const std::string text = save->GetSaveFileJSONString();
    // The save string may carry other text around the JSON object, so the test cuts from the first
    // opening brace to the last closing one. The + 1 keeps the closing brace: with braces at 3 and
    // 10 the length is 8.
    const std::size_t open = text.find('{');
    ASSERT_NE(open, std::string::npos) << "nothing was written";
    const engine::Json saved = engine::Json::parse(text.substr(open, text.rfind('}') - open + 1));
    ASSERT_EQ(saved["CurrencySaveData"].size(), 1u);
    // The currency is saved as its enum number, 2 for the diamonds, so renumbering the enum would
    // change the meaning of existing saves. A negative balance is written as it is.
    EXPECT_EQ(saved["CurrencySaveData"][0]["CurrencyType"], 2);
    EXPECT_EQ(saved["CurrencySaveData"][0]["Value"], -5.0);
}

TEST_F(WalletTest, TheFirstPositiveAmountNamesTheCurrencyOfARecord) {
    struct Case {
        CurrencyData data;
        CurrencyType expected;
    };
    CurrencyData diamondsOnly;
    diamondsOnly.DiamondCurrency = 3;
    CurrencyData cheeses;
    cheeses.YellowCheeseCurrency = 1;
    cheeses.BlueCheeseCurrency = 1;  // blue comes before yellow
    // A negative amount does not count as present, so the acorns are skipped although they come
    // first and the orange cheese is chosen.
    CurrencyData negativeAcorns;
    negativeAcorns.AcornCurrency = -1;
    negativeAcorns.OrangeCheeseCurrency = 2;
    // A record with no positive amount falls back to the acorns, so a result of AcornCurrency does
    // not prove that the record holds any.
    const Case cases[] = {
        {CurrencyData{}, CurrencyType::AcornCurrency},
        {diamondsOnly, CurrencyType::DiamondCurrency},
        {cheeses, CurrencyType::BlueCheeseCurrency},
        {negativeAcorns, CurrencyType::OrangeCheeseCurrency},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CurrencyController::GetCurrencyType(c.data), c.expected);
}

TEST_F(WalletTest, InterpolationClampsItsFraction) {
    EXPECT_EQ(CurrencyController::LerpLong(0, 100, 0.25f), 25);
    // The fraction 2.0 is cut to 1, so the result stops at the end value instead of running on to
    // 200. The -1.0 further down is raised to 0 in the same way.
    EXPECT_EQ(CurrencyController::LerpLong(0, 100, 2.0f), 100);
    EXPECT_EQ(CurrencyController::LerpLong(10, 0, 0.55f), 4);  // 4.5 cut toward zero
    // The exact value is -5.5. Cutting toward zero gives -5, where rounding down would give -6.
    EXPECT_EQ(CurrencyController::LerpLong(0, -10, 0.55f), -5);
    EXPECT_DOUBLE_EQ(CurrencyController::LerpDouble(1.0, 3.0, -1.0f), 1.0);
    EXPECT_DOUBLE_EQ(CurrencyController::LerpDouble(1.0, 3.0, 0.5f), 2.0);
}

TEST_F(WalletTest, TheWalletsOwnLabelCountsUpWithDigitGroupingAndEndsOnTheTarget) {
    auto* label = engine::GameObject::Create("Label")->AddComponent<engine::ui::Text>();
    wallet->_currencyText = label;
    // The routine runs up to its first wait as soon as it is started, which is why the label
    // already shows the zero before any frame is stepped.
    wallet->StartRoutine(wallet->CurrencyCountToTarget(12345, 0.5f));
    EXPECT_EQ(label->GetText(), "0");
    // Half of the duration has passed. Only the bounds are checked, so the test does not depend on
    // the exact course of the count.
    StepSeconds(0.25f);
    EXPECT_GT(wallet->ShownCurrencyAmount(), 0);
    EXPECT_LT(wallet->ShownCurrencyAmount(), 12345);
    // A total of 0.75 seconds has now been stepped for a count of 0.5, so it must have ended, and
    // on the exact target rather than on the last value in between.
    StepSeconds(0.5f);
    EXPECT_EQ(wallet->ShownCurrencyAmount(), 12345);
    EXPECT_EQ(label->GetText(), "12,345");
}

TEST_F(WalletTest, DisplayRowsGiveTheirLabelsByCurrency) {
    auto* label = engine::GameObject::Create("Label")->AddComponent<engine::ui::Text>();
    CurrencyController::CurrencyDisplayData row;
    row.CurrencyType = CurrencyType::DiamondCurrency;
    row._currencyTextLabelList = {label};
    // The same row is listed twice, yet the label is expected once in the result.
    wallet->_currencyDisplayDataList = {row, row};
    EXPECT_EQ(wallet->GetCurrencyTextLabels(CurrencyType::DiamondCurrency),
              std::vector<engine::ui::Text*>{label});
    EXPECT_TRUE(wallet->GetCurrencyTextLabels(CurrencyType::AcornCurrency).empty());
}

TEST_F(WalletTest, TheBankedTextListsTheBalancesInListOrder) {
    EXPECT_EQ(wallet->BankedText(), "");
    // The diamonds are credited first and therefore come first in the text. A whole value is
    // written without decimals, while 120.5 keeps its fraction.
    wallet->AddPlayerCurrency(CurrencyType::DiamondCurrency, 3);
    wallet->AddPlayerCurrency(CurrencyType::AcornCurrency, 120.5f);
    EXPECT_EQ(wallet->BankedText(), "DiamondCurrency:3,AcornCurrency:120.5");
}

// The cloud copy of the balances, through the local stand-in of the online services.
class WalletCloudTest : public platform::test::ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        save = engine::GameObject::Create("Save")->AddComponent<SaveGameController>();
        engine::GameObject::Create("Assets")->AddComponent<AssetController>();
        engine::GameObject* holder = engine::GameObject::Create("RemoteConfig");
        // The holder stays inactive while the component is added and both flags are set, so the
        // settings are in place by the time it becomes active.
        holder->SetActive(false);
        client = holder->AddComponent<RemoteConfigController>();
        client->_enableCloudSave = true;
        client->_enableLiveUpdate = true;
        holder->SetActive(true);
        wallet = engine::GameObject::Create("Wallet")->AddComponent<CurrencyController>();
    }

    // Not part of SetUp, because one test needs a change made before the services are ready. The
    // age range is set before the initialization starts, since signing in depends on it.
    void StartServices() {
        // A player of thirteen or more who allowed the use of personal data: signed in.
        save->SaveGameData().AgeRangeType = UIPrivacyTypes::AgeRangeType::OlderThanThirteen;
        const platform::Task<> ready = client->InitializeRemoteConfigAsync();
        ASSERT_TRUE(StepUntilDone(ready));
        ASSERT_TRUE(client->ServicesReady());
    }

    // Asks the balance service, not the save data, so it shows what was really sent. Balances
    // there are whole numbers, while the wallet counts in floats.
    std::int64_t CloudBalance(const std::string& key) {
        const platform::Task<std::int64_t> balance = services().balances().GetBalance(key);
        EXPECT_TRUE(StepUntilDone(balance));
        return balance.Value();
    }

    // Counts the writes since the test began, so successive checks within a test see a running
    // total.
    int BalanceWrites() { return static_cast<int>(services().balances().Calls().Count("SetBalance")); }

    SaveGameController* save = nullptr;
    RemoteConfigController* client = nullptr;
    CurrencyController* wallet = nullptr;
};

TEST_F(WalletCloudTest, ChangesGatherIntoOneBatchOfTheChangedBalancesTwoSecondsAfterTheLatest) {
    StartServices();
    wallet->AddPlayerCurrency(std::vector<Currency>{Amount(CurrencyType::AcornCurrency, 1.5f),
                                                    Amount(CurrencyType::AcornCurrency, 1),
                                                    Amount(CurrencyType::DiamondCurrency, 4)});
    // Three credits leave one pending item, because the pending saves are a set of kinds and not a
    // queue of changes.
    EXPECT_EQ(client->PendingSaves(), std::set{RemoteConfigController::CloudSaveType::Currency});
    StepSeconds(1.0f);
    wallet->SubtractPlayerCurrency(CurrencyType::DiamondCurrency, 1);  // pushes the batch back
    // Now 2.5 seconds after the first change but only 1.5 after the latest. Without the push-back
    // the batch would have gone out at 2.0, and the next check would find writes.
    StepSeconds(1.5f);
    EXPECT_EQ(BalanceWrites(), 0);
    StepSeconds(1.0f);
    EXPECT_TRUE(client->PendingSaves().empty());
    EXPECT_EQ(CloudBalance("ACORN"), 2);  // 2.5 rounds to the even neighbour
    EXPECT_EQ(CloudBalance("DIAMOND"), 3);
    // One write for each changed currency, not one for each of the four changes. The diamonds were
    // sent with their final balance, 4 - 1 = 3.
    EXPECT_EQ(BalanceWrites(), 2);

    // Only a changed balance is sent again; a set asks for no cloud save at all.
    wallet->AddPlayerCurrency(CurrencyType::AcornCurrency, 10);
    StepSeconds(2.5f);
    // The diamonds have not changed since the last batch, so only the acorns add to the two
    // earlier writes.
    EXPECT_EQ(BalanceWrites(), 3);
    // The save keeps the unrounded 2.5, so the new balance is 12.5, which again goes to the even
    // neighbour. Adding to the rounded cloud value would give 12 as well, but the sum starts from
    // the save.
    EXPECT_EQ(CloudBalance("ACORN"), 12);
    wallet->SetPlayerCurrency(CurrencyType::AcornCurrency, 500);
    // Reading the orange cheese creates its zero entry in the save, and that too must not queue a
    // cloud save.
    wallet->GetPlayerCurrencyFloat(CurrencyType::OrangeCheeseCurrency);
    EXPECT_TRUE(client->PendingSaves().empty());
}

TEST_F(WalletCloudTest, NothingIsQueuedBeforeTheServicesAreReadyOrWithCloudSaveOff) {
    wallet->AddPlayerCurrency(CurrencyType::AcornCurrency, 5);
    EXPECT_TRUE(client->PendingSaves().empty());
    StartServices();
    // The services are ready by now, so the switch alone is what keeps the next change from being
    // queued.
    client->_enableCloudSave = false;
    wallet->AddPlayerCurrency(CurrencyType::AcornCurrency, 5);
    EXPECT_TRUE(client->PendingSaves().empty());
    // Longer than the two-second delay, so a batch queued by either change would have been written
    // by now.
    StepSeconds(2.5f);
    EXPECT_EQ(BalanceWrites(), 0);
}

}  // namespace
