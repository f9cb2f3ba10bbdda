// Collision volumes on their own: their files, their geometry and the camera's walls.
#include "engine/foundation/math/SfAngle.h"
#include "game/characters/director/GfCharacterDirector.h"
#include "game/combat/collision/GfCollisionFrustum.h"
#include "game/combat/collision/GfCollisionPhysics.h"
#include "game/combat/moves/GfMoveInterpreter.h"
#include "tests/game/support/WorldTest.h"
#include "tests/support/Damage.h"

namespace {

using tools::Block;
using tools::Bytes;
using Switch = GcCollisionPhysics::CollisionFlags;

// clang-format off
// A triangular block from -1 to 2 high: (0, 0), (4, 0), (0, 8).
const Bytes kTriangleFile = {2, 0, 0, 0,
                             2, 0, 0, 0,  0, 0, 0, 0x40,  0, 0, 0x80, 0xBF,  3, 0, 0, 0,
                             0, 0, 0, 0,  0, 0, 0, 0,
                             0, 0, 0x80, 0x40,  0, 0, 0, 0,
                             0, 0, 0, 0,  0, 0, 0, 0x41};

// Surface 7 everywhere, and light in 2 x 2 cells of 2 by 4 from (0, 0).
const Bytes kSurfaceFile = {2, 0, 0, 0,
                            7, 0, 0, 1,  0, 0, 0, 0,  0, 0, 0, 0,
                            0, 0, 0, 2,  1, 0, 0, 0,  28, 0, 0, 0,
                            0, 0, 0, 0,  0, 0, 0, 0,  0, 0, 0, 0x40,  0, 0, 0x80, 0x40,  2, 0, 0, 0,  2, 0, 0, 0,
                            10, 20, 30, 40};
// clang-format on

// Looks along -z from z = 0 to -1000. It is 200 high and 200 wide all the way.
void Shape(GcCollisionFrustum& frustum) {
    // The first four corners are the near face and the last four the far one, both in the same
    // order round, so corner n and corner n + 4 share a long edge.
    frustum.SetCorners({{{-100, 100, 0},
                         {100, 100, 0},
                         {100, -100, 0},
                         {-100, -100, 0},
                         {-100, 100, -1000},
                         {100, 100, -1000},
                         {100, -100, -1000},
                         {-100, -100, -1000}}});
    frustum.ChangeFrustumPlanes();
}

// Goes the whole way from bytes to volumes: files are put on the disc, a character is spawned from
// them, and its mCollisionPhysics is then asked directly instead of through the main loop.
class CollisionVolumes : public WorldTest {
protected:
    // Each character gets a new id, and with it a set of files of its own, whose names are given without that.
    GcCharacter& Load(const tools::NamedFiles& files, const ScPoint3d& position = {}, float yaw = 0) {
        // Counting from 1000 gives the name four digits, which the id below takes one by one. A
        // fifth digit would be left out of the id, and ids would repeat.
        const std::string name = std::to_string(mNextName++);
        // The files have to be on the disc before Spawn, which looks for them under this name.
        for (const auto& [suffix, bytes] : files) mDisc.Add(name + suffix, bytes);
        const ScIdentifier id({name[0], name[1], name[2], name[3], 0});
        GcCharacter& character = Spawn(id, id, false, position, yaw);
        // Puts the volumes in place now, since the callers read world coordinates straight away.
        character.mCollisionPhysics->Transform(position, yaw, true);
        return character;
    }

