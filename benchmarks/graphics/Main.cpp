// What the graphics processor and the engine cost on top of OpenGL. It is a program of its own because a process is
// switched on only once: it draws offscreen, or with --no-video not at all.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <cstring>
#include <string_view>
#include <vector>

#include "engine/particles/SlNoise.h"
#include "engine/particles/SlParticleSystem.h"
#include "engine/render/drawables/SfDrawableModel.h"
#include "engine/render/driver/SfDrawableContextGCN.h"
#include "engine/render/driver/SfGraphicsDriver.h"
#include "game/effects/emitters/GfCGlowEmitter.h"
#include "game/effects/emitters/GfFireEmitter.h"
#include "game/shell/GfGame.h"
#include "platform/Console.h"
#include "platform/GX.h"
#include "platform/graphics/Renderer.h"
#include "platform/graphics/Statistics.h"
#include "tests/support/Graphics.h"
#include "tests/support/TestDisc.h"
#include "tools/graphics/ModelFiles.h"

namespace {

// 200 patches of 100 triangles each tile the screen. Each column of a patch's vertices has a bone of its own.
constexpr int kPatchesAcross = 20;
constexpr int kPatchesDown = 10;
// Cells, not vertices: a patch has 11 by 6 = 66 vertices, and 10 * 5 * 2 = 100 triangles.
constexpr int kColumns = 10;
constexpr int kRows = 5;
constexpr int kTextureSide = 64;
constexpr float kInstant = 1e-5f;  // a frame in which hardly a particle dies
// Lies along (3, 5, 8), the direction that the engine's light and the bare shader also use, so
// that all three variants light the patches nearly alike.
constexpr Vec kLightPosition{30000, 50000, 80000};
// Gives clip z = -z - 1 and w = -z. Patches stand at z = -1, where w is 1, so their x and y from
// -1 to 1 fill the screen unchanged.
constexpr Mtx44 kProjection = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, -1, -1}, {0, 0, -1, 0}};

// A grid over the unit square, stored row by row from t = 0. All variants of the skinned triangles
// are built from it.
struct Patch {
    Patch() {
        for (int row = 0; row <= kRows; ++row) {
            for (int column = 0; column <= kColumns; ++column) {
                const float s = static_cast<float>(column) / kColumns;
                const float t = static_cast<float>(row) / kRows;
                // matrixRow counts matrix rows, three to a slot, so column 4 has 12. The remainder
                // keeps it within the slots: with ten of them, column 10 uses slot 0 again.
                vertices.push_back({.position = {s, t, 0},
                                    .normal = {s, t, 1},
                                    .texCoord = {s, t},
                                    .matrixRow = column % kGXMatrixSlotCount * 3});
            }
        }
    }

    // There are kColumns + 1 vertices in a row. The last index is 5 * 11 + 10 = 65, which fits the
    // single byte that StripsOf writes.
    static std::uint16_t Index(int row, int column) {
        return static_cast<std::uint16_t>(row * (kColumns + 1) + column);
    }

    std::vector<platform::Vertex> vertices{};
};

using Palette = Mtx[kGXMatrixSlotCount];

// Puts the same matrix in every slot, so the patch keeps its shape though its vertices use
// different bones. It shrinks the unit square to 0.1 by 0.2 and moves it to its tile: patch 45 is
// column 5 of row 2, so its corner lies at x = 5 * 0.1 - 1 = -0.5 and y = 2 * 0.2 - 1 = -0.6.
void PosePatch(int patch, Palette& palette) {
    for (Mtx& bone : palette) {
        PSMTXIdentity(bone);
        bone[0][0] = 2.f / kPatchesAcross;
        bone[1][1] = 2.f / kPatchesDown;
        bone[0][3] = static_cast<float>(patch % kPatchesAcross) * bone[0][0] - 1;
        bone[1][3] = static_cast<float>(patch / kPatchesAcross) * bone[1][1] - 1;
        bone[2][3] = -1;
    }
}

// Writes one strip for each row of cells. A strip of 22 vertices makes 20 triangles, so five
// strips give the 100.
GXDisplayList StripsOf(const Patch& patch) {
    std::vector<std::uint8_t> list;
    for (int row = 0; row < kRows; ++row) {
        // The vertex count takes two bytes, high byte first: 0, 22.
        list.insert(list.end(), {static_cast<std::uint8_t>(GXPrimitive::kTriangleStrip), 0, 2 * (kColumns + 1)});
        for (int i = 0; i < 2 * (kColumns + 1); ++i) {
            // Alternates between the two edges of the row: the first strip takes 0, 11, 1, 12 and
            // so on.
            const auto index = static_cast<std::uint8_t>(Patch::Index(row + i % 2, i / 2));
            // The order has to follow the vertex description in SetUpPipeline: a direct matrix
            // index, then an index byte each for position, normal and texture coordinate.
            list.insert(list.end(), {static_cast<std::uint8_t>(patch.vertices[index].matrixRow), index, index, index});
        }
    }
    return GXDisplayList(std::as_bytes(std::span(list)));
}

