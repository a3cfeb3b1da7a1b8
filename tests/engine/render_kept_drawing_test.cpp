// Kept drawings (UI graphics, tile maps) stand for drawing again only while everything the
// drawing reads is unchanged: a frame drawn from them must be the frame drawn anew, command for
// command and vertex for vertex, and every change of an input must show in the next frame.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "engine/render/DrawRecording.h"
#include "engine/render/KeptDrawing.h"
#include "engine/render/Material.h"
#include "engine/render/TileSet.h"
#include "engine/render/Tilemap.h"
#include "engine/render/TilemapRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "render_fixture.h"
#include "shape_sprite.h"

namespace engine::test {
namespace {

using ui::Image;
using ui::RectTransform;

// Equal lists: the same commands over bit-identical vertices, the same indices and clips.
void ExpectSameList(const DrawList& expected, const DrawList& actual, const std::string& what) {
    // One test calls this helper for many cases, so the trace adds the case's label to each
    // failure reported below.
    SCOPED_TRACE(what);
    // The loop indexes both lists by the same number, so the counts must agree first. A failed
    // ASSERT leaves only this helper; the calling test goes on.
    ASSERT_EQ(expected.Commands().size(), actual.Commands().size());
    for (size_t i = 0; i < expected.Commands().size(); ++i) {
        const DrawCommand& e = expected.Commands()[i];
        const DrawCommand& a = actual.Commands()[i];
        EXPECT_TRUE(e.key == a.key && e.texture == a.texture && e.blend == a.blend && e.effect == a.effect &&
                    e.clip == a.clip && e.firstIndex == a.firstIndex && e.indexCount == a.indexCount)
            << "command " << i;
    }
    // memcmp below reads the expected byte count from both lists, so a shorter actual list has to
    // stop here.
    ASSERT_EQ(expected.Vertices().size(), actual.Vertices().size());
    // Comparing bytes is stricter than comparing floats: it tells 0.0 from -0.0, and a rounding
    // difference in the last bit fails too.
    EXPECT_EQ(
        std::memcmp(expected.Vertices().data(), actual.Vertices().data(), expected.Vertices().size_bytes()),
        0);
    // Given both end iterators, std::equal also returns false for different lengths, so indices
    // and clips need no size check of their own.
    EXPECT_TRUE(std::equal(expected.Indices().begin(), expected.Indices().end(), actual.Indices().begin(),
                           actual.Indices().end()));
    EXPECT_TRUE(std::equal(expected.ClipRects().begin(), expected.ClipRects().end(),
                           actual.ClipRects().begin(), actual.ClipRects().end()));
}

// Outlined, so that the outline pass is kept and replayed too.
SpriteDefinition Shape(std::string name, SpriteShape shape, Color color, float radius = 0.0f) {
    SpriteDefinition sprite = ShapeSprite(std::move(name), shape, color, radius);
    sprite.outlineColor = Color::Black();
    sprite.outlineWidth = 0.05f;
    return sprite;
}

// A canvas of rounded, sliced, tiled, filled and textured images and a label, some under a clip
// and a faded group, over a tile map and a sprite of the world.
class KeptDrawingScene : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        // The switch is static and outlives a test. Frame(false) leaves it off, so each test
        // starts by turning it on.
        KeptDrawing::SetReplayEnabled(true);
        SpriteLibrary::Register(Shape("KeptRound", SpriteShape::RoundedRect, Color::White(), 0.2f));
        SpriteLibrary::Register(Shape("KeptCircle", SpriteShape::Circle, Color::FromBytes(80, 200, 255)));
        SpriteLibrary::Register(Shape("KeptCapsule", SpriteShape::Capsule, Color::FromBytes(250, 200, 60)));
        texture_ = TextureStore::Create(PixelImage(8, 4), "kept-test-image");
        SpriteDefinition picture = Shape("KeptPicture", SpriteShape::Rect, Color::White());
        // Shape() gave the sprite its name, colour and outline; only the shape is replaced here,
        // so the textured picture is outlined like the others.
        picture.shape = SpriteShape::Image;
        picture.texture = texture_;
        // The rectangle covers the whole 8 x 4 texture made above. The texture is resized later by
        // one of the changes while this definition stays the same.
        picture.imageRect = {0, 0, 8, 4};
        picture.border = {2, 1, 2, 1};
        SpriteLibrary::Register(picture);
        SpriteLibrary::Register(
            Shape("KeptFloor", SpriteShape::RoundedRect, Color::FromBytes(90, 140, 70), 0.3f));
        SpriteLibrary::Register(Shape("KeptWall", SpriteShape::Rect, Color::FromBytes(120, 110, 100)));
        TileSetLibrary::Register({"KeptTiles", {1, 1}, {{1, "KeptFloor"}, {2, "KeptWall"}}});

