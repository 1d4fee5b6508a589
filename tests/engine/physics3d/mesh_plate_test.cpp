// A ball resting on a triangle-mesh plate stays on its surface however the plate is set up: static or
// on a kinematic body (made kinematic before the mesh, switched after it, or entering the world already
// kinematic), with the mesh on the body's object, a child or a grandchild, at rest or tilting each step.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "engine/physics3d/mesh_collider.h"
#include "physics3d_fixture.h"

namespace engine {
namespace {

// A flat square plate, top at y = 0, as a grid of triangles with sides down to `depth` below.
void PlateMesh(float half, int cells, float depth, std::vector<glm::vec3>& vertices,
               std::vector<std::uint32_t>& indices) {
    int n = cells + 1;
    for (int z = 0; z < n; ++z)
        for (int x = 0; x < n; ++x)
            vertices.push_back({-half + 2 * half * x / cells, 0, -half + 2 * half * z / cells});
    for (int z = 0; z < cells; ++z)
        for (int x = 0; x < cells; ++x) {
            auto a = static_cast<std::uint32_t>(z * n + x), b = a + 1, c = a + n, d = c + 1;
            indices.insert(indices.end(), {a, c, b, b, c, d});
        }
    glm::vec3 corners[4] = {{-half, 0, -half}, {half, 0, -half}, {half, 0, half}, {-half, 0, half}};
    for (int i = 0; i < 4; ++i) {
        glm::vec3 p = corners[i], q = corners[(i + 1) % 4], down(0, depth, 0);
        auto base = static_cast<std::uint32_t>(vertices.size());
        vertices.insert(vertices.end(), {p, q, p - down, q - down});
        indices.insert(indices.end(), {base, base + 2, base + 1, base + 1, base + 2, base + 3});
    }
}

// Tilts its object about x for a number of steps, one write per step, then holds.
class Tilter : public Component {
public:
    float degreesPerSecond = 0;
    int steps = 0;
    void OnFixedUpdate() override {
        if (steps-- <= 0) return;
        transform().Rotate({degreesPerSecond * Time::FixedDeltaTime(), 0, 0}, Space::World);
    }
};

enum class Plate {
    Static,          // no body: a lone collider moved by its transform
    Kinematic,       // a body made kinematic before the mesh is added
    SwitchedLater,   // a dynamic body holding the mesh, switched to kinematic afterwards
    EntersKinematic  // built inactive and kinematic, then switched on
};

struct PlateCase {
    const char* name;
    Plate plate;
    int depth;       // the mesh on the root (0), a child (1) or a grandchild (2)
    float tiltRate;  // degrees per second; 0 leaves the plate at rest
};

void PrintTo(const PlateCase& c, std::ostream* out) {
    *out << c.name;
}

class MeshPlateTest : public Physics3DTest, public testing::WithParamInterface<PlateCase> {
protected:
    static constexpr float kFineStep = 0.005f;
    static constexpr float kRadius = 0.5f;
    static constexpr float kHalf = 8;

    void SetUp() override {
        Physics3DTest::SetUp();
        Physics::SetGravity({0, -98.1f, 0});
        Time::SetFixedDeltaTime(kFineStep);
    }

    // The shape root, with the mesh `depth` levels down under "container".
    Object* BuildPlate(const PlateCase& c) {
        Object* root = Object::Create("Shape");
        root->transform().SetPosition({0, -1, 0});
        if (c.plate == Plate::EntersKinematic) root->SetActive(false);
        Body* body = c.plate == Plate::Static ? nullptr : root->AddComponent<Body>();
        if (body && c.plate != Plate::SwitchedLater) body->SetKinematic(true);
        Object* holder = root;
        if (c.depth >= 1) holder = Object::Create("container", root);
        if (c.depth >= 2) holder = Object::Create("Collision", holder);
        std::vector<glm::vec3> vertices;
        std::vector<std::uint32_t> indices;
        PlateMesh(kHalf, 8, 0.5f, vertices, indices);
        holder->AddComponent<MeshCollider>()->SetMesh(vertices, indices);
        if (body && c.plate == Plate::SwitchedLater) body->SetKinematic(true);
        if (c.tiltRate != 0) {
            auto* tilter = root->AddComponent<Tilter>();
            tilter->degreesPerSecond = c.tiltRate;
            tilter->steps = 100;
        }
        if (c.plate == Plate::EntersKinematic) root->SetActive(true);
        return root;
    }
};

TEST_P(MeshPlateTest, BallRestingOffCentreStaysOnTheSurface) {
    const PlateCase& c = GetParam();
    Object* root = BuildPlate(c);
    Body* plateBody = root->GetComponent<Body>();
    Object* ball = Ball({2, -1 + kRadius, 1}, kRadius);
    ball->GetComponent<Body>()->SetContinuousCollision(true);
    float lowest = 1e9f;
    for (int frame = 0; frame < 200; ++frame) {
        rt.RunFrames(1, kFineStep);
        // The ball's centre in the plate's frame: its height above the top, and still over the plate.
        glm::vec3 local = glm::inverse(root->transform().Rotation()) *
                          (ball->transform().Position() - root->transform().Position());
        lowest = std::min(lowest, local.y);
        ASSERT_LT(std::max(std::fabs(local.x), std::fabs(local.z)), kHalf) << "rolled off at frame " << frame;
        // Nothing the ball does moves a kinematic plate at rest.
        if (plateBody && c.tiltRate == 0) {
            ASSERT_EQ(plateBody->AngularVelocity(), glm::vec3(0)) << "frame " << frame;
            ASSERT_EQ(plateBody->Velocity(), glm::vec3(0)) << "frame " << frame;
        }
    }
    EXPECT_GT(lowest, kRadius - 0.01f);
}

INSTANTIATE_TEST_SUITE_P(
    Plates, MeshPlateTest,
    testing::Values(PlateCase{"StaticOnChildResting", Plate::Static, 1, 0},
                    PlateCase{"StaticOnGrandchildResting", Plate::Static, 2, 0},
                    PlateCase{"StaticOnChildTilting", Plate::Static, 1, 20},
                    PlateCase{"StaticOnGrandchildTilting", Plate::Static, 2, 20},
                    PlateCase{"KinematicOnRootResting", Plate::Kinematic, 0, 0},
                    PlateCase{"KinematicOnChildResting", Plate::Kinematic, 1, 0},
                    PlateCase{"KinematicOnGrandchildResting", Plate::Kinematic, 2, 0},
                    PlateCase{"KinematicOnRootTilting", Plate::Kinematic, 0, 20},
                    PlateCase{"KinematicOnChildTilting", Plate::Kinematic, 1, 20},
                    PlateCase{"KinematicOnGrandchildTilting", Plate::Kinematic, 2, 20},
                    PlateCase{"SwitchedOnGrandchildResting", Plate::SwitchedLater, 2, 0},
                    PlateCase{"SwitchedOnGrandchildTilting", Plate::SwitchedLater, 2, 20},
                    PlateCase{"EntersKinematicOnGrandchildResting", Plate::EntersKinematic, 2, 0},
                    PlateCase{"EntersKinematicOnGrandchildTilting", Plate::EntersKinematic, 2, 20}),
    [](const testing::TestParamInfo<PlateCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
