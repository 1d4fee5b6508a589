#pragma once
// Particle settings that are a constant, a random pick between two, or follow curves or gradients.
//
// Curves and gradients are read at a time in 0..1 (of the system's cycle for start values, of a
// particle's life for over-lifetime values); the random pick is a factor in 0..1 drawn by the caller.

#include "engine/core/animation_curve.h"
#include "engine/core/color.h"
#include "engine/render/particles/gradient.h"

namespace engine {

enum class MinMaxMode { Constant, TwoConstants, Curve, TwoCurves };

struct MinMaxCurve {
    MinMaxMode mode = MinMaxMode::Constant;
    float constantMin = 0;
    float constantMax = 0;  // the value in Constant mode
    AnimationCurve curveMin;
    AnimationCurve curveMax;  // the curve in Curve mode
    float multiplier = 1;     // scales the curves

    // Implicit, so that a setting reads `main.startSpeed = 5`.
    MinMaxCurve(float constant = 0) : constantMin(constant), constantMax(constant) {}
    static MinMaxCurve Between(float a, float b);
    static MinMaxCurve FromCurve(AnimationCurve curve, float multiplier = 1);
    static MinMaxCurve BetweenCurves(AnimationCurve a, AnimationCurve b, float multiplier = 1);

    float Evaluate(float time, float random) const;
};

enum class MinMaxGradientMode { Color, TwoColors, Gradient, TwoGradients };

struct MinMaxGradient {
    MinMaxGradientMode mode = MinMaxGradientMode::Color;
    Color colorMin = Color::White();
    Color colorMax = Color::White();  // the colour in Color mode
    Gradient gradientMin;
    Gradient gradientMax;  // the gradient in Gradient mode

    // Implicit, so that a setting reads `main.startColor = Color(1, 0, 0)`.
    MinMaxGradient(Color color = Color::White()) : colorMin(color), colorMax(color) {}
    static MinMaxGradient Between(Color a, Color b);
    static MinMaxGradient FromGradient(Gradient gradient);
    static MinMaxGradient BetweenGradients(Gradient a, Gradient b);

    Color Evaluate(float time, float random) const;
};

}  // namespace engine
