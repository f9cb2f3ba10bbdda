/*
 * Builds small scene trees out of logging probes and checks what gets processed, drawn and found
 * in them, and in which order. The fixture holds a process manager, a renderer and a root group;
 * tests hang probes under the root, run them with Process, render them with Draw, and compare the
 * text that the probes append to one shared log. Taking the log also empties it, so a comparison
 * sees just what was written since the last one. The final test stands outside the fixture and
 * checks the order of view ports on the primary screen.
 */
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>

#include "engine/foundation/process/SfProcessManager.h"
#include "engine/render/scene/SfRenderDirectors.h"
#include "engine/render/scene/SfScreen.h"
#include "engine/render/scene/SfSprite.h"
#include "engine/render/transforms/SfBasicTransforms.h"
#include "engine/render/transforms/SfPYRTransform.h"
#include "engine/render/transforms/SfTransformer.h"
#include "platform/Console.h"
#include "tests/support/Near.h"

namespace {

constexpr ScIdentifier kA("aaaa"), kB("bbbb"), kC("cccc");
constexpr int kTransparent = ScRenderNode::kTransparentPriority;

std::string gLog;

// Logs its name when processed, and its name and the current priority when drawn.
struct Probe : ScRenderObject {
    // The second value of the sphere is the squared radius, so the 4 reads back as a radius of 2
    // in the tests below.
    Probe(char newName, const ScPoint3d& center = {}) : name(newName) { mBoundingSphere = {center, 4}; }

    bool Process(float, float, ScRenderNode*) override {
        gLog += name;
        return body();
    }
    int Render(ScRenderNode*) override {
        gLog += name + std::to_string(ScRendererDirector::sCurrentRenderer->GetRenderPriority()) + ' ';
        // Each queued answer is used once and names the priority at which the object wants to be
        // drawn again. A probe with an empty queue is finished after one drawing.
        if (answers.empty()) return ScRenderNode::kDonePriority;
        const int answer = answers.front();
        answers.pop_front();
        return answer;
    }
    std::optional<StZOrderKey> GetZOrderKey() const override { return key; }

    char name = 0;
    // Returning false means "not ready": the group then reports false as well and runs this object
    // again on the next call.
    std::function<bool()> body = [] { return true; };
    std::deque<int> answers;
    // While unset, the object has no sort key of its own and is sorted by the place of its node.
    std::optional<StZOrderKey> key;
};

class Scene : public testing::Test {
protected:
    Scene() {
        platform::PowerOn({});
        // Engine code and Probe::Render reach the manager and the renderer through globals, so
        // both must point at this fixture's own before a test processes or draws.
        gProcessManager = &manager;
        ScRendererDirector::sCurrentRenderer = renderer.Get();
        manager.Process();  // makes new objects due
    }

    ScRenderNode* Add(ScRenderObject* object) {
        auto* node = new ScRenderNode(object);
        root->AddChild(node);
        return node;
    }
    Probe* AddAnswering(char name, std::deque<int> answers) {
        auto* probe = new Probe(name);
        probe->answers = std::move(answers);
        Add(probe);
        return probe;
    }

    bool Process() { return root->Process(0, 0); }
    static std::string Log() { return std::exchange(gLog, {}); }
    std::string Draw() {
        // Drops whatever an earlier Process logged, so that the result holds drawing entries
        // alone.
        gLog.clear();
        renderer->Render(root.Get());
        return Log();
    }

