/*
 * Builds the pools from the pool tables and serves takes and returns on them. Default, entity and
 * object rows share the PoolCopies steps, where a copy's parent tells whether it is idle; effect
 * rows use their own functions here, where the root particle system tells it. Entity and object
 * takes also run the copy's Setup and tell the world registry, and their returns tell the registry
 * again. Rows must be built before anything is taken, since a row without its container can
 * neither find nor make a copy. A missing row or a failed copy comes back as null, or as index -1
 * for effects, so the public methods test for it before they touch a copy.
 */
#include "foundation/pools/PoolController.h"

#include <exception>
#include <string>
#include <vector>

#include "devtools/logging/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/render/ParticleSystem.h"
#include "foundation/pools/PoolCopies.h"
#include "foundation/pools/PoolWorldRegistry.h"
#include "foundation/pools/PooledBases.h"

HOPLIN_REGISTER_COMPONENT(PoolController);

namespace {

using namespace PoolCopies;

// Finds the live row in the controller's own table, so what the caller changes through the pointer
// stays in the pool. Each lookup of a kind without a row logs again, and callers only have to test
// for null.
template <class Row, class Kind>
Row* RowOf(OrderedDictionary<Kind, Row>& table, Kind kind) {
    Row* row = table.Find(kind);
    if (row == nullptr) {
        Debug::LogError("No pool for " + KindName(kind) + "; add a row to the pool tables");
    }
    return row;
}

engine::GameObject* MakeContainer(engine::Transform& parent, const std::string& name) {
    engine::GameObject* container = engine::GameObject::Create(name, &parent);
    container->transform().SetAsLastSibling();
    return container;
}

// Gives the row its container first, because MakeCopy refuses to work without one, then fills it.
// Clearing the list restarts the numbering: with Amount 3 the copies end in (0), (1) and (2). An
// Amount of zero or less leaves an empty pool, which can still grow on a take if its row allows
// it.
template <class Row>
void BuildCopyPool(engine::Transform& parent, Row& row) {
    row.ContainerTransform = MakeContainer(parent, KindName(row.Type) + " Container");
    row.PooledGameObjectList.clear();
    if (!engine::PrefabLibrary::Exists(TemplateOf(row).name)) {
        return;  // listed once at start by WarnOfRowsWithoutTemplate
    }
    // A template that cannot be copied once will not be copied the next time either.
    int made = 0;
    while (made < row.Amount && MakeCopy(row) != nullptr) {
        ++made;
    }
}

// Looks for the pooled base class, so whichever derived component the template carries receives
// the Setup call. A copy without one is logged but still registered and handed out by
// TakeRegistered.
template <class Base, class Kind>
void SetupCopy(engine::GameObject& copy, Kind kind) {
    if (Base* pooled = copy.GetComponent<Base>()) {
        pooled->Setup(kind);
        return;
    }
    Debug::LogError(copy.Name() + " has no pooled component to set up");
}

// The overload is picked by the type of the row's kind, which lets TakeRegistered serve entities
// and objects with one body.
void Register(WorldTypes::EntityType kind, engine::GameObject& copy) {
    if (PoolWorldRegistry* registry = PoolWorldRegistry::Installed()) {
        registry->AddEntityToWorld(kind, copy);
    } else {
        // With no registry installed the copy must still leave the container. FirstIdle takes
        // whatever child comes first, so a copy left there would be handed out again on the next
        // take.
        copy.transform().SetParent(nullptr, true);
    }
}

void Register(WorldTypes::ObjectType kind, engine::GameObject& copy) {
    if (PoolWorldRegistry* registry = PoolWorldRegistry::Installed()) {
        registry->AddObjectToWorld(kind, copy);
    } else {
        copy.transform().SetParent(nullptr, true);
    }
}

// Needs no fallback without a registry, unlike Register: PutBack has already moved the copy under
// its container.
void Unregister(WorldTypes::EntityType kind, engine::GameObject& copy) {
    if (PoolWorldRegistry* registry = PoolWorldRegistry::Installed()) {
        registry->RemoveEntityFromWorld(kind, copy);
    }
}

void Unregister(WorldTypes::ObjectType kind, engine::GameObject& copy) {
    if (PoolWorldRegistry* registry = PoolWorldRegistry::Installed()) {
        registry->RemoveObjectFromWorld(kind, copy);
    }
}

// Entities and objects: Setup on the chosen copy, then the world's registry.
template <class Base, class Row>
engine::GameObject* TakeRegistered(Row& row) {
    engine::GameObject* copy = FirstIdle(row);
    const bool grew = copy == nullptr;
    if (grew) {
        // Growth is asked before copying, so a pool that may not grow never instantiates here.
        // With Amount 2, no CanGrow flag and both copies out, a third take returns null; with the
        // flag it makes the copy numbered (2).
        if (!MayGrow(row) || (copy = MakeCopy(row)) == nullptr) {
            return nullptr;
        }
    }
    // A reused copy and a grown one reach this point in the same state, inactive and under the
    // container, so Setup can rely on that in both cases. Registering comes after it because that
    // step moves the copy out.
    SetupCopy<Base>(*copy, row.Type);
    Register(row.Type, *copy);
    if (grew) {
        Debug::Log("Can Grow Being Triggered --- " + TextForm(*copy));
        Debug::Log(
            "Performance Standard: Make sure your using the pool correctly and or pooled amount is too low "
            "for " +
            KindName(row.Type));
    }
    return copy;
}

// The copy is stopped, re-parented and deactivated before the registry hears of it, so
// RemoveEntityFromWorld and RemoveObjectFromWorld are given a copy that is already back in its
// pool.
template <class Row>
void GiveBackRegistered(Row& row, engine::GameObject& copy) {
    PutBack(row, copy);
    Unregister(row.Type, copy);
}

// Shared by the three kinds of copy pool; giveBack supplies the one step that differs, with or
// without the registry. The skip test reads the flag bit: ConfigurationFlags 3 holds bit 1 and is
// skipped, 2 is not. Default rows have no flags and are never skipped. giveBack must not add
// copies to the row, since its list is being walked.
template <class Kind, class Row, class GiveBack>
void ReturnAllRows(OrderedDictionary<Kind, Row>& table, GiveBack giveBack) {
    for (auto& entry : table) {
        Row& row = entry.second;
        if (!SkippedByReturnAll(row)) {
            ForEachActiveCopy(row, [&](engine::GameObject& copy) { giveBack(row, copy); });
        }
    }
}

// Every particle system of an effect copy, its children's included.
std::vector<engine::ParticleSystem*> SystemsOf(engine::GameObject& copy) {
    std::vector<engine::ParticleSystem*> systems;
    copy.GetComponentsInChildren(systems, true);
    return systems;
}

void PlayAll(engine::GameObject& copy) {
    for (engine::ParticleSystem* system : SystemsOf(copy)) {
        system->Play();
    }
}

void StopAndClearAll(engine::GameObject& copy) {
    for (engine::ParticleSystem* system : SystemsOf(copy)) {
        system->StopAndClear();
    }
}

// Makes one effect copy and returns its index in the row's two lists, or -1 when none was made.
int MakeEffectCopy(PooledEffectData& row) {
    engine::GameObject* container = row.ContainerTransform.Get();
    // A row without its prefab yet was named once when the pools were built; each use of it
    // plays nothing without a further word.
    if (container == nullptr || !engine::PrefabLibrary::Exists(row.EffectPrefab.name)) {
        return -1;
    }
    engine::GameObject* copy = engine::Instantiate(row.EffectPrefab, nullptr);
    if (copy == nullptr) {
        Debug::LogError("Effect pool " + KindName(row.Type) + " cannot copy its template '" +
                        row.EffectPrefab.name + "'");
        return -1;
    }
    // Read before the lists grow, so it is both the number in the name and the index of the new
    // entry: the first copy is (0) and returns 0.
    const std::size_t number = row.ParticleTransformList.size();
    copy->SetName("Pool Particle System " + KindName(row.Type) + " (" + std::to_string(number) + ")");
    copy->transform().SetParent(&container->transform(), true);
    // Has to happen before the copy is activated below. Effect copies stay active in the pool, so
    // a system that still played on awake could start at the moment of activation.
    for (engine::ParticleSystem* system : SystemsOf(*copy)) {
        system->SetPlayOnAwake(false);
        system->StopAndClear();
    }
    copy->SetActive(true);
    engine::ParticleSystem* root = copy->GetComponent<engine::ParticleSystem>();
    if (root == nullptr) {
        Debug::LogError(copy->Name() + " has no particle system");
    }
    // Both lists grow together even when the root has no particle system and the entry is null.
    // Skipping one of them would shift every later index, and a take would then move one copy
    // while reporting the system of another.
    row.ParticleSystemList.emplace_back(root);
    row.ParticleTransformList.emplace_back(copy);
    return static_cast<int>(number);
}

void BuildEffectPool(engine::Transform& parent, PooledEffectData& row) {
    row.ContainerTransform = MakeContainer(parent, KindName(row.Type) + " Particle Container");
    row.ParticleSystemList.clear();
    row.ParticleTransformList.clear();
    if (!engine::PrefabLibrary::Exists(row.EffectPrefab.name)) {
        return;  // listed once at start by WarnOfRowsWithoutTemplate
    }
    int made = 0;
    // Index 0 is a success, so the test is for -1 and not for zero. As in BuildCopyPool, the first
    // failure ends the loop and prevents one error per wanted copy.
    while (made < row.Amount && MakeEffectCopy(row) >= 0) {
        ++made;
    }
}

// Appends to a list that the caller passes through all four tables, so the separator depends on
// what earlier tables added. Two rows read as "KindA (PrefabA), KindB (PrefabB)".
template <class Table, class TemplateName>
void AddRowsWithoutTemplate(const Table& table, TemplateName templateName, std::string& list) {
    for (const auto& [kind, row] : table) {
        const std::string& name = templateName(row);
        if (!engine::PrefabLibrary::Exists(name)) {
            list += (list.empty() ? "" : ", ") + KindName(kind) + " (" + name + ")";
        }
    }
}

// Later parts of the game bring the prefabs of their pooled things; until then their rows stay
// empty pools, named once here rather than in an error per copy that buries real content errors.
void WarnOfRowsWithoutTemplate(const PoolCollection& tables) {
    std::string list;
    const auto copyTemplate = [](const auto& row) -> const std::string& { return TemplateOf(row).name; };
    AddRowsWithoutTemplate(tables.PooledDefaultDictionary, copyTemplate, list);
    AddRowsWithoutTemplate(tables.PooledEntityDictionary, copyTemplate, list);
    AddRowsWithoutTemplate(tables.PooledObjectDictionary, copyTemplate, list);
    // Effect rows call their template EffectPrefab, so TemplateOf does not fit them and they bring
    // their own accessor.
    AddRowsWithoutTemplate(
        tables.PooledEffectDictionary,
        [](const PooledEffectData& row) -> const std::string& { return row.EffectPrefab.name; }, list);
    if (!list.empty()) {
        Debug::LogWarning("Pools left empty until their prefab exists: " + list);
    }
}

}  // namespace