        GameObject* mapObject = GameObject::Create("Map");
        // With 8 x 16 cells of one unit, the map spans -4 to 4 across and -8 to 8 up, inside the
        // 10 x 20 view.
        mapObject->transform().SetPosition({-4, -8, 0});
        map_ = mapObject->AddComponent<Tilemap>();
        map_->SetTileSet("KeptTiles");
        map_->Resize(8, 16);
        // Walls (2) lie on every third diagonal and floor (1) elsewhere. Cell (3, 8) has the sum
        // 11, and 11 % 3 is 2, so it starts as floor and setting it to 2 later is a real change.
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 8; ++x)
                map_->SetTile(x, y, (x + y) % 3 == 0 ? 2 : 1);
        }
        mapRenderer_ = mapObject->AddComponent<TilemapRenderer>();
        // The tests change this material through SharedMaterial(), without calling a setter of the
        // renderer, so the kept map has to notice changes made behind the renderer's back.
        mapRenderer_->SetSharedMaterial(std::make_shared<Material>("KeptMaterial"));
        AddSprite("Sprite", {1, 1, 0}, Color::White(), "KeptCapsule");

        GameObject* canvasObject = GameObject::Create("Canvas");
        canvasObject->AddComponent<ui::Canvas>();
        // Sizes and positions of the images below are in units of this 1080 x 1920 reference, not
        // in pixels of the 100 x 200 back end.
        canvasObject->AddComponent<ui::CanvasScaler>()->referenceResolution = {1080, 1920};
        Transform& root = canvasObject->transform();
        round_ = AddImage(root, "Round", {0, 300}, {400, 120}, "KeptRound", Image::Type::Sliced);
        AddImage(root, "Tiled", {0, 100}, {500, 100}, "KeptCircle", Image::Type::Tiled);
        picture_ = AddImage(root, "Picture", {0, -100}, {300, 150}, "KeptPicture", Image::Type::Sliced);
        Image* bar = AddImage(root, "Bar", {0, -300}, {600, 60}, "KeptRound", Image::Type::Filled);
        bar->SetFillMethod(Image::FillMethod::Horizontal);
        bar->SetFillAmount(0.4f);
        Image* clock = AddImage(root, "Clock", {-300, -500}, {160, 160}, "KeptCircle", Image::Type::Filled);
        clock->SetFillAmount(0.6f);

        GameObject* clipped =
            &AddImage(root, "Clip", {200, -600}, {300, 200}, "", Image::Type::Simple)->gameObject();
        // Clip and group sit on the parent, so the two children, Inner and Raw, are drawn under
        // both without a setting of their own.
        clipped->AddComponent<ui::RectMask2D>();
        clipped->AddComponent<ui::CanvasGroup>()->alpha = 0.5f;
        group_ = clipped->GetComponent<ui::CanvasGroup>();
        // As wide as its parent (300) but shifted by 80, so it reaches past the parent's edge and
        // the clip has something to cut.
        inner_ =
            AddImage(clipped->transform(), "Inner", {80, 0}, {300, 100}, "KeptCapsule", Image::Type::Simple);
        RectTransform* rawRect =
            GameObject::Create("Raw", &clipped->transform())->AddComponent<RectTransform>();
        rawRect->SetSizeDelta({100, 100});
        rawRect->gameObject().AddComponent<ui::RawImage>()->SetTexture(texture_);

        RectTransform* labelRect = GameObject::Create("Label", &root)->AddComponent<RectTransform>();
        labelRect->SetSizeDelta({600, 120});
        labelRect->SetAnchoredPosition({0, 600});
        label_ = labelRect->gameObject().AddComponent<ui::Text>();
        // The tag names a registered sprite, so the label's drawing depends on the sprite library
        // as well as on its own text and size.
        label_->SetText("Coins <sprite name=KeptCircle> 120");
        label_->SetFontSize(48);
    }
    void TearDown() override {
        // The last Frame() of a test may have left replay off, which would carry over into tests
        // of other fixtures.
        KeptDrawing::SetReplayEnabled(true);
        // The fixture holds only the id of the texture, so the one created in SetUp() has to be
        // released by hand.
        TextureStore::Release(texture_);
        RenderFixture::TearDown();
    }

    Image* AddImage(Transform& parent, const char* name, Vector2 position, Vector2 size, const char* sprite,
                    Image::Type type) {
        RectTransform* rect = GameObject::Create(name, &parent)->AddComponent<RectTransform>();
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(position);
        Image* image = rect->gameObject().AddComponent<Image>();
        image->SetSprite(sprite);
        image->SetType(type);
        return image;
    }

    // One frame drawn with or without the kept drawings, copied out.
    DrawList Frame(bool replay) {
        // The switch keeps this value after the return. Each call also advances the world by a
        // frame, so two calls can be compared only because nothing in the scene moves by itself.
        KeptDrawing::SetReplayEnabled(replay);
        StepFrames(1);
        DrawList copy;
        // The back end reads the render system's list in place, so without a copy the next step
        // would change the frame the caller wants to compare.
        copy.CopyDrawnFrom(backend_.LastFrame());
        return copy;
    }

    TextureId texture_;
    // These pointers do not own anything: the components belong to their objects in the world and
    // are valid from SetUp() until the base TearDown().
    Tilemap* map_ = nullptr;
    TilemapRenderer* mapRenderer_ = nullptr;
    Image* round_ = nullptr;
    Image* picture_ = nullptr;
    Image* inner_ = nullptr;
    ui::CanvasGroup* group_ = nullptr;
    ui::Text* label_ = nullptr;
};