    // The prefix is empty because Load puts the character's own name in front.
    GcCharacter& Build(const tools::CollisionVolumes& volumes, const ScPoint3d& position = {}) {
        return Load(WriteCollisionFiles("", volumes), position);
    }

private:
    int mNextName = 1000;
};

// Numbered files are read from 0 upwards until one adds nothing: a missing number, an unknown
// kind, a second set of spheres, a body after a polygon or a damaged file. What stands behind it
// stays unread. The flags add up: 9 for a body and 4 for spheres make 13, while polygons give 10
// and take the body away.
TEST_F(CollisionVolumes, LoadUntilAFileAddsNothing) {
    // This table gives a radius of 30 and the record below one of 7, so the radius tells which of
    // them made the body.
    const Bytes table = tools::WriteCylinderTable({});
    const Bytes cylinder = WriteCdx(tools::CollisionCylinder{.radius = 7});
    const Bytes spheres = WriteCdx(std::vector<tools::CollisionSphere>(2));
    const Bytes& block = kTriangleFile;
    // One missing byte is enough for the block to be refused, and the intact block behind it is
    // then not read either.
    const Bytes cut(block.begin(), block.end() - 1);
    const struct {
        const char* what;
        tools::NamedFiles files;
        std::uint32_t flags;
        float radius;
        std::size_t polygons = 0;
    } cases[] = {
        {"nothing", {}, 0, 0},
        {"a table", {{"_cylinder.slb", table}}, 9, 30},
        {"a record", {{"0.cdx", cylinder}}, 9, 7},
        {"a record replaces the table", {{"_cylinder.slb", table}, {"0.cdx", spheres}, {"1.cdx", cylinder}}, 13, 7},
        {"spheres alone", {{"0.cdx", spheres}}, 4, 0},
        {"polygons drop the body", {{"0.cdx", cylinder}, {"1.cdx", block}, {"2.cdx", block}}, 10, 0, 2},
        {"a body after a polygon", {{"0.cdx", block}, {"1.cdx", cylinder}, {"2.cdx", block}}, 10, 0, 1},
        {"spheres twice", {{"0.cdx", spheres}, {"1.cdx", spheres}, {"2.cdx", block}}, 4, 0},
        {"a gap", {{"0.cdx", block}, {"2.cdx", block}}, 10, 0, 1},
        {"an unknown kind", {{"0.cdx", block}, {"1.cdx", {66, 0, 0, 0}}, {"2.cdx", block}}, 10, 0, 1},
        {"a file cut short", {{"_cylinder.slb", table}, {"0.cdx", cut}, {"1.cdx", block}}, 9, 30},
    };
    BootWorld();
    for (const auto& [what, files, flags, radius, polygons] : cases) {
        const GcCollisionPhysics& physics = *Load(files).mCollisionPhysics;
        EXPECT_EQ(physics.mFlags.Bits(), flags) << what;
        // A missing body counts as radius 0, which shows that polygons have removed the cylinder
        // loaded before them.
        EXPECT_EQ(physics.mCylinder ? physics.mCylinder->mRadius : 0, radius) << what;
        EXPECT_EQ(physics.mPolys.size(), polygons) << what;
    }
    EXPECT_EQ(TakeReport().size(), 1) << "only the file that is cut short";
}

TEST_F(CollisionVolumes, ASphereBlockMatchesItsLiteralBytes) {
    // One sphere of radius 15 at (1, 2, 3) from the bone 0x04030201, which this body lacks: so from the body itself.
    // clang-format off
    const Bytes literal = {4, 0, 0, 0,  1, 0, 0, 0,
                           0, 0, 0x70, 0x41,  1, 2, 3, 4,  0, 0, 0x80, 0x3F,  0, 0, 0, 0x40,  0, 0, 0x40, 0x40};
    // clang-format on
    EXPECT_EQ(WriteCdx(std::vector{tools::CollisionSphere{.bone = ScIdentifier(0x04030201u), .offset = {1, 2, 3}}}),
              literal);
    // The writer has been held against the literal bytes, and now the loader gets the same bytes.
    // A mistake shared by writer and loader could not cancel itself out.
    BootWorld();
    const GcCollisionPhysics& physics = *Load({{"0.cdx", literal}}).mCollisionPhysics;
    EXPECT_EQ(physics.mFlags.Bits(), 4);
    ASSERT_EQ(physics.mAttackSpheres->GetSpheres().size(), 1);
    const GcAttackSphere& sphere = physics.mAttackSpheres->GetSpheres()[0];
    EXPECT_EQ(sphere.mRadius, 15);
    // The body is at the origin and not turned, so the offset is also the centre in the world.
    EXPECT_TRUE(Near(sphere.mCentre, {1, 2, 3}));
}

TEST_F(CollisionVolumes, ACylinderFollowsItsOwner) {
    // Radius 2, height 8, base 1, zones at 3 and 4; then radius 2, height 6, at (0, 8).
    Bytes table = {0x40, 0, 0, 0, 0x41, 0, 0, 0, 0x3F, 0x80, 0, 0, 0x40, 0x40, 0, 0, 0x40, 0x80, 0, 0};
    // Sixteen bytes come before the table's floats. A filler other than zero would show if any of
    // it got into the body. The table has its high bytes first, the record its low bytes.
    table.insert(table.begin(), 16, 0x55);
    const Bytes record = {1, 0, 0, 0, 0, 0, 0, 0x40, 0, 0, 0xC0, 0x40, 0, 0, 0, 0, 0, 0, 0, 0x41};
    const auto heightsOf = [](const GcBoundingCylinder& c) {
        return std::array{c.mBottom, c.mThirdHeight, c.mTwoThirdsHeight, c.mTop};
    };
    BootWorld();

    // The table's heights all count from the owner at 100: + 1, + 3, + 4 and + 8. The height is
    // not added to the base, or the top would be 109.
    const GcBoundingCylinder& body = *Load({{"_cylinder.slb", table}}, {10, 100, 20}).mCollisionPhysics->mCylinder;
    EXPECT_EQ(body.mCentre, ScPoint3d(10, 0, 20));
    EXPECT_EQ(heightsOf(body), (std::array{101.f, 103.f, 104.f, 108.f}));

    GcCollisionPhysics& physics = *Load({{"0.cdx", record}}, {10, 100, 20}, 90).mCollisionPhysics;
    // A yaw of 90 turns +z into +x, so the offset of 8 along z ends up in x: 10 + 8 = 18.
    EXPECT_TRUE(Near(physics.mCylinder->mCentre, {18, 0, 20}, 0.01f));
    // A record has no zones of its own, so they are thirds of the height: 6 / 3 = 2 for each.
    EXPECT_EQ(heightsOf(*physics.mCylinder), (std::array{100.f, 102.f, 104.f, 106.f}));

    // With false the position is a step from where the volume is, with true it is a place in the
    // world. Both calls here are just 0.05 away from the bottom of 100.
    physics.Transform({0, 0.05f, 0}, 0, false);
    physics.Transform({10, 100.05f, 20}, 90, true);
    EXPECT_EQ(physics.GetBottom(), 100) << "tiny moves are ignored";
    physics.Transform({0, 5, 0}, 0, false);
    physics.Transform({10, 50, 20}, 90, true);
    // The old bottom is where the call before left the volume, 100 + 5, and the new one is the
    // absolute 50.
    EXPECT_EQ(physics.mCylinder->mOldBottom, 105);
    EXPECT_EQ(physics.GetBottom(), 50);
}

TEST_F(CollisionVolumes, APolygonTurnsMovesAndReverses) {
    BootWorld();
    // The yaw of 90 takes a local (x, z) to (z, -x): (4, 0) becomes (0, -4) and (0, 8) becomes (8,
    // 0), and then 100 is added to x.
    GcCollisionPhysics& physics = *Load({{"0.cdx", kTriangleFile}}, {100, 10, 0}, 90).mCollisionPhysics;
    GcBoundingPoly& triangle = *physics.mPolys[0];

    // Its corners are now at (100, 0), (100, -4) and (108, 0).
    EXPECT_TRUE(triangle.InteriorPt({105, 0, -1}));
    // The slanted edge runs from (100, -4) to (108, 0), so at x = 105 it is at z = -1.5: -1 is
    // inside and -2 outside.
    EXPECT_FALSE(triangle.InteriorPt({105, 0, -2}));
    EXPECT_FALSE(triangle.InteriorPt({101, 0, 1}));
    // The floor of a solid block is its top: 10 + 2.
    EXPECT_EQ(physics.GetFloor(), 12);
    EXPECT_TRUE(triangle.CollisionWithSphere({101, 10, -1}, 0.1f));
    EXPECT_TRUE(triangle.CollisionWithSphere({104, 10, 1}, 1.1f));
    // The nearest point is the corner (100, 0), 3 and 4 away, which makes a distance of 5 between
    // the two radii tried.
    EXPECT_TRUE(triangle.CollisionWithSphere({97, 10, 4}, 5.1f));
    EXPECT_FALSE(triangle.CollisionWithSphere({97, 10, 4}, 4.9f));
    // Over the triangle, but its lowest point is at 13 and the block ends at 12.
    EXPECT_FALSE(triangle.CollisionWithSphere({101, 14, -1}, 1));

    // Reversed, the block is a room: its floor is now the bottom, 10 - 1 = 9, and a sphere
    // collides outside the triangle instead of inside.
    triangle.Reverse();
    physics.Transform({0, 10, 0}, 0, true);
    EXPECT_EQ(physics.GetFloor(), 9);
    // This is the height given to Transform, not the floor, which is 1 lower.
    EXPECT_EQ(GcCharacterDirector::mBottomOfArena, 10);
    EXPECT_FALSE(triangle.CollisionWithSphere({1, 10, 1}, 0.5f));
    EXPECT_TRUE(triangle.CollisionWithSphere({50, 10, 50}, 0.5f));
    // The point lies within the triangle, so distances above 0 show that the lines now have their
    // positive side inwards.
    for (const GcBoundaryLine& edge : triangle.mWorldLines) EXPECT_GT(edge.DistanceTo({1, 0, 1}), 0);
}

TEST_F(CollisionVolumes, AreSwitchedOneByOneOrAllAtOnce) {
    BootWorld();
    GcCollisionPhysics& arena = *Arena().mCollisionPhysics;
    const auto enabled = [&] {
        std::string marks;
        for (const auto& polygon : arena.mPolys) marks += polygon->mEnabled ? '#' : '.';
        return marks;
    };
    // Polygon 0 ends up off although there is no 0 in this list, and switching 77 on does not
    // bring it back. 3 is switched on again, so 0 and 2 are the dots below.
    for (const std::uint8_t polygon : {255, 2, 3, 77}) arena.Disable(Switch::kBoundary, polygon);
    arena.Enable(Switch::kBoundary, 3);
    arena.Enable(Switch::kBoundary, 77);
    EXPECT_EQ(enabled(), ".#.##");
    EXPECT_EQ(arena.GetTop(1), 600);
    // There are five polygons, and a number beyond them gives 0 instead of a read past the end.
    EXPECT_EQ(arena.GetTop(77), 0);
    // Without a polygon number the whole boundary goes: the bits are cleared and polygon 1 no
    // longer has a height.
    arena.Disable(Switch::kBoundary);
    EXPECT_EQ(arena.mFlags.Bits(), 0);
    EXPECT_EQ(arena.GetTop(1), 0);
    arena.Enable(Switch::kAll);
    // kAll brings back what the arena has, 2 and 8, and no bits for a body or spheres. The
    // polygons switched off singly return too.
    EXPECT_EQ(arena.mFlags.Bits(), 0xA);
    EXPECT_EQ(enabled(), "#####");

    GcCollisionPhysics& crate = *AddProp({}).mCollisionPhysics;
    crate.Disable(Switch::kAttackSpheres);
    // AddCylinders needs the attack spheres to be on. With them off it leaves the flags at 8 + 1.
    crate.AddCylinders();
    EXPECT_EQ(crate.mFlags.Bits(), 0x9);
    crate.Enable(Switch::kAttackSpheres);
    crate.AddCylinders();
    // Now the body's 1 has given way to 0x20, while 8 and 4 are there as before: 0x20 + 8 + 4.
    EXPECT_EQ(crate.mFlags.Bits(), 0x2C);
    EXPECT_EQ(crate.GetTop(), 60);
}

TEST_F(CollisionVolumes, ASurfaceMapTellsWhatLiesUnderAPoint) {
    // Every call spawns a character with files of its own. It stays in the world, so the reference
    // is good after the call.
    const auto mapped = [&](const Bytes& map) -> const GcBoundingPoly& {
        return *Load({{"0.cdx", kTriangleFile}, {"0.bam", map}}, {100, 0, 0}).mCollisionPhysics->mPolys[0];
    };
    const auto lightAt = [](const GcBoundingPoly& polygon, float x, float z) {
        return polygon.GetBamInfo({x, 0, z}, GeSurfaceLayer::kLight);
    };
    tools::SurfaceLayer light{.layer = GeSurfaceLayer::kLight, .cellSize = {2, 4}, .cells = {{10, 20}, {30, 40}}};
    EXPECT_EQ(tools::WriteBam({{.constant = 7}, light}), kSurfaceFile);
    BootWorld();

    const GcBoundingPoly& ground = mapped(kSurfaceFile);
    // The four bytes 7, 0, 0, 1 come back whole, low byte first, and not just the 7.
    EXPECT_EQ(ground.GetBamInfo({}, GeSurfaceLayer::kSurface), 0x01000007);
    // The map moves with its owner, so cells count from x = 100: 1.9 / 2 and 3.9 / 4 both round
    // down to 0. At 102 the second column begins.
    EXPECT_EQ(lightAt(ground, 101.9f, 3.9f), 10);
    EXPECT_EQ(lightAt(ground, 102, 3.9f), 20);
    // Points off the map are held to its border, here the first column and the last row.
    EXPECT_EQ(lightAt(ground, -1e30f, 1e30f), 30);

    EXPECT_EQ(lightAt(mapped(tools::WriteBam({{}})), 100, 0), -1);
    EXPECT_EQ(lightAt(mapped(tools::WriteBam({5, light})), 100, 0), -1) << "too many layers";
    // The point lies in the first cell, so the missing last byte costs the whole layer and not
    // just its own cell.
    EXPECT_EQ(lightAt(mapped(Bytes(kSurfaceFile.begin(), kSurfaceFile.end() - 1)), 100, 0), -1);
    // Finding the column divides by this width, so a layer with zero has to answer -1. The change
    // stays in light, hence this comes last.
    light.cellSize.x = 0;
    EXPECT_EQ(lightAt(mapped(tools::WriteBam({light})), 100, 0), -1);
}

// Nothing is compared here: it is enough that reading, moving and colliding come to an end on
// broken input.
TEST_F(CollisionVolumes, SurviveDamagedFiles) {
    BootWorld();
    GcCharacter& crate = AddProp({1, 0, 1});
    for (const Bytes& file : DamagedCopies(kTriangleFile)) {
        ScByteReader reader(file, std::endian::little);
        // The polygon's constructor starts behind the four bytes that tell the kind of file.
        reader.Skip(sizeof(std::uint32_t));
        GcBoundingPoly polygon(reader, Arena());
        polygon.ResetTransform();
        polygon.Transform({}, 10);
        GsContactSide mine, theirs;
        polygon.CollisionWith(*crate.mCollisionPhysics->mCylinder, 0, mine, theirs);
    }
    for (const Bytes& file : DamagedCopies(kSurfaceFile)) {
        ScByteReader reader(file, std::endian::little);
        // A point this far out gives huge cell numbers, so the lookup has to limit them by
        // whatever sizes the damaged file holds.
        GcSurfaceMap(reader).Find({1e9f, 0, 1e9f}, GeSurfaceLayer::kLight);
    }
}

TEST_F(CollisionVolumes, TheCamerasWallsPushThemBack) {
    BootWorld();
    GcCollisionFrustum frustum;
    Shape(frustum);
    // The offset is a step that is tried out: the character stays where it is, so one crate serves
    // for many calls.
    const auto pushOn = [&](GcCharacter& character, const ScVector& offset) {
        GsBoundaryResult result;
        const bool contact = character.mCollisionPhysics->BoundaryCollisionWith(frustum, offset, result);
        EXPECT_EQ(contact, result.contacts.size() == 1 && result.contacts[0].code == GeContact::kFrustum);
        return result.push;
    };

    GcCharacter& crate = AddProp({0, 0, -500});
    // 70 + 30 just reaches the wall at 100, which is no contact. The 900 upwards makes no
    // difference.
    EXPECT_EQ(pushOn(crate, {70, 900, 0}), kZeroVector);
    EXPECT_FALSE(crate.mMoveInterpreter->mMotionFrozen);
    // 80 + 30 is 10 past the wall, and a gap of 0.5 comes on top.
    EXPECT_TRUE(Near(pushOn(crate, {80, 0, 0}), {-10.5f, 0, 0}));
    EXPECT_TRUE(Near(pushOn(crate, {-80, 0, 0}), {10.5f, 0, 0}));
    // It is 10 past the right wall as well, but the push is for the near one alone: -500 + 490 +
    // 30 = 20, and 0.5 more.
    EXPECT_TRUE(Near(pushOn(crate, {80, 0, 490}), {0, 0, -20.5f})) << "the near wall comes first";
    EXPECT_TRUE(crate.mMoveInterpreter->mMotionFrozen);
    // 300 across does not fit between walls 200 apart, so the step is taken back over the ground
    // and its height is left alone.
    EXPECT_TRUE(Near(pushOn(Build({.body = {{.radius = 150}}}, {0, 50, -500}), {3, 4, 5}), {-3, 0, -5})) << "wedged";

    GcCharacter& block = Build({.polygons = {Block({-10, 0, -10}, {10, 10, 10})}}, {95, 0, -500});
    // The block would reach 95 + 10 + 100 = 205. It is not pushed by the 105 that are too much,
    // but gets its step back and 0.01 more.
    EXPECT_TRUE(Near(pushOn(block, {100, 0, 0}), {-100.01f, 0, 0}));
    EXPECT_EQ(pushOn(Build({.polygons = {tools::Enclosure({-10, 0, -10}, {10, 10, 10})}}), {1, 0, 0}), kZeroVector);

    // Tilted by 60 degrees, the near wall needs twice the way over the ground; lying flat, it cannot push at all.
    const auto tiltDown = [&](float degrees) {
        // Starts from the upright shape again, or the tilts would add up.
        Shape(frustum);
        ScMatrix tilt;
        tilt.MakeRotation(ScPoint3d(-degrees * kPi / 180, 0, 0));
        frustum.Transform(tilt);
    };
    tiltDown(60);
    // From -30 to 30 high, the crate has its middle on the axis of the tilt. It needs 30 + 0.5
    // square to the wall, and 30.5 / cos 60 = 61 along z.
    EXPECT_TRUE(Near(pushOn(crate, {0, -30, 500}), {0, 0, -61}, 0.01f));
    tiltDown(90);
    EXPECT_EQ(pushOn(crate, {0, -30, 500}), kZeroVector);
}

TEST(CollisionFrustum, MeasuresWhatIsInside) {
    GcCollisionFrustum frustum;
    EXPECT_EQ(frustum.SphereOverlapPercentage({}, 10), 0) << "no width";
    Shape(frustum);

    // Two bits for two walls: the centre is on the left one and 5 from the far one. A height of
    // 500 does not count.
    EXPECT_EQ(frustum.CollisionWithSphere({-100, 500, -995}, 10).Bits(), 6);
    EXPECT_EQ(frustum.CollisionWithSphere({-90, 0, -10}, 10).Bits(), 0);
    ScVector normal = kYAxis;
    EXPECT_EQ(frustum.CollisionWithPoint({0, 500, -1}, normal), 0);
    EXPECT_EQ(normal, kYAxis);
    // 50 past the right wall and 7 past the far one: the answer is the 7, with the normal that
    // leads back in from there.
    EXPECT_EQ(frustum.CollisionWithPoint({150, 0, -1007}, normal), 7);
    EXPECT_EQ(normal, kZAxis);

    const auto verdicts = [&](const ScPoint3d& p) {
        return std::array{frustum.IsEntirelyInside(p, 10), frustum.IsOutside(p, 10), frustum.IsEntirelyOutside(p, 10)};
    };
    EXPECT_EQ(verdicts({0, 90, -500}), (std::array{true, false, false}));
    // From 99 to 119 it crosses the top, and then none of the three holds.
    EXPECT_EQ(verdicts({0, 109, -500}), (std::array{false, false, false}));
    // The near wall is stricter: reaching 1 beyond it already counts as outside, though not
    // entirely.
    EXPECT_EQ(verdicts({0, 0, -9}), (std::array{false, true, false}));
    EXPECT_EQ(verdicts({0, -111, -500}), (std::array{false, true, true}));

    // 150 from the left of 200 gives (200 - 140) / 200, and halfway down (200 - 90) / 200.
    EXPECT_FLOAT_EQ(frustum.SphereOverlapPercentage({50, 0, -500}, 10), 0.3f);
    // With the centre on the far wall half the sphere is beyond it, so 0.3 is halved. At 11 past
    // the wall, more than the radius, nothing is left.
    EXPECT_FLOAT_EQ(frustum.SphereOverlapPercentage({50, 0, -1000}, 10), 0.15f);
    EXPECT_EQ(frustum.SphereOverlapPercentage({50, 0, -1011}, 10), 0);
    EXPECT_FLOAT_EQ(frustum.BoundingBoxOverlapPercentage({50, 0, -500}, {20, 20, 20}), 0.55f);
}

TEST(CollisionLines, CrossWithTheirEndsButNeverInParallel) {
    // The lines cross as seen from above, and the height is the first one's: 4 * 2 / 8 = 1, though
    // the second lies at 0.
    EXPECT_EQ(GrLinesIntersect({0, 0, 0}, {8, 4, 0}, {2, 0, -1}, {2, 0, 3}), ScPoint3d(2, 1, 0));
    EXPECT_EQ(GrLinesIntersect({0, 0, 0}, {8, 0, 0}, {8, 0, 0}, {8, 0, 3}), ScPoint3d(8, 0, 0));
    EXPECT_FALSE(GrLinesIntersect({0, 0, 0}, {8, 0, 0}, {2, 0, 1}, {2, 0, 3}));
    // These two share the stretch from 2 to 8, but parallel lines have no single point to give
    // back.
    EXPECT_FALSE(GrLinesIntersect({0, 0, 0}, {8, 0, 0}, {2, 0, 0}, {9, 0, 0}));
}

}  // namespace
