// Writing the save file as the save controller does (the record converted to JSON, two texts,
// the digest and the atomic replace of the file) against the plain way of saving the same record:
// convert it, dump it once and write the file in place, also every iteration. The ratio counter
// x_plain_save is the full write's thread CPU time over the plain one's, for a save of the size
// a player reaches late in the game.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/support/Baseline.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/reflect/JsonText.h"
#include "engine/reflect/Reflect.h"
#include "engine/util/DataFolder.h"
#include "engine/util/Files.h"
#include "engine/util/TemporaryFolder.h"
#include "foundation/save/SaveGameController.h"

namespace {

using CurrencyType = CurrencyTypes::CurrencyType;

Currency Amount(int i) {
    Currency currency;
    currency.CurrencyType = static_cast<CurrencyType>(i % 6);
    currency.ItemType = CurrencyTypes::ItemType::MetalParts;
    currency.Value = 12.5f * static_cast<float>(i + 1);
    currency.Part = i % 5 + 1;
    return currency;
}

// Nine rooms, 100 savable objects, every enemy pack, and 200 currency and analytics entries.
void FillLateGame(SaveGameData& data) {
    WorldData& world = data.WorldData;
    for (int room = 0; room < 9; ++room) {
        const auto type = static_cast<RoomTypes::RoomType>(room);
        TutorialSaveData tutorial;
        tutorial.RoomType = type;
        tutorial.TutorialCompleted = true;
        world.TutorialDataList.push_back(tutorial);
        RoomSaveData& record = world.GetRoomData(type);
        record.RoomUnlocked = true;
        record.PullObjectList.resize(3);
        RoomAnalyticsData& analytics = data.GetRoomAnalyticsData(type);
        analytics.StartSnapShot.PlayerUpgrade.resize(10);
        analytics.WatchedAdData.resize(2);
        for (int i = 0; i < 12; ++i) {
            analytics.CollectedCurrency.push_back(Amount(i));
        }
    }
    for (int i = 0; i < 100; ++i) {
        SavableGameObjectData& object =
            world.GetGameObjectData("Room" + std::to_string(i % 9) + "/Object" + std::to_string(i));
        object.RepairProgress = 0.25f * static_cast<float>(i % 4);
        object.SavedPosition = {static_cast<float>(i) * 1.5f, -static_cast<float>(i)};
    }
    for (int pack = 0; pack < 86; ++pack) {
        EnemyPackSaveData& record = world.EnemyPackSaveDataList.emplace_back();
        record.PackId = static_cast<HoplinGameDataAsset::EnemyPackDataIDType>(pack);
        record.CurrentNumberOfEnemies = pack % 6;
        record.LastUpdateTime = 1'700'000'000 + pack;
        record.NextSpawnTime = 1'700'000'030 + pack;
    }
    for (int i = 0; i < 92; ++i) {
        data.CurrencySaveData.push_back(Amount(i));
    }
    for (int i = 0; i < 10; ++i) {
        data.UpgradePlayerUpgrade(static_cast<HoplinGameDataAsset::PlayerUpgradeType>(i));
    }
    data.UserID = "0123456789abcdef0123456789abcdef";
}

class SaveWriteFixture : public benchmark::Fixture {
public:
    void SetUp(benchmark::State& /*state*/) override {
        folder_ = std::make_unique<engine::TemporaryFolder>("hoplin-bench-save");
        engine::DataFolder::SetPath(folder_->Path());
        world_ = std::make_unique<engine::World>();
        controller_ = engine::GameObject::Create("SaveGame")->AddComponent<SaveGameController>();
        FillLateGame(controller_->SaveGameData());
    }

    void TearDown(benchmark::State& /*state*/) override {
        world_.reset();
        engine::DataFolder::SetPath({});
        folder_.reset();
    }

protected:
    std::unique_ptr<engine::TemporaryFolder> folder_;
    std::unique_ptr<engine::World> world_;
    SaveGameController* controller_ = nullptr;
};

// The baseline runs first so that the full write can report its ratio to it.
BENCHMARK_F(SaveWriteFixture, PlainConvertDumpAndWrite)(benchmark::State& state) {
    const std::string path = SaveGameController::SaveFilePath();
    const bench::LoopCpuTimer timer(state);
    for (auto _ : state) {
        const engine::Json document = engine::ToJson(controller_->SaveGameData());
        benchmark::DoNotOptimize(engine::WriteTextFile(path, engine::DumpPrettyJson(document)));
    }
    bench::RecordBaseline("plain_save", timer.Stop());
}

BENCHMARK_F(SaveWriteFixture, WriteGameToFile)(benchmark::State& state) {
    const bench::LoopCpuTimer timer(state);
    for (auto _ : state) {
        benchmark::DoNotOptimize(controller_->WriteGameToFile());
    }
    bench::ReportRatio(state, "plain_save", timer.Stop());
    state.counters["bytes"] = static_cast<double>(controller_->GetSaveFileJSONString().size());
}

}  // namespace
