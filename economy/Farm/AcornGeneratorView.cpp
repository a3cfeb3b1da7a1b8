/*
 * Runs the farm's stock, its display and its collections over one saved record. Start credits the
 * time away, then Update adds one second's yield at a time; both write through Store, as upgrades
 * and collected pieces do. UpdateDisplay turns the stock into the slider, the number and a wanted
 * count of display acorns, and references move between the active and inactive lists to meet it,
 * with shows delayed by routines. Rate and capacity are cached, so ReadRatesFromTables has to run
 * before stock is accrued or capped.
 */
#include "economy/Farm/AcornGeneratorView.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "devtools/logging/RequireInstance.h"
#include "economy/Farm/FarmStatusField.h"
#include "economy/Farm/GeneratorDisplayAcornView.h"
#include "economy/PartsCollectableView.h"
#include "economy/Upgrades/UpgradeLevelLookup.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Time.h"
#include "engine/util/Random.h"
#include "engine/util/WallClock.h"
#include "foundation/data/AcornGeneratorSaveData.h"
#include "foundation/save/SaveGameController.h"
#include "services/Analytics/FirebaseController.h"
#include "world/spawning/SpawnController.h"

HOPLIN_REGISTER_COMPONENT(AcornGeneratorView);

HOPLIN_METHODS(AcornGeneratorView) {
    m.Add("ActivateGenerator", &AcornGeneratorView::ActivateGenerator);
    m.Add("PlayerExtractAcorn", &AcornGeneratorView::PlayerExtractAcorn);
    m.Add("LoadFarmData", &AcornGeneratorView::LoadFarmData);
    m.Add("ShowUIButton", &AcornGeneratorView::ShowUIButton);
    m.Add("HideUIButton", &AcornGeneratorView::HideUIButton);
}

namespace {

using FarmKind = HoplinGameDataKeys::FarmUpgradeType;

constexpr float kDisplayAcornStagger = 0.1f;
// Seconds between the pieces of one collection, and also the pause after the last before another
// may begin.
constexpr float kPieceStagger = 0.05f;
constexpr float kPieceDropRadius = 7.0f;
constexpr float kPieceLiveSeconds = 30.0f;
constexpr float kDisplaySideways = 1.0f;
constexpr float kDisplayTurnDegrees = 45.0f;

AcornGeneratorView* gFarm = nullptr;

double StatAtSavedLevel(FarmKind kind) {
    // A level without a row gives 0: as a rate it adds nothing, as a capacity it holds nothing.
    const FarmUpgradeData* row = UpgradeLevelLookup::Row(kind, UpgradeLevelLookup::Saved(kind));
    return row ? row->Stat : 0.0;
}

}  // namespace

AcornGeneratorView* AcornGeneratorView::Instance() {
    return gFarm;
}

void AcornGeneratorView::Awake() {
    // The first farm to wake is the one Instance returns. OnDestroy clears the pointer only for
    // that one, so destroying another farm leaves it in place.
    if (!gFarm)
        gFarm = this;
    displayAcorns_.clear();
    if (engine::Transform* group = _displayAcornGroupTransform.Get()) {
        std::vector<GeneratorDisplayAcornView*> found;
        group->gameObject().GetComponentsInChildren(found, true);
        for (GeneratorDisplayAcornView* acorn : found)
            displayAcorns_.emplace_back(acorn);
    }
    RegisterFarmStatusField();
}

void AcornGeneratorView::OnDestroy() {
    if (gFarm == this)
        gFarm = nullptr;
}

void AcornGeneratorView::Start() {
    activeAcorns_.clear();
    inactiveAcorns_.clear();
    // Each live display acorn starts hidden and in the inactive list, so the first UpdateDisplay
    // builds the pile from nothing.
    for (const engine::Ref<GeneratorDisplayAcornView>& acorn : displayAcorns_) {
        if (acorn) {
            acorn->AcornGameObject().SetActive(false);
            inactiveAcorns_.push_back(acorn);
        }
    }
    HideUIButton();
    LoadSavedState();
    UpdateDisplay();
    // Set only after LoadSavedState: an earlier tick in Update would stamp the record with the
    // present time and lose the time away.
    hasLoaded_ = true;
}

AcornGeneratorSaveData* AcornGeneratorView::Record() {
    WorldData* world = SaveGameController::SavedWorld();
    return world ? &world->GetAcornGeneratorData() : nullptr;
}

