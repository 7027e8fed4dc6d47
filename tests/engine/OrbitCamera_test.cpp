// The node camera and the orbit-camera action: the eye on its sphere as time goes, the look it gives
// (x-scale cos of the zenith angle at azimuth 0), the card flip's two halves with a call-back between,
// and a render that draws the look while hit tests and conversions ignore it.
#include "engine/ActionManager.h"
#include "engine/CallFuncAction.h"
#include "engine/Camera.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/OrbitCamera.h"
#include "engine/RenderTexture.h"
#include "engine/Sequence.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"

#include "support/EngineTest.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

using namespace engine;

namespace {

constexpr float kHalfRoot2 = 0.70710678f; // cos 45 = sin 45

class OrbitCameraTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        manager = RefPtr<ActionManager>::adopt(new ActionManager());
        node = RefPtr<Node>(Node::create());
    }
    void TearDown() override {
        manager = nullptr;
        node = nullptr;
        EngineTest::TearDown();
    }
    void run(Action* a) { manager->addAction(a, node.get(), false); }
    void pass(float dt) { manager->update(dt); }
    Vec3 eye() const { return node->findCamera() ? node->findCamera()->getEye() : Vec3{-9, -9, -9}; }
    float scaleX() const { return node->findCamera() ? node->findCamera()->getViewScaleX() : -9; }

    RefPtr<ActionManager> manager;
    RefPtr<Node> node;
};

struct OrbitCase {
    const char* label;
    float angleZ, deltaZ, angleX, deltaX;
    // After the first pass (progress 0), at half time and at the end: the eye and the x-scale.
    std::array<Vec3, 3> eyes;
    std::array<float, 3> scales;
};
void PrintTo(const OrbitCase& c, std::ostream* os) {
    *os << c.label;
}

class OrbitCameraTimes : public OrbitCameraTest, public ::testing::WithParamInterface<OrbitCase> {};

// Radius 1 growing by 1 over 0.5 s, as the reward card turns.
TEST_P(OrbitCameraTimes, EyeFollowsRadiusAndAnglesLinearlyInTime) {
    const OrbitCase& c = GetParam();
    run(OrbitCamera::create(0.5f, 1, 1, c.angleZ, c.deltaZ, c.angleX, c.deltaX));
    const float steps[] = {0.1f, 0.25f, 0.25f};
    for (int i = 0; i < 3; ++i) {
        pass(steps[i]);
        EXPECT_NEAR(eye().x, c.eyes[i].x, 1e-4) << c.label << " pass " << i;
        EXPECT_NEAR(eye().y, c.eyes[i].y, 1e-4) << c.label << " pass " << i;
        EXPECT_NEAR(eye().z, c.eyes[i].z, 1e-4) << c.label << " pass " << i;
        EXPECT_NEAR(scaleX(), c.scales[i], 1e-4) << c.label << " pass " << i;
    }
    EXPECT_EQ(manager->numberOfRunningActionsInTarget(node.get()), 0u) << c.label << ": done at 0.5 s";
}

INSTANTIATE_TEST_SUITE_P(
    Card, OrbitCameraTimes,
    ::testing::Values(
        // The first half: straight on, then edge-on; radius 1, 1.5, 2.
        OrbitCase{"z 0 by 90",
                  0,
                  90,
                  0,
                  0,
                  {Vec3{0, 0, 1}, Vec3{1.5f * kHalfRoot2, 0, 1.5f * kHalfRoot2}, Vec3{2, 0, 0}},
                  {1, kHalfRoot2, 0}},
        // The second half: edge-on from the other side, then straight on again.
        OrbitCase{"z 270 by 90",
                  270,
                  90,
                  0,
                  0,
                  {Vec3{-1, 0, 0}, Vec3{-1.5f * kHalfRoot2, 0, 1.5f * kHalfRoot2}, Vec3{0, 0, 2}},
                  {0, kHalfRoot2, 1}},
        // Half a turn: from behind the picture is mirrored.
        OrbitCase{"z 0 by 180", 0, 180, 0, 0, {Vec3{0, 0, 1}, Vec3{1.5f, 0, 0}, Vec3{0, 0, -2}}, {1, 0, -1}},
        // Azimuth 90: the eye swings over y, so x keeps its length.
        OrbitCase{"z 0 by 90 at azimuth 90",
                  0,
                  90,
                  90,
                  0,
                  {Vec3{0, 0, 1}, Vec3{0, 1.5f * kHalfRoot2, 1.5f * kHalfRoot2}, Vec3{0, 2, 0}},
                  {1, 1, 1}}));