void PoolController::Awake() {
    // An instance that does not get the claim builds nothing, so a duplicate controller makes no
    // second set of copies.
    if (!ClaimInstance()) {
        return;
    }
    // A failure to load or build is logged here instead of leaving Awake. If the tables could not
    // be loaded, the dictionaries stay empty, and every later take logs its missing row and
    // returns null.
    try {
        BuildPools(PoolCollection::Instance());
    } catch (const std::exception& error) {
        Debug::LogError(std::string("No pools were built: ") + error.what());
    }
}

void PoolController::BuildPools(const PoolCollection& tables) {
    WarnOfRowsWithoutTemplate(tables);
    // The rows are copied out of the shared asset, which is const here. Containers and copy lists
    // are then filled in the controller's rows, so the loops below must bind each row by
    // reference.
    _poolDefaultDictionary = tables.PooledDefaultDictionary;
    _poolEntityDictionary = tables.PooledEntityDictionary;
    _poolObjectDictionary = tables.PooledObjectDictionary;
    _poolParticleDictionary = tables.PooledEffectDictionary;
    engine::Transform& self = transform();
    for (auto& [kind, row] : _poolDefaultDictionary) {
        BuildCopyPool(self, row);
    }
    for (auto& [kind, row] : _poolEntityDictionary) {
        BuildCopyPool(self, row);
    }
    for (auto& [kind, row] : _poolObjectDictionary) {
        BuildCopyPool(self, row);
    }
    for (auto& [kind, row] : _poolParticleDictionary) {
        BuildEffectPool(self, row);
    }
}