bool AcornGeneratorView::IsUnlocked() const {
    const AcornGeneratorSaveData* record = Record();
    return record && record->IsActivate;
}

double AcornGeneratorView::StoredAcorns() const {
    const AcornGeneratorSaveData* record = Record();
    return record ? record->_storedCurrency.AcornCurrency : 0.0;
}

int AcornGeneratorView::AcornPerHourLevel() const {
    return SaveGameController::Instance()
               ? static_cast<int>(UpgradeLevelLookup::Saved(FarmKind::AcornPerHour))
               : 0;
}

int AcornGeneratorView::MaximumAcornCapacityLevel() const {
    return SaveGameController::Instance()
               ? static_cast<int>(UpgradeLevelLookup::Saved(FarmKind::MaximumAcornCapacity))
               : 0;
}

void AcornGeneratorView::ReadRatesFromTables() {
    acornGeneratePerHour_ = StatAtSavedLevel(FarmKind::AcornPerHour);
    maxAcornValueStored_ = StatAtSavedLevel(FarmKind::MaximumAcornCapacity);
    // Needs displayAcorns_ filled, which Awake does. The result replaces the editor-set value: a
    // capacity of 100 over 20 display acorns makes a piece worth 5.
    _acornValuePerPart =
        FarmAccrual::AcornsPerPiece(maxAcornValueStored_, static_cast<int>(displayAcorns_.size()));
}

void AcornGeneratorView::LoadSavedState() {
    AcornGeneratorSaveData* record = Record();
    // With a time of 0, the subtraction below would count the whole clock reading as time away.
    if (!record || !record->IsActivate || record->LastUpdateTime == 0)
        return;
    ReadRatesFromTables();
    const std::int64_t away = engine::WallClock::UtcNowSeconds() - record->LastUpdateTime;
    Store(FarmAccrual::AfterAway(record->_storedCurrency.AcornCurrency, acornGeneratePerHour_,
                                 maxAcornValueStored_, away));
    SaveGameController::RequestSave(false);
}

void AcornGeneratorView::Store(double acorns) {
    AcornGeneratorSaveData* record = Record();
    if (!record)
        return;
    // Amount and time are written together because LoadSavedState counts from this stamp. A new
    // amount under an old time would be credited again for seconds it already includes.
    record->_storedCurrency.AcornCurrency = acorns;
    record->LastUpdateTime = engine::WallClock::UtcNowSeconds();
}

void AcornGeneratorView::Update() {
    if (!hasLoaded_ || !IsUnlocked())
        return;
    storeAcornTimer_ += engine::Time::DeltaTime();
    if (storeAcornTimer_ < 1.0f)
        return;
    // Subtracting instead of resetting keeps the fraction: 1.02 leaves 0.02 for the next second. A
    // frame credits one second at most, so after a frame of 3.5 seconds the remaining 2.5 stay in
    // the timer and are worked off over the next frames.
    storeAcornTimer_ -= 1.0f;
    Store(FarmAccrual::AfterOneSecond(StoredAcorns(), acornGeneratePerHour_, maxAcornValueStored_));
    UpdateDisplay();
}

void AcornGeneratorView::ActivateGenerator() {
    AcornGeneratorSaveData* record = Record();
    if (!record)
        return;
    ReadRatesFromTables();
    // The rates are read before this because the fill takes its amount from the capacity. A
    // repeated call skips the block and so does not refill the farm.
    if (!record->IsActivate) {
        record->_storedCurrency = CurrencyData{};
        record->_storedCurrency.AcornCurrency = maxAcornValueStored_;
    }
    record->IsActivate = true;
    if (WorldData* world = SaveGameController::SavedWorld())
        world->SaveAcornGeneratorData(*record);
    UpdateDisplay();
}

void AcornGeneratorView::LoadFarmData() {
    // The tables' values as they stand, as loading and unlocking read them, so a restart
    // changes nothing.
    ReadRatesFromTables();
    // The cap matters when the tables now give a smaller capacity; a larger one leaves the stock
    // as it is, and the slider drops to the new proportion.
    Store(std::min(StoredAcorns(), maxAcornValueStored_));
    UpdateDisplay();
}

// --- Display ----------------------------------------------------------------------------------

