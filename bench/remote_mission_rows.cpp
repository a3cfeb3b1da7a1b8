// Merging a remote mission text as the start-up does (rows read, each row's next mission found,
// the rows staged) against reading the same text into its rows alone, for a table at the row
// cap whose rows do not chain: the case that once made the next-mission search cubic. The ratio
// counter x_read_rows is the staging's thread CPU time over the reading's; it stays a small
// constant while the next-mission search is n log n.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/support/Baseline.h"
#include "economy/Missions/MissionAsset.h"
#include "foundation/converters/RemoteJsonRows.h"
#include "foundation/converters/RemoteTableLimits.h"

namespace {

// Each Order lies farther from the next than the table has rows, so no row finds a next one.
std::string UnchainedRows() {
    const auto count = static_cast<int>(kMaxRemoteTableRows);
    std::string text = "[";
    for (int index = 0; index < count; ++index) {
        text += std::string(index ? "," : "") + "{\"Order\": " + std::to_string((index + 1) * (count + 1)) +
                ", \"ID\": " + std::to_string(1000 + index) +
                ", \"Room\": 1, \"ConditionType\": \"KillEnemies\", \"Count\": 1, \"Reward\": "
                "\"AcornCurrency\"," +
                " \"RewardValue\": 1}";
    }
    return text + "]";
}

const std::string& Text() {
    static const std::string text = UnchainedRows();
    return text;
}

void BM_ReadMissionRows(benchmark::State& state) {
    const bench::LoopCpuTimer timer(state);
    for (auto _ : state) {
        auto rows = ReadRemoteJsonRows<MissionDataConverter>("MissionDataJSONString", Text());
        benchmark::DoNotOptimize(rows);
    }
    bench::RecordBaseline("read_rows", timer.Stop());
}
BENCHMARK(BM_ReadMissionRows)->Unit(benchmark::kMillisecond);

void BM_StageMissionRows(benchmark::State& state) {
    const MissionAsset table;
    const bench::LoopCpuTimer timer(state);
    for (auto _ : state) {
        auto staged = table.StageUpdate(Text());
        benchmark::DoNotOptimize(staged);
    }
    bench::ReportRatio(state, "read_rows", timer.Stop());
}
BENCHMARK(BM_StageMissionRows)->Unit(benchmark::kMillisecond);

}  // namespace