TEST_F(KeptDrawingScene, AFrameFromKeptDrawingsIsTheFrameDrawnAnew) {
    StepFrames(2);  // layout settles
    const DrawList fresh = Frame(false);
    // Two empty lists would compare equal, so the scene must be known to draw something first.
    ASSERT_GT(fresh.Commands().size(), 3u);
    ExpectSameList(fresh, Frame(true), "replayed");
    // Replaying must not use up or alter the recordings: a second frame from them has to match as
    // well.
    ExpectSameList(fresh, Frame(true), "replayed again");
}

TEST_F(KeptDrawingScene, EveryChangedInputShowsInTheNextFrame) {
    // No change is undone, so each case starts from the state left by the ones before it. Order
    // matters: the image has taken the KeptCapsule sprite by the time that sprite is redefined,
    // and the tolerance and luminosity cases build on the colour change set just before them.
    const std::vector<std::pair<std::string, std::function<void()>>> changes = {
        {"image colour", [&] { round_->SetColor(Color::FromBytes(200, 40, 40)); }},
        {"image sprite", [&] { round_->SetSprite("KeptCapsule"); }},
        {"image type", [&] { round_->SetType(Image::Type::Simple); }},
        {"image size",
         [&] {
             round_->rectTransform()->SetSizeDelta({420, 140});
         }},
        {"image moved",
         [&] {
             // Only the position changes here; a kept drawing checked by size, sprite and colour
             // alone would stay at the old place.
             round_->rectTransform()->SetAnchoredPosition({10, 310});
         }},
        {"parent moved",
         [&] {
             // The children keep their own local values. The move reaches them only through the
             // parent, so their kept drawings must depend on more than their own components.
             group_->transform().SetLocalPosition({-50, 0, 0});
         }},
        {"group alpha", [&] { group_->alpha = 0.25f; }},
        {"sprite redefined",
         [] {
             // The users of this sprite keep naming it KeptCapsule and none of their setters is
             // called. What changes is the definition behind the name, from a capsule to a green
             // ellipse.
             SpriteLibrary::Register(
                 Shape("KeptCapsule", SpriteShape::Ellipse, Color::FromBytes(10, 250, 10)));
         }},
        {"texture resized", [&] { TextureStore::Update(texture_, 16, 4, PixelImage(16, 4).rgba); }},
        {"tile changed", [&] { map_->SetTile(3, 8, 2); }},
        {"map colour",
         [&] {
             map_->SetColor({0.5f, 0.5f, 1, 1});
         }},
        {"tile set redefined",
         [] {
             // The map keeps its ids while the sprites behind 1 and 2 trade places, so floor cells
             // turn into walls and the other way round.
             TileSetLibrary::Register({"KeptTiles", {1, 1}, {{1, "KeptWall"}, {2, "KeptFloor"}}});
         }},
        {"material",
         [&] {
             mapRenderer_->SharedMaterial()->SetColor(Material::kColor, {1, 0.5f, 0.5f, 1});
         }},
        {"material colour change",
         [&] {
             Material& material = *mapRenderer_->SharedMaterial();
             // The target is the colour KeptWall was registered with in SetUp().
             material.SetColor(Material::kColorChangeTarget, Color::FromBytes(120, 110, 100));
             material.SetColor(Material::kColorChangeNewColor, Color::FromBytes(255, 40, 200));
         }},
        {"material colour change tolerance",
         [&] { mapRenderer_->SharedMaterial()->SetFloat(Material::kColorChangeTolerance, 2.0f); }},
        {"material colour change luminosity",
         [&] { mapRenderer_->SharedMaterial()->SetFloat(Material::kColorChangeLuminosity, 0.5f); }},
        {"camera moved",
         [&] {
             // At 10 pixels a unit this shifts the world by 5 pixels across and 2.5 up or down, so
             // vertices kept from the old view cannot be reused as they are.
             cameraObject_->transform().SetPosition({0.5f, 0.25f, -10});
         }},
        {"label text", [&] { label_->SetText("All the coins <sprite name=KeptCircle> 12,000"); }},
    };
    StepFrames(2);
    for (const auto& [what, change] : changes) {
        // This frame does two jobs: it leaves recordings of the old state to be wrongly reused,
        // and it is the baseline for the check that the change shows.
        const DrawList before = Frame(true);
        change();
        // The replayed frame must come straight after the change, while the recordings at hand are
        // still those of the old state. Drawing the fresh frame first would no longer test that
        // moment.
        const DrawList replayed = Frame(true);
        // The fresh frame is drawn last and leaves replay off; the first Frame(true) of the next
        // round turns it on again.
        ExpectSameList(Frame(false), replayed, what);
        // A change that draws the same would make this check say nothing.
        EXPECT_FALSE(before.Vertices().size() == replayed.Vertices().size() &&
                     std::memcmp(before.Vertices().data(), replayed.Vertices().data(),
                                 before.Vertices().size_bytes()) == 0)
            << what << " drew nothing new";
    }
}

