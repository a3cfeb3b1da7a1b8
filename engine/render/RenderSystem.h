#pragma once

#include <optional>
#include <vector>

#include "engine/core/World.h"
#include "engine/math/Color.h"
#include "engine/render/DrawList.h"
#include "engine/render/RestingRenderers.h"

namespace engine {

class RenderBackend;
class DrawSource;
class Renderer;
class Camera;
class SpriteMask;
struct SortKey;

// The render phase of the frame: collects every active world renderer (sprites, tilemaps, lines,
// particles), the registered draw sources (UI canvases), sorts the frame's draw list and hands
// it to the current back end. One instance for the process; it plugs into the current world
// with Install (renderers install it when they are enabled, so tests need not).
class RenderSystem : public EngineSystem {
public:
    static constexpr int kDefaultWidth = 540;
    static constexpr int kDefaultHeight = 960;

    static RenderSystem& Get();

    // Adds the system to `world` (again is harmless).
    void Install(World& world);
    // Not owned. Null draws nowhere but still builds the list (headless without screenshots).
    void SetBackend(RenderBackend* backend);
    RenderBackend* Backend() const { return backend_; }
    // The back end's surface, or 540x960 without one.
    int ScreenWidth() const;
    int ScreenHeight() const;

    void SetClearColor(Color color) { clearColor_ = color; }
    Color ClearColor() const { return clearColor_; }

    // Not owned; a source must remove itself before it goes away.
    void AddDrawSource(DrawSource* source);
    void RemoveDrawSource(DrawSource* source);

    // Builds and draws one frame now (the world's Render phase calls this).
    void Render() override;
    // The list of the last frame, kept until the next one (tests, screenshots).
    const DrawList& LastFrame() const { return list_; }
    size_t RendererCount() const { return renderers_.size() - vacated_; }

    // Called by Renderer on enable and disable.
    void Register(Renderer& renderer);
    void Unregister(Renderer& renderer);
    void OnComponentReleased(Component& component) override;
    // Takes a renderer out of the grid of renderers at rest (its box may have changed).
    void Wake(Renderer& renderer);
    // Renderers filed at rest (tests).
    size_t RestingCount() const { return resting_.Count(); }

private:
    RenderSystem() = default;
    void DrawWorld(const Camera& camera);
    // The renderers that culling looks at this frame, in registration order: those not at rest
    // and those at rest in the grid cells that `view` covers.
    void CollectCandidates(const Bounds& view);
    // Fills near_, or keeps it when nothing it depends on changed since the last frame.
    void CollectNear(const Bounds& view);
    // Files a still renderer in the grid once its box has stayed the same for a few frames.
    void NoteBounds(Renderer& renderer, const Bounds& bounds, const Bounds& view);
    // Clears the visible flag of last frame's visible renderers that culling looks at again.
    // Keeps those it cleared in forgotten_.
    void ForgetShown();
    void WakeAll();
    static void OnPoseChanged(Transform& transform);
    static int PoseWatchSlot();
    void CollectMasks(const Camera& camera);
    bool ApplyMasks(const Renderer& renderer, const SortKey& ownKey);
    // Closes the slots that unregistering left empty, keeping the order of the rest.
    void CompactRenderers();
    // Puts a registered renderer that is not at rest on the awake list (again is harmless).
    void ListAwake(Renderer& renderer);
    // Brings the woken renderers into the awake list and drops the entries of those that came
    // to rest or left.
    void MergeWoken();

    RenderBackend* backend_ = nullptr;
    // In registration order (sort keys restore the drawing order). Unregistering empties a slot
    // at once and the list closes up before drawing, so tearing down a big world stays linear.
    std::vector<Renderer*> renderers_;
    // Slots of the renderers not at rest, ascending, so that culling touches what is awake and
    // what rests near the view, never the many renderers resting far away. Entries of those that
    // came to rest or left stay until the next merge; the woken wait in woken_, in any order.
    std::vector<size_t> awake_;
    std::vector<size_t> woken_;
    std::vector<size_t> merged_;  // MergeWoken's scratch
    std::vector<size_t> near_;    // slots of the resting renderers near the view, this frame
    // What near_ was collected for: while the view covers the same cells, nothing was filed or
    // taken out and no slot moved, it is still right and the grid is not walked again.
    struct NearKey {
        RestingRenderers::Neighbourhood neighbourhood;
        std::uint64_t restingVersion = 0;
        std::uint64_t slotsVersion = 0;
        bool operator==(const NearKey&) const = default;
    };
    std::optional<NearKey> nearKey_;
    std::uint64_t slotsVersion_ = 0;  // changes when closing up moves renderers to other slots
    std::uint64_t pass_ = 0;          // culling passes so far
    size_t vacated_ = 0;
    // Renderers whose box has not changed lately, by place, so culling visits only those near
    // the view; with the candidates and visible renderers of the frame.
    RestingRenderers resting_;
    std::vector<Renderer*> candidates_;
    // Unregistering empties its slot (Renderer::shownIndex_) and ForgetShown closes up.
    std::vector<Renderer*> shown_;
    // Those whose flag ForgetShown cleared this frame.
    std::vector<Renderer*> forgotten_;
    std::uint64_t spriteGeneration_ = 0;
    bool drawing_ = false;
    std::vector<DrawSource*> sources_;
    DrawList list_;
    std::vector<MaskPolygon> masks_;  // screen outlines of maskOwners_, same index
    std::vector<const SpriteMask*> maskOwners_;
    std::vector<MaskPolygon> applicableMasks_;
    Color clearColor_ = Color::FromBytes(24, 26, 38);
};

}  // namespace engine