// The arrays set here are views into the patch's vertices, so the patch has to outlive the drawing
// and stay unchanged, as kConstant promises.
void SetUpPipeline(const Patch& patch) {
    GXInit();
    GXSetProjection(kProjection, GXProjectionType::kPerspective);
    const std::vector<std::byte> texels(kTextureSide * kTextureSide, std::byte{200});
    GXLoadTexObj(*GXTexObj::Create({texels, kTextureSide, kTextureSide, GXTexFormat::kI8}), GXTexMap::k0);
    GXSetTevOp(GXTevStage::k0, GXTevMode::kModulate);
    GXSetChanCtrl(GXChannel::k0, GXColorSource::kRegister, 1);
    GXLoadLightObj({.position = kLightPosition, .color = platform::kOpaqueWhite}, 0);

    GXSetVtxDesc(GXAttr::kMatrixIndex, GXAttrType::kDirect);
    for (const auto& [attribute, offset] : {std::pair{GXAttr::kPosition, offsetof(platform::Vertex, position)},
                                            {GXAttr::kNormal, offsetof(platform::Vertex, normal)},
                                            {GXAttr::kTexCoord0, offsetof(platform::Vertex, texCoord)}}) {
        GXSetVtxDesc(attribute, GXAttrType::kIndex8);
        GXSetArray(attribute, std::as_bytes(std::span(patch.vertices)).subspan(offset), sizeof(platform::Vertex),
                   GXArrayUse::kConstant);
    }
}

// The first frame, which compiles and decodes, is not timed.
void TimeFrames(benchmark::State& state, const auto& drawFrame) {
    drawFrame();
    // Taken after the warm-up frame; a difference at the end means that some timed frame did
    // first-use work, and the run is rejected.
    const platform::GraphicsStatistics before = platform::gGraphicsStatistics;
    for (auto _ : state) {
        drawFrame();
        // OpenGL may only queue the commands, so without glFinish the time could leave out drawing
        // still to be done. It needs an active renderer.
        if (platform::ActiveRenderer()) glFinish();
    }
    if (platform::gGraphicsStatistics != before) state.SkipWithError("a steady frame compiled or decoded something");
}

void SkinnedTrianglesThroughGX(benchmark::State& state) {
    const Patch patch;
    SetUpPipeline(patch);
    std::vector<GXDisplayList> lists;
    for (int i = 0; i < kPatchesAcross * kPatchesDown; ++i) lists.push_back(StripsOf(patch));

    TimeFrames(state, [&] {
        for (int i = 0; i < std::ssize(lists); ++i) {
            Palette palette;
            PosePatch(i, palette);
            for (int slot = 0; slot < kGXMatrixSlotCount; ++slot) GXLoadPosNrmMtx(palette[slot], slot);
            GXCallDisplayList(lists[i]);
        }
        GXCopyDisp(&patch, true);
    });
}

// The palette holds three rows for each of ten bones. They become the columns of a mat3x4, and
// multiplying it by a vector from the left gives the dot product with each row. gl_Position is
// kProjection written out.
GLuint BareProgram() {
    const std::pair<GLenum, const char*> shaders[] = {{GL_VERTEX_SHADER, R"(#version 330 core
        layout(location = 0) in vec3 position;
        layout(location = 1) in vec3 normal;
        layout(location = 2) in vec2 texCoord;
        layout(location = 4) in int row;
        uniform vec4 palette[30];
        out vec3 coordAndLight;
        void main() {
            mat3x4 bone = mat3x4(palette[row], palette[row + 1], palette[row + 2]);
            vec3 p = vec4(position, 1) * bone;
            gl_Position = vec4(p.xy, -p.z - 1, -p.z);
            coordAndLight = vec3(texCoord, max(dot(normalize(vec4(normal, 0) * bone), vec3(0.3, 0.5, 0.8)), 0));
        })"},
                                                      {GL_FRAGMENT_SHADER, R"(#version 330 core
        uniform sampler2D map;
        in vec3 coordAndLight;
        out vec4 pixel;
        void main() { pixel = texture(map, coordAndLight.xy) * coordAndLight.z; })"}};

    const GLuint program = glCreateProgram();
    for (const auto& [kind, text] : shaders) {
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &text, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
    }
    glLinkProgram(program);
    return program;
}

// The strips of StripsOf as separate triangles with the same winding: the first cell gives 0, 11,
// 1 and 1, 11, 12. That makes 300 corners.
platform::Mesh TrianglesOf(const Patch& patch) {
    platform::Mesh mesh{.vertices = patch.vertices};
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            const std::uint32_t below = Patch::Index(row, column);
            const std::uint32_t above = Patch::Index(row + 1, column);
            mesh.corners.insert(mesh.corners.end(), {below, above, below + 1, below + 1, above, above + 1});
        }
    }
    return mesh;
}