// The material's greyscale and glow are the draw effect of the commands, not part of the kept
// triangles: while only they move, the kept tile map is replayed under the new effect.
TEST_F(KeptDrawingScene, AMaterialEffectMovingAloneDrawsAsAFreshFrame) {
    StepFrames(2);
    Material& material = *mapRenderer_->SharedMaterial();
    for (const float blend : {0.25f, 0.5f, 1.0f}) {
        // The result is not needed. The call draws a frame with replay on under the old effect, so
        // that the next one can reuse its triangles.
        Frame(true);
        material.SetFloat(Material::kGreyscaleBlend, blend);
        // Glow goes through 0.5, 1 and 2 as the greyscale goes through 0.25, 0.5 and 1.
        // ExpectSameList() compares the effect of each command, so a replay under the old effect
        // fails there.
        material.SetFloat(Material::kGlowIntensity, blend * 2.0f);
        const DrawList replayed = Frame(true);
        ExpectSameList(Frame(false), replayed, "greyscale " + std::to_string(blend));
    }
}

// The draw list's side: what a replay appends and when a recording is refused.
TEST(DrawRecordingTest, ReplayAppendsWhatTheDrawingCallsAppended) {
    // The calls to be recorded, kept in one function so that the drawn and the source list get
    // exactly the same ones. The image's texture need not exist, as the lists are compared and
    // never rasterized.
    const auto drawing = [](DrawList& list) {
        list.SetTransform(Affine2::TRS({40, 30}, 0.3f, {2, 2}));
        list.FillRoundedRect({0, 0, 20, 10}, 3, Color::White());
        list.StrokeRoundedRect({0, 0, 20, 10}, 3, Color::Black(), 1);
        list.Image(TextureId{7}, {0, 0, 5, 5}, Color::White());
        list.FillEllipse({5, 5}, {4, 2}, Color::FromBytes(10, 20, 30));
    };
    // State and content that precede the mark are not part of the recording, so the list replayed
    // into has to be given them again.
    const auto before = [](DrawList& list) {
        list.SetSortKey({0, 1, 2, 3, 4});
        list.FillRect({0, 0, 3, 3}, Color::White());  // merges with the recording's first run
        list.PushClipRect({0, 0, 100, 100});
    };
    DrawList drawn;
    before(drawn);
    drawing(drawn);

    DrawList source;
    before(source);
    // Taken after before(), so the recording holds only what drawing() appends.
    const DrawMark mark = source.Mark();
    drawing(source);
    DrawRecording recording;
    ASSERT_TRUE(source.RecordSince(mark, recording));
    // Fill and stroke of the rounded rectangle share a run, the image's texture starts a second,
    // and the ellipse, drawn without that texture, a third.
    EXPECT_EQ(recording.runs.size(), 3u);

    DrawList replayed;
    before(replayed);
    replayed.Replay(recording);
    ExpectSameList(drawn, replayed, "replay");
}