engine::GameObject* PoolController::GetPooledDefault(DefaultType kind) {
    PooledDefaultData* row = RowOf(_poolDefaultDictionary, kind);
    if (row == nullptr) {
        return nullptr;
    }
    // Nothing here moves the copy out of the container, sets it up or activates it. The taker has
    // to re-parent it; until then the next take of this kind returns the same copy.
    if (engine::GameObject* idle = FirstIdle(*row)) {
        return idle;
    }
    if (!row->CanGrow) {
        return nullptr;
    }
    engine::GameObject* copy = MakeCopy(*row);
    if (copy != nullptr) {
        Debug::Log("Can Grow Being Triggered --- " + TextForm(*copy));
    }
    return copy;
}

engine::GameObject* PoolController::GetPooledEntity(EntityType kind) {
    PooledEntityData* row = RowOf(_poolEntityDictionary, kind);
    return row != nullptr ? TakeRegistered<PooledEntity>(*row) : nullptr;
}

engine::GameObject* PoolController::GetPooledObject(ObjectType kind) {
    PooledObjectData* row = RowOf(_poolObjectDictionary, kind);
    return row != nullptr ? TakeRegistered<PooledObject>(*row) : nullptr;
}

void PoolController::ReturnPooledDefault(DefaultType kind, engine::GameObject& copy) {
    if (PooledDefaultData* row = RowOf(_poolDefaultDictionary, kind)) {
        PutBack(*row, copy);
    }
}

