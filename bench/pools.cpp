// A frame's worth of pooled objects taken and given back: 1,000 beams out and in again, as a
// busy room churns through labels and beams. The goal is no heap allocation once warm.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/support/AllocationCounter.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/World.h"
#include "foundation/containers/ListPool.h"
#include "foundation/pools/PoolController.h"
#include "foundation/pools/PooledBases.h"

class BenchBeam : public PooledObject {
    HOPLIN_COMPONENT(BenchBeam)
public:
    template <class V>
    void Fields(V& /*v*/) {}
    void Setup(WorldTypes::ObjectType /*kind*/) override { ++uses; }
    void ReturnToPool() override {}
    int uses = 0;
};
HOPLIN_REGISTER_COMPONENT(BenchBeam);

namespace {

constexpr int kCopies = 1000;
constexpr auto kKind = WorldTypes::ObjectType::ZapperBeam;

PoolController& BuildPool() {
    engine::PrefabLibrary::Register(
        "BenchBeam", engine::Json::parse(R"({"name": "Beam", "components": [{"type": "BenchBeam"}]})"));
    auto tables = std::make_shared<PoolCollection>();
    PooledObjectData row;
    row.ObjectPrefab.name = "BenchBeam";
    row.Type = kKind;
    row.Amount = kCopies;
    tables->PooledObjectDictionary.insert_or_assign(kKind, row);
    PoolCollection::Provide(tables);
    return *engine::GameObject::Create("Pools")->AddComponent<PoolController>();
}

void TakeAndReturnAll(PoolController& pools, std::vector<engine::GameObject*>& taken, bool activate) {
    taken.clear();
    for (int i = 0; i < kCopies; ++i) {
        engine::GameObject* copy = pools.GetPooledObject(kKind);
        if (activate) {
            copy->SetActive(true);
        }
        taken.push_back(copy);
    }
    for (engine::GameObject* copy : taken) {
        pools.ReturnPooledObject(kKind, *copy);
    }
}

// state.range(0): whether the taker activates each copy, as spawned things are; activation is
// the engine's own bookkeeping, measured apart from the pool's.
void BM_TakeAndReturnThousandPooledObjects(benchmark::State& state) {
    const bool activate = state.range(0) != 0;
    engine::World world;
    PoolController& pools = BuildPool();
    std::vector<engine::GameObject*> taken;
    taken.reserve(kCopies);
    TakeAndReturnAll(pools, taken, activate);  // warm: containers and the scene root reach their size
    const long long before = bench::AllocationCount();
    for (auto _ : state) {
        TakeAndReturnAll(pools, taken, activate);
    }
    state.counters["allocations_per_frame"] = benchmark::Counter(
        static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(state.iterations()));
    state.SetItemsProcessed(state.iterations() * kCopies);
    PoolCollection::Forget();
}
BENCHMARK(BM_TakeAndReturnThousandPooledObjects)
    ->ArgName("activate")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond);

// The temporary lists of the per-frame scans.
void BM_ListPoolGetAndRelease(benchmark::State& state) {
    using Hits = ListPool<engine::GameObject*>;
    Hits::Release(Hits::Get());
    const long long before = bench::AllocationCount();
    for (auto _ : state) {
        Hits::Handle hits = Hits::Get();
        hits->push_back(nullptr);
        benchmark::DoNotOptimize(hits->data());
        Hits::Release(std::move(hits));
    }
    state.counters["allocations_per_call"] = benchmark::Counter(
        static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_ListPoolGetAndRelease);

}  // namespace
