#pragma once

#include <cstdint>
#include <vector>

#include "economy/Farm/FarmAccrual.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectReference.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Slider.h"

class GeneratorDisplayAcornView;
struct AcornGeneratorSaveData;

// The acorn farm: once a mission unlocks it, it stores acorns at the rate of its AcornPerHour
// level up to the capacity of its MaximumAcornCapacity level, also while the game is closed. Its
// fill shows as a slider, a number and a pile of display acorns; a collection turns what it holds
// into acorn pieces that land around it and pay into the wallet when the character picks them up.
//
// The stored amount lives in the save data's own record and every change of it stamps the
// record's time, so a restart counts only the seconds the game was closed. The collect and farm
// panel buttons show while the character stands by the farm.
class AcornGeneratorView : public engine::Component {
    HOPLIN_COMPONENT(AcornGeneratorView)
public:
    // Editor-set fields.
    float _acornValuePerPart = 1.0f;
    engine::TransformRef _displayAcornGroupTransform;
    std::vector<engine::TransformRef> _displayAcornSpawnPointTransform;
    engine::TransformRef _displayAcornDespawnTransform;
    engine::TransformRef _collectableSpawnTransform;
    engine::TransformRef _collectableDestinationTransform;
    engine::Ref<engine::ui::Text> _progressText;
    engine::Ref<engine::ui::Slider> _progressSlider;
    engine::Ref<engine::GameObject> _collectButtonObject;
    engine::Ref<engine::ui::Button> _collectButton;
    // The HUD button that opens the farm panel; shown and hidden with the collect button.
    engine::Ref<engine::GameObject> _farmPanelButtonObject;

    template <class V>
    void Fields(V& v) {
        v("_acornValuePerPart", _acornValuePerPart);
        v("_displayAcornGroupTransform", _displayAcornGroupTransform);
        v("_displayAcornSpawnPointTransform", _displayAcornSpawnPointTransform);
        v("_displayAcornDespawnTransform", _displayAcornDespawnTransform);
        v("_collectableSpawnTransform", _collectableSpawnTransform);
        v("_collectableDestinationTransform", _collectableDestinationTransform);
        v("_progressText", _progressText);
        v("_progressSlider", _progressSlider);
        v("_collectButtonObject", _collectButtonObject);
        v("_collectButton", _collectButton);
        v("_farmPanelButtonObject", _farmPanelButtonObject);
    }

    // The scene's farm; null when the scene has none.
    static AcornGeneratorView* Instance();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Unlocks the farm; the first unlock fills it.
    void ActivateGenerator();
    // Collects the stored acorns as pieces; ignored during a collection or below one acorn.
    void PlayerExtractAcorn();
    // Reads rate and capacity again after a farm upgrade was bought.
    void LoadFarmData();
    // The farm's area shows the buttons while the character stands in it; a locked farm shows none.
    void ShowUIButton();
    void HideUIButton();

    double AcornGeneratePerSecond() const { return acornGeneratePerHour_ / 3600.0; }
    float AcornValuePerPart() const { return _acornValuePerPart; }
    int AcornPerHourLevel() const;
    int MaximumAcornCapacityLevel() const;

    bool IsUnlocked() const;
    double StoredAcorns() const;
    double Capacity() const { return maxAcornValueStored_; }
    bool IsExtracting() const { return isExtracting_; }
    int ShownDisplayAcorns() const { return static_cast<int>(activeAcorns_.size()); }
    bool CollectButtonShown() const;

private:
    // The save data's record; null without a save.
    static AcornGeneratorSaveData* Record();
    void LoadSavedState();
    void ReadRatesFromTables();
    // Sets what the farm holds and stamps the record's time with it.
    void Store(double acorns);
    void UpdateDisplay();
    void HideOneDisplayAcorn();
    engine::Routine ShowDisplayAcornAfter(float delay);
    engine::Routine Collect(FarmAccrual::PieceSplit split);
    bool SpawnPiece(float value);

    bool hasLoaded_ = false;
    double maxAcornValueStored_ = 0.0;
    double acornGeneratePerHour_ = 0.0;
    float storeAcornTimer_ = 0.0f;
    bool isExtracting_ = false;
    std::vector<engine::Ref<GeneratorDisplayAcornView>> displayAcorns_;
    std::vector<engine::Ref<GeneratorDisplayAcornView>> activeAcorns_;
    std::vector<engine::Ref<GeneratorDisplayAcornView>> inactiveAcorns_;
    // Display acorns the fill asks for, and those whose show routine is still waiting.
    int wantedAcorns_ = 0;
    int pendingShows_ = 0;
};
