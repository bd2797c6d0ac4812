/*
 * Turns a world, a camera and an optional HUD into one finished frame. DrawFrame first gathers
 * instance lists and lays out text on the CPU, then uploads the glyph atlas, then draws from back
 * to front: backdrop, solids, blended quads, sprites, canvases and HUD. The steps that are handed
 * the atlas to lay out glyphs must come before the upload, or the frame would draw with stale
 * atlas pixels. Gpu holds the GL objects and the sprite texture cache across frames, while the
 * draw methods set the depth, culling and blend state each pass relies on. DrawWithoutScene takes
 * the same path without a camera or world geometry.
 */
#include "render/Renderer.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <map>
#include "engine/app/Screen.h"
#include "engine/camera/Camera.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"

#include "render/GlTexture.h"
#include "render/InstancedMesh.h"
#include "render/ShaderProgram.h"
#include "render/TextLayout.h"
#include "render/detail/ShaderSources.h"
#include "render/detail/TextureShaderSources.h"

namespace Liftwell::Render {

namespace {
// Instance data is counted in vec4s of 16 bytes, so a 64-byte struct gives 4. The division drops
// any remainder, so the struct sizes must stay multiples of 16.
constexpr int kSolidVec4s = sizeof(SolidInstance) / 16;
constexpr int kQuadVec4s = sizeof(QuadInstance) / 16;
}  // namespace

// The GL side of the renderer. Constructing and destroying it both issue GL calls, so the context
// must be current each time.
struct Renderer::Gpu {
    ShaderProgram Solid{"solid", detail::kSolidVertex, detail::kSolidFragment};
    ShaderProgram Quad{"quad", detail::kQuadVertex, detail::kQuadFragment};
    ShaderProgram Backdrop{"backdrop", detail::kBackdropVertex, detail::kBackdropFragment};
    ShaderProgram Sprite{"sprite", detail::kSpriteVertex, detail::kSpriteFragment};
    InstancedMesh SpriteQuads = InstancedMesh::Quad(kSolidVec4s);
    // The sprites' textures by their ids, with the frame each was last drawn in; one not drawn for
    // a while is let go.
    struct CachedTexture {
        GlTexture Texture;
        uint64_t LastFrame = 0;
    };
    std::map<uint64_t, CachedTexture> Textures;
    // Advanced by DrawSprites alone, so it counts frames with a scene; textures do not age while
    // DrawWithoutScene is in use.
    uint64_t Frame = 0;
    // Scratch lists kept between frames to reuse their memory. The pointers aim into the list
    // given to DrawSprites and mean nothing after that call.
    std::vector<const SpriteInstance*> SpriteOrder;
    std::vector<SolidInstance> SpriteRun;
    // Indexed by the numeric value of MeshKind.
    std::vector<InstancedMesh> Meshes;
    InstancedMesh Quads = InstancedMesh::Quad(kQuadVec4s);
    // Bound for the backdrop, which has no vertex attributes; a core profile context still refuses
    // to draw without a vertex array.
    GLuint EmptyVao = 0;
    GLuint AtlasTexture = 0;
    // The revision of the atlas pixels last uploaded; -1 until the first upload.
    int AtlasRevision = -1;

    // Uniform locations, looked up once. The constructor fills these structs by position, so the
    // field order here must match the order of the lookups there.
    struct {
        GLint ViewProjection, LightDirection, Ambient, Diffuse;
    } SolidU{};
    struct {
        GLint ViewProjection, Atlas, SdfEdge;
    } QuadU{};
    struct {
        GLint Top, Bottom, PatternColour, Pattern, Resolution;
    } BackdropU{};
    struct {
        GLint ViewProjection, Texture;
    } SpriteU{};

