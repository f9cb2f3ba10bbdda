#include "sample/art/Props.h"
#include "sample/art/arena/Courtyard.h"
#include "sample/art/arena/Layout.h"
#include "sample/fight/Fight.h"
#include "tools/characters/CharacterInfoWriter.h"
#include "tools/collision/CollisionWriter.h"
#include "tools/tables/ArenaTables.h"
#include "tools/tables/CameraTables.h"
#include "tools/tables/LightsTable.h"
#include "tools/tables/MoveTables.h"

namespace sample {
namespace {

using namespace courtyard;
using enum GeCharacterFlag;

// Where one can go: inside the pillars, and higher than any jump or throw.
constexpr Solid kRoom{{-772, 0, -563}, {772, 2000, kFloor.maximum.z}};

ScPoint3d ToPoint(Vector3 v) { return {v.x, v.y, v.z}; }
ScVector ToVector(Vector3 v) { return {v.x, v.y, v.z}; }

tools::CollisionPolygon BlockAbout(Vector3 origin, const Solid& solid) {
    return tools::Block(ToPoint(solid.minimum - origin), ToPoint(solid.maximum - origin));
}

// It reaches to the wall behind it, so that nobody is wedged in between, and is too high to land on.
Solid Surround(const Post& torch) {
    constexpr float kNarrowestGap = 80;
    const Vector3 half{torch.radius, 0, torch.radius};
    Solid solid{torch.base - half, torch.base + half};
    for (float Vector3::*axis : {&Vector3::x, &Vector3::z}) {
        if (solid.minimum.*axis - kRoom.minimum.*axis < kNarrowestGap) solid.minimum.*axis = kFloor.minimum.*axis;
        if (kRoom.maximum.*axis - solid.maximum.*axis < kNarrowestGap) solid.maximum.*axis = kFloor.maximum.*axis;
    }
    solid.maximum.y = kRoom.maximum.y;
    return solid;
}

// The computer's map has two nodes: the floor and the block, which it can hop onto by either of its open sides.
enum Node : std::uint32_t { kFloorNode, kBlockNode };

tools::PathNode AcrossBlockEdges(Node from, Node to) {
    const ScPoint3d low = ToPoint(kBlock.minimum), high = ToPoint(kBlock.maximum);
    return {from, {{{low.x, high.y, high.z}, high, to}, {{high.x, high.y, low.z}, high, to}}};
}

tools::CollisionVolumes BlockVolumes() {
    tools::CollisionPolygon polygon = BlockAbout(kBlock.Base(), kBlock);
    polygon.path = AcrossBlockEdges(kBlockNode, kFloorNode);
    return {.polygons = {polygon}};
}

tools::CollisionVolumes CourtyardVolumes() {
    tools::CollisionVolumes volumes{.polygons = {tools::Enclosure(ToPoint(kRoom.minimum), ToPoint(kRoom.maximum))}};
    volumes.polygons.front().path = AcrossBlockEdges(kFloorNode, kBlockNode);
    for (const Post& torch : kTorches) volumes.polygons.push_back(BlockAbout({}, Surround(torch)));
    for (const Solid& rim : kBasinRim) volumes.polygons.push_back(BlockAbout({}, rim));
    return volumes;
}

// A jumping fighter finds a ledge by a level above its head, which must lie inside it: hence the height.
tools::CollisionVolumes LedgeVolumes() {
    Solid tall = kLedge;
    tall.maximum.y = kRoom.maximum.y;
    tools::CollisionPolygon polygon = BlockAbout(kLedge.Base(), tall);
    polygon.flags.Set(GePolygonFlag::kHangable);
    return {.polygons = {polygon}};
}

tools::CollisionVolumes CrateVolumes() {
    constexpr float kRadius = kCrateSize * 0.6f;
    return {.body = tools::CylinderTable{.radius = kRadius, .height = kCrateSize},
            .spheres = {{{.radius = kRadius, .offset = {0, kCrateSize / 2, 0}}}}};
}

// The computer does not see what has no character info.
tools::NamedFiles CrateWithTables(const std::string& id) {
    tools::NamedFiles files = CrateFiles(id);
    files.push_back({id + "_movedata.slb", tools::WriteMoveData({.dropDistanceAsItem = kCrateSize * 0.6f})});
    files.push_back({id + "_characterinfo.slb", tools::WriteCharacterInfo({})});
    return files;
}

// A kind of object, and everywhere that one stands.
struct Furnishing {
    const char (&id)[5];
    tools::NamedFiles (*art)(const std::string& id) = nullptr;
    tools::CollisionVolumes volumes{};
    GcCharacterFlagSet flags{};
    std::vector<Vector3> places{};
};

// The ground comes first: it draws the shadows, which whatever stands on it must then cover.
std::vector<Furnishing> Furnishings() {
    constexpr GcCharacterFlagSet kGround(kPlatform, kUnlit, kReceivesShadows, kMasksShadows);
    const tools::CylinderTable pole{.radius = kPole.radius, .height = kPole.height};
    return {{"yard", CourtyardFiles, CourtyardVolumes(), kGround, {Vector3{}}},
            {"dais", BlockFiles, BlockVolumes(), kGround, {kBlock.Base()}},
            {"ledg", LedgeFiles, LedgeVolumes(), {kPlatform, kCeiling, kUnlit}, {kLedge.Base()}},
            {"mast", PoleFiles, {.body = pole}, {kClimbable, kUnlit}, {kPole.base}},
            {"crat",
             CrateWithTables,
             CrateVolumes(),
             {kPickup, kThrowie, kSolid, kTracksFloor},
             {{-380, 0, -160}, {330, 0, -300}, {380, 0, 300}}}};
}

tools::NamedFiles ObjectFiles() {
    tools::NamedFiles files;
    std::vector<tools::Placement> placements;
    for (const Furnishing& object : Furnishings()) {
        const ScIdentifier key = GrObjectKey(ScIdentifier(object.id));
        for (Vector3 place : object.places) placements.push_back({key, ToPoint(place)});
        Append(files, object.art(object.id));
        Append(files, WriteCollisionFiles(object.id, object.volumes));
    }
    files.push_back({"yard_arena.slb", WriteArenaTable(placements)});
    return files;
}

std::vector<tools::Light> Lights() {
    constexpr Vector3 kTowardsOpenSky{0.75f, 0.25f, 0.6f};
    // The sun is the brightest, so the shadows are its.
    std::vector<tools::Light> lights{
        {.type = GeLightType::kDirectional, .posDir = ToVector(-kTowardsSun), .color = {255, 226, 186}},
        {.type = GeLightType::kDirectional, .posDir = ToVector(-kTowardsOpenSky), .color = {160, 160, 205}}};
    for (const Post& torch : kTorches) {
        lights.push_back(
            {.posDir = ToVector(torch.Top()), .color = {110, 56, 16}, .farStart = 0, .farEnd = kTorchRange});
    }
    return lights;
}

// The camera slides along a rail in front of the courtyard, and moves in and out from there.
tools::NamedFiles CameraFiles() {
    constexpr float kHalfLength = 520, kHeight = 320, kDistance = 1200;
    const std::vector<tools::CameraKey> rail{{0, {-kHalfLength, kHeight, kDistance}},
                                             {0.5f, {0, kHeight, kDistance}},
                                             {1, {kHalfLength, kHeight, kDistance}}};
    return {{"yard_rail.slb", WriteCameraSpline(rail)},
            {"yard_camera.slb", tools::WriteCameraSettings({.zoomOutLimit = 1100})}};
}

// In the order in which fighters take them. Each faces the middle.
std::vector<tools::NamedPosition> StartingPlaces() {
    return {{ScIdentifier("pos1"), {-170, 0, 0}, 90},
            {ScIdentifier("pos2"), {170, 0, 0}, -90},
            {ScIdentifier("pos3"), {-60, 0, -260}, 13},
            {ScIdentifier("pos4"), {60, 0, 220}, -165}};
}

// Where each torch's flame burns, as 'trc1' and on.
std::vector<tools::NamedPosition> TorchTops() {
    std::vector<tools::NamedPosition> tops;
    for (const Post& torch : kTorches) {
        tops.push_back(
            {ScIdentifier(ScIdentifier("trc1") + static_cast<std::uint32_t>(tops.size())), ToPoint(torch.Top())});
    }
    return tops;
}

}  // namespace

tools::NamedFile ObjectTable() {
    std::vector<tools::ObjectKind> kinds;
    for (const Furnishing& object : Furnishings()) {
        const ScIdentifier id(object.id);
        kinds.push_back({.id = GrObjectKey(id), .characterID = id, .flags = object.flags});
    }
    return {tools::kObjectTableFile, WriteObjectTable(kinds)};
}

tools::NamedFiles ArenaFiles() {
    tools::NamedFiles files{{"yard_lights.slb", WriteLightsTable(Lights())},
                            {"yard_places.slb", WritePositionTable(StartingPlaces())},
                            {"yard_torches.slb", WritePositionTable(TorchTops())}};
    Append(files, ObjectFiles());
    Append(files, CameraFiles());
    return files;
}

}  // namespace sample