void PoolController::ReturnPooledEntity(EntityType kind, engine::GameObject& copy) {
    if (PooledEntityData* row = RowOf(_poolEntityDictionary, kind)) {
        GiveBackRegistered(*row, copy);
    }
}

void PoolController::ReturnPooledObject(ObjectType kind, engine::GameObject& copy) {
    if (PooledObjectData* row = RowOf(_poolObjectDictionary, kind)) {
        GiveBackRegistered(*row, copy);
    }
}

void PoolController::ReturnAllPooledDefaults(DefaultType kind) {
    if (PooledDefaultData* row = RowOf(_poolDefaultDictionary, kind)) {
        // PutBack changes the copy's parent and active state but not the row's copy list, so the
        // walk over that list stays valid.
        ForEachActiveCopy(*row, [&](engine::GameObject& copy) { PutBack(*row, copy); });
    }
}

void PoolController::ReturnAllDefaultPooledObjects() {
    ReturnAllRows(_poolDefaultDictionary,
                  [](PooledDefaultData& row, engine::GameObject& copy) { PutBack(row, copy); });
}

void PoolController::ReturnAllPooledEntities(EntityType kind) {
    // Naming a kind returns its copies even when the row carries ExcludeFromReturnAllObjects; only
    // the overload without a kind looks at that flag.
    if (PooledEntityData* row = RowOf(_poolEntityDictionary, kind)) {
        ForEachActiveCopy(*row, [&](engine::GameObject& copy) { GiveBackRegistered(*row, copy); });
    }
}

void PoolController::ReturnAllPooledEntities() {
    ReturnAllRows(_poolEntityDictionary,
                  [](PooledEntityData& row, engine::GameObject& copy) { GiveBackRegistered(row, copy); });
}

void PoolController::ReturnAllPooledObjects(ObjectType kind) {
    if (PooledObjectData* row = RowOf(_poolObjectDictionary, kind)) {
        ForEachActiveCopy(*row, [&](engine::GameObject& copy) { GiveBackRegistered(*row, copy); });
    }
}

void PoolController::ReturnAllPooledObjects() {
    ReturnAllRows(_poolObjectDictionary,
                  [](PooledObjectData& row, engine::GameObject& copy) { GiveBackRegistered(row, copy); });
}

