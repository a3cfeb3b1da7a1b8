#pragma once

#include <string>

#include "devtools/overlay/DebugController.h"
#include "devtools/overlay/DebugFPSText.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/ObjectReference.h"

namespace engine::ui {
class RectTransform;
class Text;
}  // namespace engine::ui

// The frame-rate and device panel of the developer overlay: the measured rate and frame time,
// the process's memory, and the device lines switched on, refreshed once per interval of real
// time.
class DebugFPS : public engine::Component {
    HOPLIN_COMPONENT(DebugFPS)
public:
    using AnchorType = DebugController::AnchorType;

    AnchorType _anchor = AnchorType::TopLeft;
    std::string _fontAsset;
    float _updateInterval = 1.0f;
    float _primaryFontSize = 4.5f;
    float _secondaryFontSize = 4.5f;
    std::string _goodColor = "<#5BF96FFF>";
    std::string _warningColor = "<#ECE058FF>";
    std::string _errorColor = "<#F95B5BFF>";
    std::string _deviceColor = "<#C3C3C3FF>";
    bool _fpsData = true;
    bool _memory = true;
    bool _platform = false;
    bool _cpuModel = false;
    bool _gpuModel = false;
    bool _gpuApi = false;
    bool _gpuSpec = false;
    bool _ramSize = false;
    bool _screenData = false;
    bool _deviceModel = false;

    template <class V>
    void Fields(V& v) {
        v("_anchor", _anchor);
        v("_fontAsset", _fontAsset);
        v("_updateInterval", _updateInterval);
        v("_primaryFontSize", _primaryFontSize);
        v("_secondaryFontSize", _secondaryFontSize);
        v("_goodColor", _goodColor);
        v("_warningColor", _warningColor);
        v("_errorColor", _errorColor);
        v("_deviceColor", _deviceColor);
        v("_fpsData", _fpsData);
        v("_memory", _memory);
        v("_platform", _platform);
        v("_cpuModel", _cpuModel);
        v("_gpuModel", _gpuModel);
        v("_gpuApi", _gpuApi);
        v("_gpuSpec", _gpuSpec);
        v("_ramSize", _ramSize);
        v("_screenData", _screenData);
        v("_deviceModel", _deviceModel);
    }

    void Awake() override;
    void Update() override;

    // Bound to the panel's button: swaps the stored anchor between the left and right of its
    // edge, and moves the panel there.
    void ChangeAnchorPosition();

    engine::ui::RectTransform* View() const { return view_.Get(); }
    engine::ui::Text* Label() const { return label_.Get(); }
    int AverageRate() const { return _framesAvgTick > 0 ? static_cast<int>(_framesAvg / _framesAvgTick) : 0; }

private:
    void Refresh(double now, double elapsed);
    DebugFPSText::LineSwitches Switches() const;
    DebugFPSText::Colors Colors() const;
    static DebugFPSText::DeviceDescription DescribeDevice();

    int _frames = 0;
    double _lastInterval = 0.0;
    double _framesAvg = 0.0;
    int _framesAvgTick = 0;
    engine::Ref<engine::ui::RectTransform> view_;
    engine::Ref<engine::ui::Text> label_;
};