TEST_F(OrbitCameraTest, AzimuthNinetyShrinksTheYAxisInstead) {
    Camera* camera = node->getCamera();
    camera->setEye({0, 1, 1}); // zenith 45, azimuth 90
    const AffineTransform look = camera->getViewTransform();
    EXPECT_NEAR(look.a, 1, 1e-5);
    EXPECT_NEAR(look.d, kHalfRoot2, 1e-5);
    EXPECT_NEAR(look.b, 0, 1e-5);
    camera->setEye({1, 1, 0}); // edge-on along the diagonal: (1, 1) flattens, (1, -1) stays
    const AffineTransform diagonal = camera->getViewTransform();
    const Point along = diagonal.apply(Point(1, 1));
    const Point across = diagonal.apply(Point(1, -1));
    EXPECT_NEAR(along.x, 0, 1e-5);
    EXPECT_NEAR(along.y, 0, 1e-5);
    EXPECT_NEAR(across.x, 1, 1e-5);
    EXPECT_NEAR(across.y, -1, 1e-5);
}

TEST_F(OrbitCameraTest, FreshAndRestoredCamerasLookStraightOn) {
    EXPECT_EQ(node->findCamera(), nullptr) << "no camera until one is asked for";
    Camera* camera = node->getCamera();
    EXPECT_EQ(node->getCamera(), camera) << "one camera per node";
    EXPECT_FALSE(camera->isDirty());
    EXPECT_FLOAT_EQ(camera->getEye().z, Camera::kDefaultEyeZ);
    camera->setCenter({0, 0, 5}); // the eye now sits behind the centre
    EXPECT_TRUE(camera->isDirty());
    EXPECT_NEAR(camera->getViewScaleX(), -1, 1e-6);
    camera->setEye({0, 0, 5}); // on the centre: no direction, no look
    EXPECT_FLOAT_EQ(camera->getViewScaleX(), 1);
    camera->restore();
    EXPECT_FALSE(camera->isDirty());
    EXPECT_FLOAT_EQ(camera->getCenter().z, 0);
    EXPECT_FLOAT_EQ(camera->getEye().z, Camera::kDefaultEyeZ);
    EXPECT_FLOAT_EQ(camera->getUp().y, 1);
    EXPECT_FLOAT_EQ(camera->getViewScaleX(), 1);
}

TEST_F(OrbitCameraTest, OrbitsAboutTheCameraCentre) {
    node->getCamera()->setCenter({10, 20, 30});
    run(OrbitCamera::create(1, 2, 0, 90, 0, 0, 0));
    pass(0);
    EXPECT_NEAR(eye().x, 12, 1e-4);
    EXPECT_NEAR(eye().y, 20, 1e-4);
    EXPECT_NEAR(eye().z, 30, 1e-4);
    EXPECT_NEAR(scaleX(), 0, 1e-6);
}

// Counts the call-back between the halves and records the look when it comes.
class FlipProbe : public Object {
public:
    explicit FlipProbe(Node* node) : m_node(node) {}
    void between() {
        ++calls;
        lookAtCall = m_node->findCamera()->getViewScaleX();
    }
    void after() { ++ends; }
    int calls = 0;
    int ends = 0;
    float lookAtCall = -9;

private:
    Node* m_node;
};

TEST_F(OrbitCameraTest, CardFlipIsTwoHalvesWithTheCallBackEdgeOn) {
    RefPtr<FlipProbe> probe = RefPtr<FlipProbe>::adopt(new FlipProbe(node.get()));
    run(Sequence::create(OrbitCamera::create(0.5f, 1, 1, 0, 90, 0, 0),
                         CallFuncAction::create(probe.get(), callfunc_selector(FlipProbe::between)),
                         OrbitCamera::create(0.5f, 1, 1, 270, 90, 0, 0),
                         CallFuncAction::create(probe.get(), callfunc_selector(FlipProbe::after)), nullptr));
    pass(0); // starts the clock
    for (int i = 0; i < 29; ++i)
        pass(1.0f / 60);
    EXPECT_EQ(probe->calls, 0) << "29 frames of 1/60 s are short of the half";
    EXPECT_GT(scaleX(), 0);
    EXPECT_LT(scaleX(), 0.06f);
    pass(1.0f / 60);
    EXPECT_EQ(probe->calls, 1) << "the call-back comes in the frame that reaches 0.5 s";
    EXPECT_NEAR(probe->lookAtCall, 0, 1e-4) << "edge-on when the faces swap";
    for (int i = 0; i < 15; ++i)
        pass(1.0f / 60);
    EXPECT_NEAR(scaleX(), kHalfRoot2, 0.02f) << "half-way back at 0.75 s";
    EXPECT_EQ(probe->ends, 0);
    for (int i = 0; i < 15; ++i)
        pass(1.0f / 60);
    EXPECT_EQ(probe->ends, 1);
    EXPECT_NEAR(scaleX(), 1, 1e-5) << "flat again after 1 s";
    EXPECT_NEAR(eye().z, 2, 1e-4);
    EXPECT_FLOAT_EQ(node->getScaleX(), 1) << "the node's own scale is never touched";
}

