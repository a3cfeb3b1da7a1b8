/*
 * Builds the rich text of the frame-rate panel from plain values, with no state of its own.
 * BuildText is the entry point: it writes the rate and memory lines, each led by a colour tag
 * chosen from its value, then the device colour and font size, and lets DeviceLines add the lines
 * that are switched on. The number helpers drop digits that carry nothing, so zero comes out as an
 * empty text.
 */
#include "devtools/overlay/DebugFPSText.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace DebugFPSText {

namespace {

constexpr float kErrorRateBelow = 10.0f;
constexpr float kWarningRateBelow = 30.0f;
constexpr double kGoodMemoryBelowMB = 25.0;
constexpr double kWarningMemoryBelowMB = 50.0;

}  // namespace

const std::string& RateColor(float rate, const Colors& colors) {
    if (rate < kErrorRateBelow)
        return colors.error;
    if (rate < kWarningRateBelow)
        return colors.warning;
    return colors.good;
}

// Runs the other way from RateColor, since less is better: 24.9 is good, 25 a warning and 50 an
// error.
const std::string& MemoryColor(double memoryMB, const Colors& colors) {
    if (memoryMB < kGoodMemoryBelowMB)
        return colors.good;
    if (memoryMB < kWarningMemoryBelowMB)
        return colors.warning;
    return colors.error;
}

// The tens digit is the major number and the ones digit the minor: 45 becomes "4.5".
std::string ShaderDigits(int level) {
    if (level < 10 || level > 99)
        return "N/A";
    return std::to_string(level / 10) + "." + std::to_string(level % 10);
}

// Halves round away from zero: 59.5 gives "60", while 0.4 gives an empty text.
std::string FormatWhole(double value) {
    const double rounded = std::round(value);
    if (rounded == 0.0)
        return "";  // "#" shows no digit for zero
    char text[32];
    std::snprintf(text, sizeof text, "%.0f", rounded);
    return text;
}

std::string FormatTwoDecimals(double value) {
    char text[48];
    std::snprintf(text, sizeof text, "%.2f", value);
    std::string shown = text;
    // The decimal point stops this loop, so 100.00 shrinks to "100." and then "100", and the zeros
    // of the whole part stay.
    while (!shown.empty() && shown.back() == '0')
        shown.pop_back();
    if (!shown.empty() && shown.back() == '.')
        shown.pop_back();
    if (shown == "0" || shown == "-0")
        return "";
    if (shown.rfind("0.", 0) == 0)
        shown.erase(0, 1);
    return shown;
}

std::string DeviceLines(const LineSwitches& switches, const DeviceDescription& device) {
    std::string lines;
    if (switches.platform)
        lines += "OS: " + device.operatingSystem + " [" + device.platformName + "]\n";
    if (switches.cpuModel)
        lines += "CPU: " + device.processorType + " [" + std::to_string(device.processorCount) + " cores]\n";
    if (switches.gpuModel)
        lines += "GPU: " + device.graphicsDeviceName + "\n";
    if (switches.gpuApi)
        lines += "GPU: " + device.graphicsDeviceVersion + " [" + device.graphicsApiName + "]\n";
    if (switches.gpuSpec) {
        lines += "GPU: SM: " + ShaderDigits(device.shaderLevel) + ", VRAM: " +
                 (device.graphicsMemoryMB > 0 ? std::to_string(device.graphicsMemoryMB) + " MB\n" : "N/A\n");
    }
    // An unknown memory size drops the whole line, whereas the graphics line above prints "N/A".
    if (switches.ramSize && device.systemMemoryMB > 0)
        lines += "RAM: " + std::to_string(device.systemMemoryMB) + " MB\n";
    if (switches.screenData) {
        lines += "SCR: " + std::to_string(device.screenWidth) + "x" + std::to_string(device.screenHeight) +
                 "@" + std::to_string(device.refreshRateHz) +
                 "Hz [window size: " + std::to_string(device.windowWidth) + "x" +
                 std::to_string(device.windowHeight) +
                 (device.dpi > 0.0f ? ", DPI: " + FormatWhole(device.dpi) : std::string()) + "]\n";
    }
    if (switches.deviceModel)
        lines += "Model: " + device.deviceModel + "\n";
    return lines;
}

std::string BuildText(const Measurement& measured, const LineSwitches& switches,
                      const DeviceDescription& device, const Colors& colors, float secondaryFontSize,
                      bool boldWithoutFont) {
    std::string text;
    if (boldWithoutFont)
        text += "<b>";
    if (switches.fpsData) {
        // The lower bound avoids a division by zero when the rate is 0. A rate of 50 gives 20
        // milliseconds.
        const double frameMilliseconds = 1000.0 / std::max(static_cast<double>(measured.rate), 0.00001);
        text += RateColor(measured.rate, colors) + "FPS: " + FormatWhole(measured.rate) + " [" +
                FormatTwoDecimals(frameMilliseconds) + " MS]\n";
    }
    if (switches.memory) {
        text += MemoryColor(measured.memoryMB, colors) +
                "MEM TOTAL: " + FormatTwoDecimals(measured.memoryMB) + " MB\n";
    }
    // Placed after the measured lines, so those keep the label's own font size and only the device
    // lines take the secondary one.
    text += colors.device + "<size=" + FormatTwoDecimals(secondaryFontSize) + ">";
    text += DeviceLines(switches, device);
    if (boldWithoutFont)
        text += "</b>";
    return text;
}

}  // namespace DebugFPSText