    Gpu() {
        // Pushed in enum order so that a kind's value is its index; kMeshKindCount has to grow
        // along with MeshKind.
        for (int k = 0; k < kMeshKindCount; ++k)
            Meshes.push_back(
                InstancedMesh::Solid(PrimitiveMeshes::Of(static_cast<MeshKind>(k)), kSolidVec4s));
        SolidU = {Solid.Uniform("uViewProjection"), Solid.Uniform("uLightDirection"),
                  Solid.Uniform("uAmbient"), Solid.Uniform("uDiffuse")};
        QuadU = {Quad.Uniform("uViewProjection"), Quad.Uniform("uAtlas"), Quad.Uniform("uSdfEdge")};
        BackdropU = {Backdrop.Uniform("uTop"), Backdrop.Uniform("uBottom"),
                     Backdrop.Uniform("uPatternColour"), Backdrop.Uniform("uPattern"),
                     Backdrop.Uniform("uResolution")};
        SpriteU = {Sprite.Uniform("uViewProjection"), Sprite.Uniform("uTexture")};
        glGenVertexArrays(1, &EmptyVao);
        glGenTextures(1, &AtlasTexture);
        glBindTexture(GL_TEXTURE_2D, AtlasTexture);
        // The default minifying filter expects mipmaps, and without them the texture would be
        // incomplete and could not be sampled.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        // Reserves the storage only; the texels are undefined until UploadAtlas fills them.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, GlyphAtlas::kSize, GlyphAtlas::kSize, 0, GL_RED,
                     GL_UNSIGNED_BYTE, nullptr);
        detail::CheckGl("creating the renderer");
    }
    ~Gpu() {
        glDeleteTextures(1, &AtlasTexture);
        glDeleteVertexArrays(1, &EmptyVao);
    }

    // Sends the whole atlas, but only when its revision has changed since the last upload.
    void UploadAtlas(const GlyphAtlas& atlas) {
        if (atlas.Revision() == AtlasRevision) return;
        glBindTexture(GL_TEXTURE_2D, AtlasTexture);
        // Atlas rows are one byte per pixel with no padding, so the default alignment of 4 would
        // misread widths that are not a multiple of 4.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, GlyphAtlas::kSize, GlyphAtlas::kSize, GL_RED,
                        GL_UNSIGNED_BYTE, atlas.Pixels().data());
        AtlasRevision = atlas.Revision();
    }

    // Lower sorting orders first, the list's order among equals; one call per run of one texture.
    void DrawSprites(const std::vector<SpriteInstance>& sprites, const glm::mat4& viewProjection) {
        // Counted even when there are no sprites, so that cached textures go on ageing and are
        // released.
        ++Frame;
        if (!sprites.empty()) {
            SpriteOrder.clear();
            for (const SpriteInstance& s : sprites) SpriteOrder.push_back(&s);
            // Orders 2, 0, 2 become 0, 2, 2 with the two 2s still in list order; an unstable sort
            // could make overlapping sprites flicker.
            std::stable_sort(SpriteOrder.begin(), SpriteOrder.end(),
                             [](const SpriteInstance* a, const SpriteInstance* b) {
                                 return a->SortingOrder < b->SortingOrder;
                             });
            Sprite.Use();
            glUniformMatrix4fv(SpriteU.ViewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
            glUniform1i(SpriteU.Texture, 0);
            glActiveTexture(GL_TEXTURE0);
            std::vector<SolidInstance>& run = SpriteRun;
            // The inner loop advances i, and always by at least one because the first sprite
            // matches its own texture. Textures A, A, B, A give three draws: joining the last A to
            // the first two would put it underneath B.
            for (size_t i = 0; i < SpriteOrder.size();) {
                const Engine::Texture2D& texture = *SpriteOrder[i]->Texture;
                // Creates an empty entry the first time a texture id is seen.
                CachedTexture& cached = Textures[texture.Id()];
                cached.Texture.Update(texture);
                cached.LastFrame = Frame;
                run.clear();
                for (; i < SpriteOrder.size() && SpriteOrder[i]->Texture->Id() == texture.Id(); ++i)
                    run.push_back(SpriteOrder[i]->Quad);
                glBindTexture(GL_TEXTURE_2D, cached.Texture.Id());
                SpriteQuads.Draw(run);
            }
        }
        constexpr uint64_t kForgetAfterFrames = 120;
        // A texture last drawn in frame 1 survives frame 121, where the difference is 120, and is
        // erased in frame 122.
        for (auto it = Textures.begin(); it != Textures.end();)
            it = Frame - it->second.LastFrame > kForgetAfterFrames ? Textures.erase(it) : std::next(it);
    }

    // Leaves blending, culling and depth state to the caller, which lets world quads and the HUD
    // share it with different matrices.
    void DrawQuads(const std::vector<QuadInstance>& quads, const glm::mat4& viewProjection) {
        if (quads.empty()) return;
        Quad.Use();
        glUniformMatrix4fv(QuadU.ViewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
        glUniform1f(QuadU.SdfEdge, GlyphAtlas::SdfEdge());
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, AtlasTexture);
        glUniform1i(QuadU.Atlas, 0);
        Quads.Draw(quads);
    }
};