// --- effects ---------------------------------------------------------------------------------

PooledEffectData* PoolController::EffectRow(EffectType kind) {
    return RowOf(_poolParticleDictionary, kind);
}

// Picks the lowest index whose root system is not playing and whose copy still exists, wherever
// that copy is parented. If none fits it makes a new one without asking CanGrow, so -1 means that
// no copy could be made.
int PoolController::TakeEffectCopy(PooledEffectData& row) {
    for (std::size_t i = 0; i < row.ParticleSystemList.size(); ++i) {
        const engine::ParticleSystem* system = row.ParticleSystemList[i].Get();
        if (system != nullptr && !system->IsPlaying() && row.ParticleTransformList[i]) {
            return static_cast<int>(i);
        }
    }
    return MakeEffectCopy(row);
}

void PoolController::PlayParticleSystemAtLocation(EffectType kind, engine::Vector3 targetPosition) {
    PooledEffectData* row = EffectRow(kind);
    const int index = row != nullptr ? TakeEffectCopy(*row) : -1;
    if (index < 0) {
        return;
    }
    engine::GameObject& copy = *row->ParticleTransformList[static_cast<std::size_t>(index)];
    copy.transform().SetPosition(targetPosition);
    PlayAll(copy);
}

engine::Transform* PoolController::GetParticleSystemTransformAndPlay(EffectType kind,
                                                                     engine::Transform* parent) {
    PooledEffectData* row = EffectRow(kind);
    const int index = row != nullptr ? TakeEffectCopy(*row) : -1;
    if (index < 0) {
        return nullptr;
    }
    engine::GameObject& copy = *row->ParticleTransformList[static_cast<std::size_t>(index)];
    copy.transform().SetParent(parent, true);
    // Set after the re-parenting because a local position is measured from the parent: zero puts
    // the effect on the parent's origin. The copy stays under that parent when it finishes, and
    // can be taken again from there.
    copy.transform().SetLocalPosition(engine::Vector3{});
    PlayAll(copy);
    return &copy.transform();
}

engine::ParticleSystem* PoolController::GetParticleSystem(EffectType kind, engine::Vector3 targetPosition) {
    PooledEffectData* row = EffectRow(kind);
    const int index = row != nullptr ? TakeEffectCopy(*row) : -1;
    if (index < 0) {
        return nullptr;
    }
    // The system is not started here, so the copy still counts as idle. A second take of the same
    // kind before the caller plays it gets the same copy.
    row->ParticleTransformList[static_cast<std::size_t>(index)]->transform().SetPosition(targetPosition);
    return row->ParticleSystemList[static_cast<std::size_t>(index)].Get();
}

void PoolController::ReturnPooledParticleEffect(EffectType kind, engine::Transform& copy) {
    PooledEffectData* row = EffectRow(kind);
    if (row != nullptr && row->ContainerTransform) {
        // Ends what the last taker left running before the copy changes parent, in the same order
        // as PutBack. The copy is not deactivated, as effect copies stay active in the pool.
        EndLife(copy.gameObject());
        copy.SetParent(&row->ContainerTransform->transform(), true);
    }
}

void PoolController::ReturnAllPooledParticleSystems(EffectType kind) {
    if (PooledEffectData* row = EffectRow(kind)) {
        // Walks all copies, playing or not. Stopping is enough to make them available, because
        // TakeEffectCopy looks at playing and not at the parent.
        for (const engine::Ref<engine::GameObject>& copy : row->ParticleTransformList) {
            if (copy) {
                StopAndClearAll(*copy);
            }
        }
    }
}

void PoolController::ReturnAllPooledParticleSystems() {
    for (auto& [kind, row] : _poolParticleDictionary) {
        ReturnAllPooledParticleSystems(kind);
    }
}

// Entity and object rows flagged ExcludeFromReturnAllObjects keep their copies out even here, as
// this goes through the overloads without a kind.
void PoolController::ReturnEverything() {
    ReturnAllDefaultPooledObjects();
    ReturnAllPooledEntities();
    ReturnAllPooledObjects();
    ReturnAllPooledParticleSystems();
}