void AcornGeneratorView::UpdateDisplay() {
    const double stored = StoredAcorns();
    // The capacity is 0 until ReadRatesFromTables has run, as after Start on a locked farm, so the
    // division is guarded.
    const double fill = maxAcornValueStored_ > 0.0 ? stored / maxAcornValueStored_ : 0.0;
    if (engine::ui::Slider* slider = _progressSlider.Get())
        slider->SetValue(static_cast<float>(std::clamp(fill, 0.0, 1.0)));
    if (engine::ui::Text* number = _progressText.Get())
        number->SetText(std::to_string(static_cast<long long>(std::floor(std::max(stored, 0.0)))));
    wantedAcorns_ =
        FarmAccrual::ShownAcorns(stored, maxAcornValueStored_, static_cast<int>(displayAcorns_.size()));
    const int shown = static_cast<int>(activeAcorns_.size());
    // Shows still waiting count as shown, so a refresh during the stagger does not start routines
    // again for the same gap. Each further routine waits 0.1 seconds longer, which makes the
    // acorns appear one after another.
    for (int k = 0; shown + pendingShows_ < wantedAcorns_; ++k) {
        ++pendingShows_;
        StartRoutine(ShowDisplayAcornAfter(kDisplayAcornStagger * static_cast<float>(k)));
    }
    // Hiding takes effect at once. Waiting shows are not cancelled here; they compare with
    // wantedAcorns_ when they wake.
    while (static_cast<int>(activeAcorns_.size()) > wantedAcorns_)
        HideOneDisplayAcorn();
}

void AcornGeneratorView::HideOneDisplayAcorn() {
    if (activeAcorns_.empty())
        return;
    engine::Ref<GeneratorDisplayAcornView> acorn = activeAcorns_.front();
    // Both lists work as queues: the acorn shown longest goes first and joins the back of the
    // inactive list. A reference whose object is gone is moved as well, so the loop in
    // UpdateDisplay shrinks the list on each pass and ends.
    activeAcorns_.erase(activeAcorns_.begin());
    if (acorn)
        acorn->AcornGameObject().SetActive(false);
    inactiveAcorns_.push_back(acorn);
}

engine::Routine AcornGeneratorView::ShowDisplayAcornAfter(float delay) {
    if (delay > 0.0f)
        co_await engine::WaitForSeconds{delay};
    // Given back ahead of the exits below. A count left behind would make UpdateDisplay start too
    // few shows from then on.
    pendingShows_ = std::max(pendingShows_ - 1, 0);
    // The fill may have dropped meanwhile (a collection): show only what it still asks for.
    if (inactiveAcorns_.empty() || static_cast<int>(activeAcorns_.size()) >= wantedAcorns_)
        co_return;
    engine::Ref<GeneratorDisplayAcornView> acorn = inactiveAcorns_.front();
    inactiveAcorns_.erase(inactiveAcorns_.begin());
    activeAcorns_.push_back(acorn);
    GeneratorDisplayAcornView* view = acorn.Get();
    if (!view)
        co_return;
    // Without spawn points, or when the picked one is gone, the acorn appears at the position it
    // already has.
    if (!_displayAcornSpawnPointTransform.empty()) {
        const int pick = engine::Random::Range(0, static_cast<int>(_displayAcornSpawnPointTransform.size()));
        if (const engine::Transform* point =
                _displayAcornSpawnPointTransform[static_cast<std::size_t>(pick)].Get()) {
            engine::Vector3 at = point->Position();
            at.x += engine::Random::Range(-kDisplaySideways, kDisplaySideways);
            view->AcornTransform().SetPosition(at);
        }
    }
    view->AcornTransform().SetLocalEulerAngles(
        {0.0f, 0.0f, engine::Random::Range(-kDisplayTurnDegrees, kDisplayTurnDegrees)});
    view->AcornGameObject().SetActive(true);
}

// --- Collecting -------------------------------------------------------------------------------