void AddPatchModel(TestDisc& disc) {
    const platform::Mesh patch = TrianglesOf(Patch());
    tools::Mesh mesh{std::vector<tools::Triangle>(patch.corners.size() / 3)};
    auto corner = patch.corners.begin();
    // Each vertex visited takes the next corner; 100 triangles have 300 of both. Dividing the
    // matrix row by 3 gives the bone back, so row 12 is bone 4.
    mesh.ForEachVertex([&](tools::Vertex& vertex) {
        const platform::Vertex& source = patch.vertices[*corner++];
        const auto [s, t, z] = source.position;
        vertex = {.position = {s, t, z},
                  .normal = {s, t, 1},
                  .uv = {s, t},
                  .bone = static_cast<std::uint8_t>(source.matrixRow / 3)};
    });
    const tools::Image picture(kTextureSide, kTextureSide, tools::kWhite);
    disc.Add(tools::TexturedModel("patch", mesh, picture));
}

// Each patch is a model with a pose and a light of its own, as a character is.
void SkinnedTrianglesThroughEngine(benchmark::State& state) {
    StartGraphicsDriver();
    GXSetProjection(kProjection, GXProjectionType::kPerspective);
    ScDrawableContext& context = *ScGraphicsDriver::mDefaultContext;
    context.SetRenderMode(SeRenderMode::kLighting, true);
    const auto model = ScDrawableModel::Create("patch");

    TimeFrames(state, [&] {
        context.FrameStart();
        for (int i = 0; i < kPatchesAcross * kPatchesDown; ++i) {
            Palette palette;
            PosePatch(i, palette);
            ScFastMatrix bones[kGXMatrixSlotCount];
            for (int bone = 0; bone < kGXMatrixSlotCount; ++bone)
                std::memcpy(bones[bone].m, palette[bone], sizeof(Mtx));
            // Without this the lights of earlier patches would pile up.
            context.ClearAllLights();
            // This is the direction in which the light travels, hence the opposite of where
            // kLightPosition lies.
            context.AddLight({SeLightType::kDirectional, {-0.3f, -0.5f, -0.8f}, {255, 255, 255}});
            model->Draw(context, bones, 0);
        }
        ScGraphicsDriver::ShowFrame();
    });
}

// Goes behind the renderer's back, so it has to run last.
void SkinnedTrianglesThroughBareOpenGL(benchmark::State& state) {
    // Needs an active renderer, which is why Run registers this benchmark only with video.
    platform::ActiveRenderer()->ReleaseRasterState();
    const platform::RenderTarget target(platform::kScreenSize, platform::RenderTarget::Depth::kWith);
    const platform::Texture texture(platform::Image(kTextureSide, kTextureSide, platform::kOpaqueWhite));
    texture.Bind(0);
    platform::MeshBuffer mesh;
    mesh.Load(TrianglesOf(Patch()), GXArrayUse::kConstant);

    const GLuint program = BareProgram();
    const GLint paletteUniform = glGetUniformLocation(program, "palette");
    glUseProgram(program);
    glViewport(0, 0, platform::kScreenSize.width, platform::kScreenSize.height);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);

    TimeFrames(state, [&] {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        for (int i = 0; i < kPatchesAcross * kPatchesDown; ++i) {
            Palette palette;
            PosePatch(i, palette);
            // One call sends all 30 rows of the palette, which lie one after another as four
            // floats each.
            glUniform4fv(paletteUniform, 3 * kGXMatrixSlotCount, palette[0][0]);
            mesh.Draw();
        }
    });
}