// Settings are copied rather than moved here, because the arguments may be evaluated in any order
// and MakeAtlas still has to read them.
Renderer::Renderer(std::shared_ptr<const Core::CharacterLookLibrary> looks, RenderSettings settings)
    : Renderer(std::move(looks), settings, MakeAtlas(settings)) {}

// Members initialise in their declared order, and the collector and HUD read _settings, not the
// moved-from parameter, so _settings must be declared before them.
Renderer::Renderer(std::shared_ptr<const Core::CharacterLookLibrary> looks, RenderSettings settings,
                   GlyphAtlas atlas)
    : _settings(std::move(settings)),
      _atlas(std::move(atlas)),
      _collector(std::move(looks), _settings.Style, _settings.DefaultLookSet),
      _hud(_settings.Style.Hud),
      _gpu(std::make_unique<Gpu>()),
      _canvasPainter(std::make_unique<UIPainter>()) {}

// Loads the 95 printable ASCII characters, 0x20 to 0x7E; other glyphs are left to be requested
// when text needs them.
GlyphAtlas Renderer::MakeAtlas(const RenderSettings& settings) {
    GlyphAtlas atlas(settings.Fonts, settings.GlyphCacheFolder);
    // The HUD's letters and digits up front, so the first frames do not grow the atlas glyph by glyph.
    for (char32_t c = 0x20; c < 0x7F; ++c) atlas.Get(c);
    return atlas;
}

// Defined here because destroying Gpu needs its full definition, which exists only in this source
// file.
Renderer::~Renderer() = default;

// The backdrop covers every pixel, so only depth needs clearing.
void Renderer::BeginFrame(glm::ivec2 size) {
    glViewport(0, 0, size.x, size.y);
    // A leftover scissor box would restrict the clear, and a depth mask left off would make it do
    // nothing.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
}

void Renderer::DrawBackdrop(const Core::ShopBackgroundLook& sky, glm::ivec2 size) {
    // Disabling the depth test also stops depth writes, so the cleared depth stays intact for the
    // solids.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    _gpu->Backdrop.Use();
    glUniform3fv(_gpu->BackdropU.Top, 1, glm::value_ptr(sky.Top));
    glUniform3fv(_gpu->BackdropU.Bottom, 1, glm::value_ptr(sky.Bottom));
    glUniform3fv(_gpu->BackdropU.PatternColour, 1, glm::value_ptr(sky.PatternColour));
    glUniform1i(_gpu->BackdropU.Pattern, static_cast<int>(sky.Pattern));
    glUniform2f(_gpu->BackdropU.Resolution, static_cast<float>(size.x), static_cast<float>(size.y));
    glBindVertexArray(_gpu->EmptyVao);
    // Three vertices without any buffer: the vertex shader has only the vertex index to work from.
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
}