TEST(DrawRecordingTest, DrawingThatAReplayCouldNotReproduceIsNotRecorded) {
    const MaskPolygon mask{{{0, 0}, {10, 0}, {0, 10}}};
    const std::vector<std::pair<std::string, std::function<void(DrawList&)>>> cases = {
        {"pushes a clip",
         [](DrawList& l) {
             l.PushClipRect({0, 0, 5, 5});
         }},
        {"sets a mask",
         [&](DrawList& l) {
             l.SetMask({&mask, 1}, MaskInteraction::VisibleInsideMask);
         }},
        {"sets and clears a mask",
         [&](DrawList& l) {
             // By the end the mask is gone again, so comparing the state at the mark with the
             // state at the end would miss it. The rectangle in between was still drawn under the
             // mask.
             l.SetMask({&mask, 1}, MaskInteraction::VisibleInsideMask);
             l.FillRect({0, 0, 4, 4}, Color::White());
             l.SetMask({}, MaskInteraction::None);
         }},
        {"changes the sort key",
         [](DrawList& l) {
             l.SetSortKey({0, 0, 5, 0, 0});
         }},
        {"changes the blend", [](DrawList& l) { l.SetBlendMode(BlendMode::Additive); }},
        {"changes the effect",
         [](DrawList& l) {
             l.SetEffect({0.5f, 0.0f});
         }},
        {"clears the list", [](DrawList& l) { l.Clear(); }},
    };
    for (const auto& [what, step] : cases) {
        DrawList list;
        // Each case has one rectangle before the mark, one after it, then the step and a last
        // rectangle. Without the step this would be plain drawing, so the refusal is due to the
        // step alone.
        list.FillRect({0, 0, 2, 2}, Color::White());
        const DrawMark mark = list.Mark();
        list.FillRect({1, 1, 2, 2}, Color::White());
        step(list);
        // In the clearing case this leaves one rectangle in the list, as many as at the mark, so
        // sizes alone would not show that the earlier content is gone.
        list.FillRect({2, 2, 2, 2}, Color::White());
        DrawRecording recording;
        EXPECT_FALSE(list.RecordSince(mark, recording)) << what;
    }
    DrawList masked;
    // Here the mask is set before the mark and nothing changes after it. Recording must still be
    // refused, because the mask in force shapes what is drawn.
    masked.SetMask({&mask, 1}, MaskInteraction::VisibleOutsideMask);
    EXPECT_FALSE(masked.CanReplay());
    DrawRecording recording;
    const DrawMark mark = masked.Mark();
    masked.FillRect({0, 0, 20, 20}, Color::White());
    EXPECT_FALSE(masked.RecordSince(mark, recording)) << "drawn under a mask";
}

}  // namespace
}  // namespace engine::test