// As particles are drawn: each with a matrix and a colour of its own.
void ThousandSprites(benchmark::State& state) {
    const Patch patch;
    SetUpPipeline(patch);
    // Without a matrix index every vertex uses the current matrix, here slot 0, so each sprite
    // loads only that slot.
    GXSetVtxDesc(GXAttr::kMatrixIndex, GXAttrType::kNone);
    GXSetVtxDesc(GXAttr::kNormal, GXAttrType::kNone);
    // A stage computes d + (1 - c) * a + c * b; with a and d zero this leaves the register's
    // colour times the texture.
    GXSetTevColorIn(GXTevStage::k0, GXTevInput::kZero, GXTevInput::kRegister1, GXTevInput::kTexture, GXTevInput::kZero);
    GXSetTevAlphaIn(GXTevStage::k0, GXTevInput::kZero, GXTevInput::kRegister1, GXTevInput::kTexture, GXTevInput::kZero);
    GXSetBlendMode(GXBlendMode::kBlend, GXBlendFactor::kSourceAlpha, GXBlendFactor::kOne);

    GXBeginDisplayList();
    GXSetVtxDesc(GXAttr::kPosition, GXAttrType::kIndex16);
    GXSetVtxDesc(GXAttr::kTexCoord0, GXAttrType::kIndex16);
    GXBegin(GXPrimitive::kTriangleStrip, 0, 4);
    // Each index is written twice, for position and for texture coordinate. The eight calls give
    // 0, 0, 55, 55, 10, 10, 65, 65: the four outer corners of the patch in strip order.
    for (int corner = 0; corner < 8; ++corner) GXIndex16(Patch::Index(corner / 2 % 2 * kRows, corner / 4 * kColumns));
    GXEnd();
    const GXDisplayList quad = GXEndDisplayList();

    TimeFrames(state, [&] {
        for (int i = 0; i < 1000; ++i) {
            Palette palette;
            // The 1000 sprites share 200 tiles, five on each.
            PosePatch(i % (kPatchesAcross * kPatchesDown), palette);
            GXLoadPosNrmMtx(palette[0], 0);
            GXSetTevColor({static_cast<std::uint8_t>(i), 100, 100, 100});
            GXCallDisplayList(quad);
        }
        GXCopyDisp(&patch, true);
    });
}

// A frame of the main particle system, with one emitter that has taken the whole arena.
void FullArena(benchmark::State& state, ScParticleEmitter& emitter) {
    while (emitter.AddParticle()) {
    }
    TimeFrames(state, [] {
        GcGame::sParticleSystem->Process(0, kInstant, nullptr);
        GcGame::sParticleSystem->Render(nullptr);
        ScGraphicsDriver::ShowFrame();
    });
    state.counters["particles"] = emitter.GetNumParticles();
    emitter.kill();
}

// The library may call a benchmark function several times while it looks for an iteration count,
// so this setup has to bear repeating.
void StartParticles() {
    StartGraphicsDriver();
    ScNoise::Initialize(32768, 1);
    GcGame::SetUpParticleSystems();
}

void FullArenaOfGlow(benchmark::State& state) {
    StartParticles();
    const auto glow = GcCGlowEmitter::Create("patch", nullptr);
    glow->SetBehavior(1, 1000, 1, -1, {});
    glow->FadeIn();
    FullArena(state, *glow);
}

// The worst case: the smallest record, and noise for each.
void FullArenaOfFire(benchmark::State& state) {
    constexpr StRGBABytes kColor{255, 128, 0, 255};
    StartParticles();
    const auto fire = GcFireEmitter::CreateAt("patch", {-500, 0, -500}, {500, 1000, 500});
    fire->SetBehavior(1, 20, 5, kColor, {}, 1000, 50, 0);
    fire->Turbulence(3, 100, 0.1f);
    fire->Process(0, 0, nullptr);  // places the segment, so that the flames are spread along it
    FullArena(state, *fire);
}

// Real time, because processor time would leave out waiting for the graphics processor.
void Register(const char* name, void (*function)(benchmark::State&)) {
    benchmark::RegisterBenchmark(name, function)->UseRealTime()->Unit(benchmark::kMillisecond);
}

// The disc lives until all benchmarks have run, since they ask for its model by name. They run in
// the order of registration, which keeps the bare OpenGL one last.
void Run(bool video) {
    TestDisc disc;
    AddPatchModel(disc);
    disc.PowerOn({.display = video ? platform::Display::kOffscreen : platform::Display::kNone});

    Register("SkinnedTriangles/GX", SkinnedTrianglesThroughGX);
    Register("SkinnedTriangles/Engine", SkinnedTrianglesThroughEngine);
    Register("ThousandSprites", ThousandSprites);
    Register("FullArena/Glow", FullArenaOfGlow);
    Register("FullArena/Fire", FullArenaOfFire);
    if (video) Register("SkinnedTriangles/BareOpenGL", SkinnedTrianglesThroughBareOpenGL);
    benchmark::RunSpecifiedBenchmarks();
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // Initialize has taken its own flags out of argv, so --no-video is found as the first argument
    // left, even behind a benchmark flag.
    Run(argc < 2 || std::string_view(argv[1]) != "--no-video");
    platform::SwitchOff();
}
