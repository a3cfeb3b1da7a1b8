#pragma once

#include <string>

// The frame-rate panel's text, apart from the component so that every line can be checked
// against known numbers.
namespace DebugFPSText {

struct Colors {
    std::string good = "<#5BF96FFF>";
    std::string warning = "<#ECE058FF>";
    std::string error = "<#F95B5BFF>";
    std::string device = "<#C3C3C3FF>";
};

// What the device lines describe; filled from the device and the screen.
struct DeviceDescription {
    std::string operatingSystem;
    std::string platformName;
    std::string processorType;
    int processorCount = 0;
    std::string graphicsDeviceName;
    std::string graphicsDeviceVersion;
    std::string graphicsApiName;
    int shaderLevel = 0;
    int graphicsMemoryMB = 0;
    int systemMemoryMB = 0;
    int screenWidth = 0;
    int screenHeight = 0;
    int refreshRateHz = 0;
    int windowWidth = 0;
    int windowHeight = 0;
    float dpi = 0.0f;
    std::string deviceModel;
};

struct LineSwitches {
    bool fpsData = true;
    bool memory = true;
    bool platform = false;
    bool cpuModel = false;
    bool gpuModel = false;
    bool gpuApi = false;
    bool gpuSpec = false;
    bool ramSize = false;
    bool screenData = false;
    bool deviceModel = false;
};

struct Measurement {
    float rate = 0.0f;      // frames per real second over the last interval
    int averageRate = 0;    // over the whole run, fraction dropped
    double memoryMB = 0.0;  // the process's reserved memory
};

// Below 10 frames a second the rate is an error, below 30 a warning.
const std::string& RateColor(float rate, const Colors& colors);
// Below 25 MB good, below 50 MB a warning, else an error.
const std::string& MemoryColor(double memoryMB, const Colors& colors);
// A shader level from 10 to 99 as "major.minor" (45 is "4.5"); anything else "N/A".
std::string ShaderDigits(int level);
// "#" rounds to a whole number; "#.##" keeps at most two decimals and no trailing zeros.
std::string FormatWhole(double value);
std::string FormatTwoDecimals(double value);
std::string DeviceLines(const LineSwitches& switches, const DeviceDescription& device);
std::string BuildText(const Measurement& measured, const LineSwitches& switches,
                      const DeviceDescription& device, const Colors& colors, float secondaryFontSize,
                      bool boldWithoutFont);

}  // namespace DebugFPSText