    ScProcessManager manager;
    ScAutoRefPtr<ScRenderer> renderer = SrNew<ScRenderer>();
    ScAutoRefPtr<ScRenderNodeGroup> root = SrNew<ScRenderNodeGroup>(nullptr, nullptr, kA);
};

TEST_F(Scene, ASharedObjectRunsOnceInAFrameAndARetryRunsOnlyWhatWasNotReady) {
    auto* shared = new Probe('s');
    auto* late = new Probe('l');
    late->body = [] { return false; };
    Add(shared);
    ScRenderNode* lateNode = Add(late);
    ScRenderNode* second = Add(shared);

    // Work is counted by object and frame, not by node. The probe s runs once for its two nodes,
    // yet the second node still receives the sphere with radius 2, while the node of the unready l
    // stays at 0.
    EXPECT_FALSE(Process());
    EXPECT_EQ(Log(), "sl");
    EXPECT_EQ(second->GetBoundingSphere().GetRadius(), 2);
    EXPECT_EQ(lateNode->GetBoundingSphere().GetRadius(), 0);

    late->body = [] { return true; };
    EXPECT_TRUE(Process());
    EXPECT_EQ(Log(), "l");

    // This starts a new frame. Without it s would still count as done, as the retry above shows.
    manager.Process();
    Process();
    EXPECT_EQ(Log(), "sl");
}

TEST_F(Scene, AChildThatRemovesItselfStopsTheGroup) {
    auto* leaver = new Probe('a');
    ScRenderNode* node = Add(leaver);
    // The comma operator makes the probe itself answer true, so the false from the first Process
    // comes from the changed child list. The group breaks off there, and b runs on the second
    // call.
    leaver->body = [&] { return root->RemoveChild(node), true; };
    Add(new Probe('b'));

    EXPECT_FALSE(Process());
    EXPECT_EQ(Log(), "a");
    EXPECT_TRUE(Process());
    EXPECT_EQ(Log(), "b");
}

TEST_F(Scene, TheProcessManagerNeverRunsAStaticChild) {
    auto* node = new ScRenderNode(new Probe('a'), nullptr, kB, ScRenderNode::kStaticFlag);
    root->AddChild(node);
    // The node is now known to both the manager and the group. One "a" in the log after three
    // passes shows that the group alone ran it.
    manager.AddProcess(node, SeProcessPriority::kNormal);
    Process();
    manager.Process();
    manager.Process();
    EXPECT_EQ(Log(), "a");
}

TEST_F(Scene, SearchesGoAsDeepAsAskedAndAClonedTreeStandsAlone) {
    auto* middle = new ScRenderNodeGroup(nullptr, nullptr, kB);
    auto* leaf = new ScRenderNode(new Probe('a'), nullptr, kC);
    root->AddChild(middle);
    middle->AddChild(leaf);

    // The number limits how many levels are searched, and the last argument leaves the starting
    // node out. The leaf lies two levels below the root, so 1 misses it and 2 finds it; upwards
    // the same holds for reaching the root from the leaf.
    EXPECT_EQ(root->FindChild(kA, 0, false), root.Get());
    EXPECT_EQ(root->FindChild(kA, 2, true), nullptr);
    EXPECT_EQ(root->FindChild(kC, 1, true), nullptr);
    EXPECT_EQ(root->FindChild(kC, 2, true), leaf);
    EXPECT_EQ(leaf->FindParent(kB, 0, true), middle);
    EXPECT_EQ(leaf->FindParent(kA, 1, true), nullptr);
    EXPECT_EQ(leaf->FindParent(kA, 2, true), root.Get());

    ScAutoRefPtr<ScRenderNode> clone = root->Clone();
    const ScAutoRefPtr<ScRenderNode> clonedLeaf = clone->FindChild(kC, 2, true);
    EXPECT_NE(clonedLeaf.Get(), leaf);
    // Cloning makes new nodes but shares the render object between the old leaf and the new one.
    EXPECT_EQ(clonedLeaf->GetRenderObject(), leaf->GetRenderObject());
    EXPECT_EQ(clonedLeaf->FindParent(kA, 2, true), clone.Get());

    // A child does not keep its parents alive. Releasing the cloned root also takes away the
    // cloned middle group, and the leaf, held by its own reference, must then see a null parent
    // and not a dangling one.
    clone = nullptr;
    EXPECT_EQ(clonedLeaf->GetParentNode(), nullptr);
}

TEST_F(Scene, TransformationsActFromTheInnermostOutwards) {
    const auto composite = SrNew<ScSOOPTransform>();
    composite->mScale = SrNew<ScScaleTransform>(ScPoint3d(3, 3, 3));
    composite->SetRotation({0, 2, 0, 2});  // a quarter turn about y, not of unit length
    composite->SetTranslation({1, 0, 0});
    auto* inner = new ScTransformer(new Probe('a', {0, 0, 1}), new ScTranslateTransform({0, 0, 1}));
    ScRenderNode* node = Add(new ScTransformer(inner, composite.Get()));
    node->SetTransformation(new ScTranslateTransform({0, 5, 0}));

    ScMatrix local;
    EXPECT_TRUE(node->GetLocalMatrix(local));
    // The point goes from (0, 0, 1) to (0, 0, 2) by the inner translation, to (0, 0, 6) by the
    // scale, to (6, 0, 0) by the turn, to (7, 0, 0) by the composite's translation and to (7, 5,
    // 0) by the node's own.
    EXPECT_TRUE(Near(Carried({0, 0, 1}, local), {7, 5, 0}));
    EXPECT_FALSE(root->GetLocalMatrix(local));

    // The node's own transformation has no part in its position or its sphere.
    EXPECT_EQ(node->GetWorldPosition(), kZeroPoint3d);
    // The position is zero until processing places the node. It then follows the centre of the
    // probe's sphere, (0, 0, 1), and not the local origin, which would land at (4, 0, 0). The
    // radius 2 is scaled by 3 to 6.
    Process();
    EXPECT_TRUE(Near(node->GetWorldPosition(), {7, 0, 0}));
    EXPECT_TRUE(Near(node->GetBoundingSphere().GetCenter(), {7, 0, 0}));
    EXPECT_NEAR(node->GetBoundingSphere().GetRadius(), 6, 1e-4);
}

TEST_F(Scene, LookAtTransformsFaceAwayFromAPointButTowardsANode) {
    auto* target = new ScRenderNode(new Probe('t', {10, 0, 0}));
    auto* towards = new ScLookAtTargetTransform(target);
    auto* away = new ScLookAtTransform;
    away->mOrigin = {0, 2, 0};
    away->mTarget = {10, 2, 0};
    auto* orientor = new ScOrientor(nullptr, towards);
    Add(orientor)->SetTransformation(away);
    root->AddChild(target);

    // The target was added after the orientor, so it has no place yet when the orientor is first
    // reached, and a second pass is needed.
    EXPECT_FALSE(Process());
    EXPECT_TRUE(Process());
    EXPECT_TRUE(Near(Carried(kZAxis, towards->GetLocalMatrix()), kXAxis));
    EXPECT_TRUE(Near(Carried(kXAxis, towards->GetLocalMatrix()), -kZAxis));
    // The carried point includes the origin (0, 2, 0), which leaves (-1, 0, 0) as the direction of
    // z, opposite to the target at x = 10.
    EXPECT_TRUE(Near(Carried(kZAxis, away->GetLocalMatrix()), {-1, 2, 0}));

    // An orientor refuses a transformation that does not look at something and keeps the one it
    // has.
    orientor->SetTransformation(SrNew<ScTranslateTransform>().Get());
    EXPECT_EQ(orientor->GetTransformation(), towards);
}

TEST_F(Scene, ListsAreDrawnByRisingPriorityAndALowerOneWaitsForTheNextPass) {
    AddAnswering('a', {kTransparent, ScRenderNode::kNextExistingPriority});
    AddAnswering('b', {5, ScRenderNode::kNextExistingPriority});
    AddAnswering('c', {ScRenderNode::kNextPriority, 1, 0});

    // After priority 0, c moves to 1 and asks for 1 again, which is served at once; its following
    // 0 lies behind the current list and has to wait. From 5, b goes to the next list in use, 100.
    // From 100, a finds no later list, so 101 is made for it.
    EXPECT_EQ(Draw(), "a0 b0 c0 c1 c1 b5 a100 b100 a101 ");
    EXPECT_EQ(renderer->GetRenderPriority(), ScRenderNode::kDonePriority);
    // The second c0 is the entry left waiting by the first Draw; the other three come from walking
    // the tree again.
    EXPECT_EQ(Draw(), "a0 b0 c0 c0 ");
}

TEST_F(Scene, TheTransparentListIsDrawnBackToFront) {
    ScTransparentRenderListCallback::sGetCameraPoint = [] { return ScPoint3d(0, 0, 10); };
    Probe* nearer = AddAnswering('n', {kTransparent});
    // The key puts n at distance 2 from the camera, while f lies at distance 3 and goes first. By
    // its own centre n would be at distance 10 and the order would turn round.
    nearer->key = {.position = {0, 0, 8}};
    auto* farther = new Probe('f', {0, 0, 7});  // placed by its node
    farther->answers = {kTransparent};
    Add(farther);
    Process();
    EXPECT_EQ(Draw(), "n0 f0 f100 n100 ");

    root = SrNew<ScRenderNodeGroup>();
    AddAnswering('a', {kTransparent})->key = {.screenDepth = 1};
    AddAnswering('b', {kTransparent})->key = {.screenDepth = 5};
    AddAnswering('c', {kTransparent})->key = {.screenDepth = 1};
    // A greater screen depth is drawn first, and equal depths keep the order in which they were
    // added, so a stays before c.
    EXPECT_EQ(Draw(), "a0 b0 c0 b100 a100 c100 ");
}

TEST_F(Scene, OnlyASeeThroughWorldSpriteWaitsForTheTransparentList) {
    struct Sprite : ScSprite {
        using ScSprite::ScSprite;
        void DoRender() override { gLog += SrIsTransparentPass() ? "late" : "early"; }
    };
    auto* sprite = new Sprite("name", 4, 2);
    Add(sprite);
    // The sphere reaches the corners of the 4 by 2 sprite: half sides 2 and 1 give the square root
    // of 5.
    EXPECT_FLOAT_EQ(sprite->GetBoundingSphere().GetRadius(), std::sqrt(5.0f));

    EXPECT_EQ(Draw(), "early");
    sprite->mAlphaChannel = true;
    EXPECT_EQ(Draw(), "late");
    sprite->mScreenMode = true;
    EXPECT_EQ(Draw(), "early");
}

TEST_F(Scene, AViewPortDrawsWithWhatItHasAndBorrowsTheRest) {
    AddAnswering('r', {});
    // The view port has no scene root at first, so it draws the current render object instead. The
    // camera node is rendered before the scene and outside the priority lists, which is why it
    // logs -1.
    ScRenderObjectDirector::sCurrentRenderObject = root.Get();
    const auto view = SrNew<ScViewPort>(kA, ScBoundingRect());
    view->mCameraNode = SrNew<ScRenderNode>(new Probe('c'));
    view->Render();
    EXPECT_EQ(Log(), "c-1 r0 ");

    view->mSceneRoot = SrNew<ScRenderNode>(new Probe('o'));
    view->Render();
    EXPECT_EQ(Log(), "c-1 o0 ");
    // Drawing its own scene must not leave that scene behind as the current object.
    EXPECT_EQ(ScRenderObjectDirector::sCurrentRenderObject, root.Get());
    EXPECT_EQ(ScCameraDirector::sCurrentCamera, nullptr);

    view->mVisible = false;
    view->Render();
    EXPECT_EQ(Log(), "");
}

TEST(Screen, KeepsItsViewPortsInOrder) {
    SrInitScreenManager(false);
    ScScreen& screen = *ScScreenManager::sPrimaryScreen;
    const auto order = [&] {
        std::string names;
        for (const auto& view : screen.GetViewPorts()) names += view->GetID().Character(0);
        return names;
    };
    // Two view ports may share an identifier; moving or removing by identifier then affects just
    // one of them.
    for (ScIdentifier id : {kA, kB, kA}) screen.AddViewPort(new ScViewPort(id, {}));
    const ScAutoRefPtr<ScViewPort> first = screen.GetViewPort(kA);

    first->mVisible = false;
    screen.MoveViewToBack(kA);
    EXPECT_TRUE(first->mVisible);
    screen.MoveViewToFront(kB);
    // The end of the list is the front of the screen, so b goes last here and first when moved to
    // the back.
    EXPECT_EQ(order(), "aab");
    screen.MoveViewToBack(kB);
    screen.RemoveViewPort(kC);
    screen.RemoveViewPort(kA);
    EXPECT_EQ(order(), "ba");
    // The removed view port is the one held in first. The reference keeps it alive, and removal
    // has hidden it.
    EXPECT_FALSE(first->mVisible);
}

}  // namespace
