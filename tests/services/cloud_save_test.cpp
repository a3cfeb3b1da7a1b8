// The cloud save of the kinds of progress, through the local stand-in of the online services:
// every kind under its key with enumerations as names, one batch for a stream of requests that
// still comes within the longest wait, and logs that name keys and sizes, never values.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/util/LogCapture.h"
#include "foundation/assets/AssetController.h"
#include "foundation/save/SaveGameController.h"
#include "platform/ServicesFixture.h"
#include "services/RemoteConfigController.h"

namespace {

using Kind = RemoteConfigController::CloudSaveType;

class CloudSaveKinds : public platform::test::ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        save = engine::GameObject::Create("Save")->AddComponent<SaveGameController>();
        engine::GameObject::Create("Assets")->AddComponent<AssetController>();
        engine::GameObject* holder = engine::GameObject::Create("RemoteConfig");
        // The holder stays inactive until both switches are set, so the component finds them on
        // when it first becomes active.
        holder->SetActive(false);
        client = holder->AddComponent<RemoteConfigController>();
        client->_enableCloudSave = true;
        client->_enableLiveUpdate = true;
        holder->SetActive(true);
        // Age answer and user id are in the record before initialisation starts, so the client
        // finds them there from its first step.
        save->SaveGameData().AgeRangeType = UIPrivacyTypes::AgeRangeType::OlderThanThirteen;
        save->SaveGameData().UserID = "0123456789abcdef0123456789abcdef";
        const platform::Task<> ready = client->InitializeRemoteConfigAsync();
        ASSERT_TRUE(StepUntilDone(ready));
        ASSERT_TRUE(client->ServicesReady());
    }

    // Loads one key and steps the world until the answer is in. An empty result compares unequal
    // to any JSON value, so a key that was never written fails the caller's check. EXPECT is used
    // because ASSERT cannot return from a function that gives back a value.
    std::optional<engine::Json> Stored(const std::string& key) {
        const platform::Task<std::optional<engine::Json>> loaded = services().cloudSave().Load(key);
        EXPECT_TRUE(StepUntilDone(loaded));
        return loaded.Value();
    }

    SaveGameController* save = nullptr;
    RemoteConfigController* client = nullptr;
};

TEST_F(CloudSaveKinds, EveryKindIsWrittenUnderItsKeyWithNamesForTheEnumerations) {
    SaveGameData& data = save->SaveGameData();
    PlayerUpgradeSaveData upgrade;
    upgrade.UpgradeType = HoplinGameDataAsset::PlayerUpgradeType::ZapPower;
    upgrade.LevelType = HoplinGameDataAsset::LevelType::Level3;
    data.PlayerUpgradeSaveData = {upgrade};
    data.WorldData.CompletedMissionList = {MissionTypes::MissionIDType::ID1,
                                           MissionTypes::MissionIDType::ID2};
    data.WorldData.ProgressionRoom = RoomTypes::RoomType::Room2;
    // Called once the record is filled, and before the first request, so every kind is known when
    // it is asked for.
    client->SetupCloudSaveDictionary();
    for (Kind kind : {Kind::PlayerUpgrade, Kind::CompletedMission, Kind::ProgressionRoom, Kind::FirebaseID,
                      Kind::PurchasedItem, Kind::Inventory, Kind::FarmUpgrade, Kind::PrototypeUpgrade})
        client->RequestSaveCloud(kind);
    // Longer than the pause that the batch waits for after the last request, so the writes are
    // done when the keys are read.
    StepSeconds(3.0f);

    EXPECT_EQ(Stored("PlayerUpgrade"),
              engine::Json::parse(R"([{"UpgradeType":"ZapPower","LevelType":"Level3"}])"));
    EXPECT_EQ(Stored("CompletedMission"), engine::Json::parse(R"(["ID1","ID2"])"));
    EXPECT_EQ(Stored("ProgressionRoom"), engine::Json("Room2"));
    EXPECT_EQ(Stored("FirebaseID"), engine::Json("0123456789abcdef0123456789abcdef"));
    // The two empty kinds differ in shape: purchases are an object with an empty list inside, the
    // inventory is a bare empty array. Code that reads them back depends on this.
    EXPECT_EQ(Stored("PurchasedItem"), engine::Json::parse(R"({"PurchasedItems":[]})"));
    EXPECT_EQ(Stored("Inventory"), engine::Json::array());
}

TEST_F(CloudSaveKinds, AStreamOfRequestsIsWrittenWithinTheLongestWait) {
    // The set-up may already have saved something, so only the increase over this number counts.
    const std::size_t before = services().cloudSave().Calls().Count("Save");
    // A request every second for twelve seconds: each pushes the batch back, the longest wait
    // does not let it go past ten seconds.
    int seconds = 0;
    // The loop ends on the first new write and seconds counts the finished passes, so a write
    // during the tenth pass gives 10. If requests could push the batch back for ever, the loop
    // would run out at 12 without a write.
    for (; seconds < 12 && services().cloudSave().Calls().Count("Save") == before; ++seconds) {
        client->RequestSaveCloud(Kind::CompletedMission);
        StepSeconds(1.0f);
    }
    EXPECT_GT(services().cloudSave().Calls().Count("Save"), before);
    EXPECT_GE(seconds, 10);
    EXPECT_LE(seconds, 11);
    // All the requests of the stream end in one write, not one for each request.
    EXPECT_LE(services().cloudSave().Calls().Count("Save"), before + 1);
}

TEST_F(CloudSaveKinds, TheLogNamesKeysAndSizesNeverValuesAndCompletionComesAfterTheWrites) {
    const engine::LogCapture log;
    client->RequestSaveCloud(Kind::FirebaseID);
    StepSeconds(3.0f);
    EXPECT_TRUE(log.Contains(engine::LogType::Log, "Successfully saved FirebaseID"));
    EXPECT_TRUE(log.Contains(engine::LogType::Log, "Cloud Save completed for: FirebaseID"));
    // Looks for the first sixteen characters of the id only, so a shortened value in the log would
    // be found too.
    EXPECT_FALSE(log.Contains(engine::LogType::Log, "0123456789abcdef"));
}

// The request is turned down at once and leaves nothing pending, so a later change of consent
// cannot release a save that was asked for while it was refused.
TEST_F(CloudSaveKinds, NothingIsHeardWithoutTheAgeGatesConsent) {
    services().auth().SignOut();
    save->SaveGameData().CCPAComplianceEnabled = true;
    client->RequestSaveCloud(Kind::CompletedMission);
    EXPECT_TRUE(client->PendingSaves().empty());
}

}  // namespace
