#pragma once
// A section as authored: the obstacles of one template, its background colours and its spawners.
// Positions are local to the section's root, which the spawner places above the view; heights of
// the start values are world heights, where the balloon sits near -3.5.

#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/color.h"

namespace floatara {

enum class ObstacleShape { Box, Circle, Triangle };

struct ObstacleSpec {
    ObstacleShape shape = ObstacleShape::Box;
    glm::vec2 position{0.0f};
    glm::vec2 size{1.0f};
    float turn = 0;  // degrees
    // Start values; the start velocity is scaled by 1.5 when the obstacle is enabled.
    glm::vec2 velocity{0.0f, -1.34f};
    glm::vec2 additionalVelocity{0.0f};
    float angularVelocity = 0;
    float additionalAngular = 0;
    float gravityScale = 0;
    float gravityHeight = -100;
    float velocityHeight = -100;
    float mass = 1;
    float massHeight = 0;
    bool locked = false;
    // The body as the template leaves it, before the start values change it.
    float bodyGravity = 0;
    float bodyMass = 1;
    bool randomizer = false;
    // A swinging block hangs from a pivot that falls with the section (local position).
    std::optional<glm::vec2> pivot;
};

// Drops copies of an obstacle at intervals, each a little faster than the one before.
struct RepeaterSpec {
    glm::vec2 position{0.0f};
    float delay = 0;
    float time = 1;
    float count = 1;
    glm::vec2 buildVelocity{0.0f};
    ObstacleSpec obstacle;
};

struct SectionTemplate {
    std::string name;
    // The section's own colours of "LevelBack" and "LevelBack/Grad"; the colour table repaints all
    // but template 0.
    engine::Color back = engine::Color::White();
    engine::Color grad = engine::Color::White();
    bool gradActive = true;
    bool hasBack = true;
    float height = 29.4f;
    std::vector<ObstacleSpec> obstacles;
    std::vector<RepeaterSpec> repeaters;
    std::vector<glm::vec2> rains;  // falling-squares spawners
};

// Reads a section description; lines it cannot read, or whose numbers are not finite or lie outside
// what a section can be played with, are logged with their number and skipped.
SectionTemplate ParseSection(const std::string& name, const std::string& text);

}  // namespace floatara
