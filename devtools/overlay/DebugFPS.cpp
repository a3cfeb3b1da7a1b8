/*
 * Measures the frame rate and shows it, with memory and device details, in a label inside one of
 * the overlay's panels. Awake creates the label and hands it to DebugController; if that does not
 * happen, label_ stays empty and Update does nothing. Update counts frames until the interval has
 * passed, then Refresh turns the count into a rate, has DebugFPSText build the text and starts a
 * new count. A tap on the label leads to ChangeAnchorPosition, which moves the same label to
 * another panel.
 */
#include "devtools/overlay/DebugFPS.h"

#include <sys/utsname.h>

#include "devtools/overlay/OverlayLabel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/util/DeviceInfo.h"
#include "engine/util/RuntimeStats.h"

HOPLIN_REGISTER_COMPONENT(DebugFPS);

namespace {

constexpr double kBytesPerMB = 1048576.0;

// The centre anchors have no other side and map to themselves, so a tap leaves the panel in place.
// A value outside the enum also comes back unchanged.
DebugController::AnchorType MirroredOnItsEdge(DebugController::AnchorType anchor) {
    using Anchor = DebugController::AnchorType;
    switch (anchor) {
        case Anchor::TopLeft:
            return Anchor::TopRight;
        case Anchor::TopRight:
            return Anchor::TopLeft;
        case Anchor::BottomLeft:
            return Anchor::BottomRight;
        case Anchor::BottomRight:
            return Anchor::BottomLeft;
        case Anchor::TopCenter:
        case Anchor::BottomCenter:
            return anchor;
    }
    return anchor;
}

std::string PlatformName(engine::RuntimePlatform platform) {
    switch (platform) {
        case engine::RuntimePlatform::Android:
            return "Android";
        case engine::RuntimePlatform::IPhonePlayer:
            return "IPhonePlayer";
        case engine::RuntimePlatform::Editor:
            return "Editor";
        case engine::RuntimePlatform::LinuxPlayer:
            return "LinuxPlayer";
    }
    return "Unknown";
}

}  // namespace

void DebugFPS::Awake() {
    DebugController* overlay = DebugController::Instance();
    // There is no later attempt: a component that is disabled or finds no overlay here stays
    // without a label.
    if (!Enabled() || !overlay)
        return;
    // The tap handler holds a reference and not a bare pointer, so a tap that arrives after this
    // component is gone does nothing.
    engine::Ref<DebugFPS> self(this);
    const OverlayLabel label =
        OverlayLabel::Create("Debug FPS", gameObject().transform(), _fontAsset, _primaryFontSize, [self] {
            if (DebugFPS* panel = self.Get())
                panel->ChangeAnchorPosition();
        });
    view_ = label.rect;
    label_ = label.text;
    overlay->SetAnchorPosition(_anchor, *label.rect, *label.text);
    // Starts the first interval here, so the time spent on starting up does not pull down the
    // first rate.
    _lastInterval = engine::Time::RealtimeSinceStartup();
}

void DebugFPS::Update() {
    engine::ui::Text* label = label_.Get();
    if (!label)
        return;
    // Set every frame, so a change to _primaryFontSize shows without waiting for the next refresh.
    label->SetFontSize(_primaryFontSize);
    ++_frames;
    const double now = engine::Time::RealtimeSinceStartup();
    const double elapsed = now - _lastInterval;
    // The comparison is strict, so with an interval of zero or more the elapsed time is above zero
    // when Refresh divides by it.
    if (elapsed > static_cast<double>(_updateInterval))
        Refresh(now, elapsed);
}

void DebugFPS::Refresh(double now, double elapsed) {
    DebugFPSText::Measurement measured;
    // Dividing by the real elapsed time allows for the overshoot: 61 frames in 1.02 seconds give
    // about 59.8, not 61.
    measured.rate = static_cast<float>(_frames / elapsed);
    // Both totals are raised before AverageRate reads them, so the current interval counts. The
    // result is the mean of the interval rates, cut to a whole number: 60 and 31 give 45.
    _framesAvg += measured.rate;
    ++_framesAvgTick;
    measured.averageRate = AverageRate();
    measured.memoryMB = static_cast<double>(engine::RuntimeStats::ReservedMemoryBytes()) / kBytesPerMB;
    label_->SetText(DebugFPSText::BuildText(measured, Switches(), DescribeDevice(), Colors(),
                                            _secondaryFontSize, _fontAsset.empty()));
    _frames = 0;
    // The next interval starts at the moment measured, not at the moment it was due, so the
    // overshoot is not carried over.
    _lastInterval = now;
}

// The panel moves with its anchor, so a tap puts it on the other side of its edge, out of the
// way of what it covered.
void DebugFPS::ChangeAnchorPosition() {
    // The anchor changes even when there is no overlay or label to move.
    _anchor = MirroredOnItsEdge(_anchor);
    DebugController* overlay = DebugController::Instance();
    if (overlay && view_ && label_)
        overlay->SetAnchorPosition(_anchor, *view_, *label_);
}

DebugFPSText::LineSwitches DebugFPS::Switches() const {
    DebugFPSText::LineSwitches switches;
    switches.fpsData = _fpsData;
    switches.memory = _memory;
    switches.platform = _platform;
    switches.cpuModel = _cpuModel;
    switches.gpuModel = _gpuModel;
    switches.gpuApi = _gpuApi;
    switches.gpuSpec = _gpuSpec;
    switches.ramSize = _ramSize;
    switches.screenData = _screenData;
    switches.deviceModel = _deviceModel;
    return switches;
}

DebugFPSText::Colors DebugFPS::Colors() const {
    return {_goodColor, _warningColor, _errorColor, _deviceColor};
}

DebugFPSText::DeviceDescription DebugFPS::DescribeDevice() {
    const engine::DeviceInfoData& info = engine::Device::Info();
    DebugFPSText::DeviceDescription device;
    utsname system{};
    // If the call fails, the system and processor texts keep their defaults and the other details
    // are still filled in.
    if (::uname(&system) == 0) {
        device.operatingSystem = std::string(system.sysname) + " " + system.release;
        device.processorType = system.machine;
    }
    device.platformName = PlatformName(info.platform);
    device.processorCount = info.processorCount;
    device.graphicsDeviceName = "Software";
    device.graphicsDeviceVersion = "SDL2";
    device.graphicsApiName = "SDL2";
    device.graphicsMemoryMB = info.graphicsMemoryMB;
    device.systemMemoryMB = info.systemMemoryMB;
    const engine::RenderSystem& screen = engine::RenderSystem::Get();
    // Window and screen share one source, so the screen line shows the same size twice.
    device.screenWidth = device.windowWidth = screen.ScreenWidth();
    device.screenHeight = device.windowHeight = screen.ScreenHeight();
    device.refreshRateHz = info.refreshRateHz;
    device.deviceModel = info.deviceModel;
    return device;
}
