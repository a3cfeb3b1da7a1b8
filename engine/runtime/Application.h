#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/World.h"

namespace engine {

struct ApplicationOptions {
    bool headless = false;
    std::int64_t frames = -1;  // stop after this many frames; -1 runs until quit
    std::string scene;         // first scene; empty: the content's start scene
    std::uint32_t seed = 0;
    bool seedSet = false;
    int windowWidth = 540;
    int windowHeight = 960;
    float targetFrameRate = 60.0f;
};

// A device the frame loop drives once per frame: the window, input, audio, services.
// Back ends plug in here so the loop itself knows nothing of SDL.
class FrameDevice {
public:
    virtual ~FrameDevice() = default;
    // Before the frame: poll events. Return false to ask the application to quit.
    virtual bool BeginFrame() { return true; }
    // After the frame: present what was drawn.
    virtual void EndFrame() {}
};

// Owns the world and runs the frame loop, in a window or headless with a fixed frame time.
// Quitting (after --frames, a window close or RequestQuit) runs the application pause and quit
// callbacks, as a phone does when the game is closed.
class Application {
public:
    explicit Application(ApplicationOptions options);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    static Application* Current();

    int Run();
    // One frame with the given real frame time (tests and the loop).
    void StepFrame(float unscaledDeltaSeconds);
    void RequestQuit() { quitRequested_ = true; }
    // Sends the pause and quit callbacks and stops. Safe to call more than once.
    void Shutdown();

    // The pace of the window's frame loop; 0 or less: as fast as the display allows. Headless
    // runs keep their fixed frame time of 1 / options.targetFrameRate, so they stay reproducible.
    void SetTargetFrameRate(float framesPerSecond) { windowFrameRate_ = framesPerSecond; }
    float TargetFrameRate() const { return windowFrameRate_; }

    World& world() { return *world_; }
    const ApplicationOptions& Options() const { return options_; }
    void AddDevice(FrameDevice* device) { devices_.push_back(device); }
    void RemoveDevice(FrameDevice* device);

    // The headless status line: "status scene=NAME frames=N objects=K" plus every field added.
    void AddStatusField(std::string key, std::function<std::string()> value);
    std::string StatusLine() const;

    // The scene started when no --scene is given.
    static constexpr const char* kDefaultStartScene = "Loading";

private:
    float FrameTime() const;

    ApplicationOptions options_;
    std::unique_ptr<World> world_;
    std::vector<FrameDevice*> devices_;
    std::vector<std::pair<std::string, std::function<std::string()>>> statusFields_;
    float windowFrameRate_ = 60.0f;
    std::int64_t framesRun_ = 0;
    bool quitRequested_ = false;
    bool shutDown_ = false;
};

}  // namespace engine