void AcornGeneratorView::PlayerExtractAcorn() {
    if (isExtracting_ || !IsUnlocked() || StoredAcorns() < 1.0)
        return;
    // Set before the routine starts and cleared at the end of Collect, so a second press in
    // between is ignored.
    isExtracting_ = true;
    // Logged before any piece reduces the stock, so the event carries the full amount. A missing
    // analytics controller does not stop the collection.
    if (FirebaseController* analytics =
            RequireInstance<FirebaseController>("the farm collection's analytics event")) {
        const WorldData* world = SaveGameController::SavedWorld();
        analytics->LogCollectedAcornFarm(static_cast<float>(StoredAcorns()),
                                         world ? world->ProgressionRoom : RoomTypes::RoomType::Room0);
    }
    // The split is fixed at this moment; acorns that accrue while the pieces drop stay in the
    // farm.
    StartRoutine(Collect(FarmAccrual::Split(StoredAcorns(), _acornValuePerPart)));
}

engine::Routine AcornGeneratorView::Collect(FarmAccrual::PieceSplit split) {
    // Runs one pass more than there are full pieces, the last being for the remainder. With 23
    // acorns in pieces of 5, passes 0 to 3 drop 5 each and pass 4 has the remaining 3, dropped if
    // RemainderIsPiece allows it.
    for (int i = 0; i <= split.fullPieces; ++i) {
        if (i > 0)
            co_await engine::WaitForSeconds{kPieceStagger};
        if (i < split.fullPieces)
            SpawnPiece(split.pieceValue);
        else if (split.RemainderIsPiece())
            SpawnPiece(static_cast<float>(split.remainder));
    }
    co_await engine::WaitForSeconds{kPieceStagger};
    isExtracting_ = false;
    // Looked up again instead of being held across the waits. Store has already written the
    // amounts piece by piece; the record is handed to the world once, at the end.
    if (AcornGeneratorSaveData* record = Record()) {
        if (WorldData* world = SaveGameController::SavedWorld())
            world->SaveAcornGeneratorData(*record);
    }
}

bool AcornGeneratorView::SpawnPiece(float value) {
    SpawnController* spawner = RequireInstance<SpawnController>("the farm's acorn pieces");
    const engine::Transform* from = _collectableSpawnTransform.Get();
    const engine::Transform* to = _collectableDestinationTransform.Get();
    // Without a spawn point the farm's own position serves, and without a destination the pieces
    // land where they start.
    const engine::Vector3 start = from ? from->Position() : transform().Position();
    const engine::Vector3 ground = to ? to->Position() : start;
    PartsCollectableView* piece =
        spawner ? spawner->SpawnObject<PartsCollectableView>(WorldTypes::ObjectType::PartsCollectable,
                                                             engine::Vector2{start.x, start.y})
                : nullptr;
    // Leaves before the stock is touched, so the value of a piece that could not be spawned
    // remains in the farm.
    if (!piece)
        return false;
    // A full piece usually stands for one display acorn, so one leaves the pile with it.
    // UpdateDisplay below corrects the count where the two differ, as with a remainder.
    HideOneDisplayAcorn();
    // Taken off before the piece exists in the wallet's eyes: a save between the two holds
    // the piece's value in neither place, never in both.
    Store(std::max(StoredAcorns() - static_cast<double>(value), 0.0));
    Currency entry;
    entry.CurrencyType = CurrencyTypes::CurrencyType::AcornCurrency;
    entry.Value = value;
    entry.Part = 1;
    piece->InitializePickableAcorn(entry, start, ground, kPieceDropRadius, kPieceLiveSeconds, false,
                                   PartsCollectableView::CollectableSourceType::Farm);
    UpdateDisplay();
    return true;
}

// --- Buttons ----------------------------------------------------------------------------------

void AcornGeneratorView::ShowUIButton() {
    if (!IsUnlocked()) {
        HideUIButton();
        return;
    }
    if (engine::GameObject* object = _collectButtonObject.Get())
        object->SetActive(true);
    if (engine::ui::Button* button = _collectButton.Get())
        button->SetInteractable(true);
    if (engine::GameObject* panelButton = _farmPanelButtonObject.Get())
        panelButton->SetActive(true);
}

// Start calls this too, so the buttons begin hidden whatever state the scene gave them.
void AcornGeneratorView::HideUIButton() {
    if (engine::GameObject* object = _collectButtonObject.Get())
        object->SetActive(false);
    if (engine::ui::Button* button = _collectButton.Get())
        button->SetInteractable(false);
    if (engine::GameObject* panelButton = _farmPanelButtonObject.Get())
        panelButton->SetActive(false);
}

bool AcornGeneratorView::CollectButtonShown() const {
    const engine::GameObject* object = _collectButtonObject.Get();
    return object && object->ActiveSelf();
}