// The HUD in pixels, origin bottom-left, over everything.
void Renderer::DrawOverlay(glm::ivec2 size) {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha uses its own factors so that coverage accumulates: 0.5 drawn over 0.5 gives 0.5 + 0.5
    // * 0.5 = 0.75, where the colour factors would give 0.5.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glm::mat4 pixels =
        glm::ortho(0.0f, static_cast<float>(size.x), 0.0f, static_cast<float>(size.y), -1.0f, 1.0f);
    _gpu->DrawQuads(_overlay, pixels);
    // DrawFrame arrives here with depth writes off, so they are turned on again for whatever draws
    // next.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

// Takes the HUD by reference because it is required here, and treats the whole frame as the safe
// area. Only screen canvases are drawn, as there is no camera to place world ones.
void Renderer::DrawWithoutScene(Engine::World& world, glm::ivec2 size, const HudModel& hud) {
    // Drops the instances collected for the last scene.
    _frame.Clear();
    _canvases.Collect(world, _metrics);
    _canvasPainter->Prepare(_canvases, _atlas);
    _overlay.clear();
    _hud.Paint(hud, glm::vec2(size), {0, 0, static_cast<float>(size.x), static_cast<float>(size.y)}, _atlas,
               _overlay);
    _gpu->UploadAtlas(_atlas);
    BeginFrame(size);
    DrawBackdrop(_settings.Style.Sky, size);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    _canvasPainter->DrawScreenCanvases(_gpu->AtlasTexture, size);
    glDisable(GL_BLEND);
    DrawOverlay(size);
    detail::CheckGl("drawing a frame without a scene");
}

void Renderer::DrawFrame(Engine::World& world, const Engine::Camera& camera, glm::ivec2 size,
                         const HudModel* hud) {
    // Everything from here to UploadAtlas prepares data on the CPU; drawing starts at BeginFrame.
    _collector.Collect(world, camera, _frame);
    _canvases.Collect(world, _metrics);
    _canvasPainter->Prepare(_canvases, _atlas);
    const glm::mat4 viewProjection = camera.ProjectionMatrix() * camera.ViewMatrix();

    // World symbols become glyph quads once their atlas places are known.
    _symbols.clear();
    for (const SymbolInstance& s : _frame.Symbols)
        _symbols.push_back(TextLayout::CenteredGlyph(_atlas, s.Codepoint, s.Frame, s.Colour));
    // Cleared even when hud is null, otherwise DrawOverlay would repeat the previous frame's HUD.
    _overlay.clear();
    if (hud) {
        const Engine::Screen& screen = world.GetScreen();
        Engine::SafeArea safe = screen.GetSafeArea();
        // The safe area is measured in the screen's own pixels. If the world's screen is 1280x720
        // but the frame is 1920x1080, it does not fit, so the full frame is used.
        if (screen.Width() != size.x || screen.Height() != size.y)
            safe = {0, 0, static_cast<float>(size.x), static_cast<float>(size.y)};
        _hud.Paint(*hud, glm::vec2(size), safe, _atlas, _overlay);
    }
    _gpu->UploadAtlas(_atlas);

    BeginFrame(size);
    DrawBackdrop(_frame.Backdrop ? *_frame.Backdrop : _settings.Style.Sky, size);

    // Solids. The meshes wind outward in a left-handed world, which the camera shows clockwise.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    // Culling skips the inner faces of closed solids. It also hides open tubes from within and
    // discs from below.
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);
    const Lighting& light = _settings.Style.Light;
    _gpu->Solid.Use();
    glUniformMatrix4fv(_gpu->SolidU.ViewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniform3fv(_gpu->SolidU.LightDirection, 1, glm::value_ptr(light.TowardsLight));
    glUniform1f(_gpu->SolidU.Ambient, light.Ambient);
    glUniform1f(_gpu->SolidU.Diffuse, light.Diffuse);
    // Figures before the walls behind them, so the depth test spares the walls' hidden pixels.
    for (MeshKind k : {MeshKind::Sphere, MeshKind::MediumSphere, MeshKind::SmallSphere, MeshKind::TinySphere,
                       MeshKind::Cylinder, MeshKind::SmallCylinder, MeshKind::Tube, MeshKind::SmallTube,
                       MeshKind::Box, MeshKind::Disc})
        _gpu->Meshes[static_cast<size_t>(k)].Draw(_frame.Of(k));

    // Blended world quads: plates, particles, then the symbols on top, then sprites; tested against the
    // solids but not written, so they never hide one another by depth.
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Must stay off through the sprites; the depth test itself remains on, so solids in front
    // still hide these quads.
    glDepthMask(GL_FALSE);
    _gpu->DrawQuads(_frame.Plates, viewProjection);
    _gpu->DrawQuads(_frame.Particles, viewProjection);
    _gpu->DrawQuads(_symbols, viewProjection);
    // Sprite pictures last: a panel of them in front of the building covers its signs.
    _gpu->DrawSprites(_frame.Sprites, viewProjection);

    // Widgets: world canvases in the world (a wall in front hides them), then the screen canvases
    // over it, then the HUD.
    _canvasPainter->DrawWorldCanvases(_gpu->AtlasTexture, viewProjection, size);
    _canvasPainter->DrawScreenCanvases(_gpu->AtlasTexture, size);

    // Runs even with an empty overlay, since it also restores depth writes and switches blending
    // off.
    DrawOverlay(size);
    detail::CheckGl("drawing a frame");
}

}  // namespace Liftwell::Render