class CameraRenderTest : public EngineTest {
protected:
    // Four columns: red, red, green, green; two rows.
    static Texture2D* halves() {
        std::vector<unsigned char> bytes;
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 4; ++x) {
                const bool red = x < 2;
                bytes.insert(bytes.end(), {static_cast<unsigned char>(red ? 255 : 0),
                                           static_cast<unsigned char>(red ? 0 : 255), 0, 255});
            }
        Image image;
        EXPECT_TRUE(image.initWithRawData(bytes.data(), bytes.size(), 4, 2, 8, false));
        auto* t = new Texture2D();
        EXPECT_TRUE(t->initWithImage(&image));
        t->autorelease();
        return t;
    }
    static std::array<int, 4> pixel(RenderTexture* rt, int x, int y) {
        unsigned char rgba[4] = {1, 2, 3, 4};
        EXPECT_TRUE(rt->readPixel(x, y, rgba));
        return {rgba[0], rgba[1], rgba[2], rgba[3]};
    }
    // The sprite centred in an 8 x 2 texture, seen with the camera's eye set to eye.
    std::vector<std::array<int, 4>> row(const Vec3* eye) {
        RenderTexture* rt = RenderTexture::create(8, 2);
        Sprite* sprite = Sprite::createWithTexture(halves());
        sprite->setPosition(Point(4, 1));
        if (eye) sprite->getCamera()->setEye(*eye);
        rt->beginWithClear(0, 0, 0, 0);
        sprite->visit();
        rt->end();
        std::vector<std::array<int, 4>> out;
        for (int x = 0; x < 8; ++x)
            out.push_back(pixel(rt, x, 0));
        return out;
    }
};

constexpr std::array<int, 4> kNone{0, 0, 0, 0};
constexpr std::array<int, 4> kRed{255, 0, 0, 255};
constexpr std::array<int, 4> kGreen{0, 255, 0, 255};

TEST_F(CameraRenderTest, RenderDrawsTheLookAboutTheAnchor) {
    using Row = std::vector<std::array<int, 4>>;
    EXPECT_EQ(row(nullptr), (Row{kNone, kNone, kRed, kRed, kGreen, kGreen, kNone, kNone}));
    const Vec3 sixty{0.8660254f, 0, 0.5f}; // zenith 60: half the width, about the centre
    EXPECT_EQ(row(&sixty), (Row{kNone, kNone, kNone, kRed, kGreen, kNone, kNone, kNone}));
    const Vec3 edge{1, 0, 0};
    EXPECT_EQ(row(&edge), (Row(8, kNone))) << "edge-on draws nothing";
    const Vec3 behind{0, 0, -1};
    EXPECT_EQ(row(&behind), (Row{kNone, kNone, kGreen, kGreen, kRed, kRed, kNone, kNone})) << "mirrored";
}

TEST_F(CameraRenderTest, HitTestsAndConversionsIgnoreTheCamera) {
    Sprite* sprite = Sprite::createWithTexture(halves());
    sprite->setPosition(Point(4, 1));
    const Rect before = sprite->boundingBox();
    const Point world = sprite->convertToWorldSpace(Point(0, 0));
    sprite->getCamera()->setEye({1, 0, 0});
    EXPECT_EQ(sprite->boundingBox().size.width, before.size.width);
    EXPECT_EQ(sprite->convertToWorldSpace(Point(0, 0)).x, world.x);
    EXPECT_NEAR(sprite->nodeToWorldDrawTransform().a, 0, 1e-6);
}

} // namespace
