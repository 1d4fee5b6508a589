/*
 * Builds and reads settings that are fixed, picked between two ends, or read over time. The
 * factories set the mode and just the fields that mode reads, and Evaluate switches on it. Nothing
 * random is drawn here, so the same time and factor give the same result while the setting is
 * unchanged.
 */
#include "engine/render/particles/min_max.h"

namespace engine {

// The ends may come in either order: a factor of 0 gives a, and 1 gives b.
MinMaxCurve MinMaxCurve::Between(float a, float b) {
    MinMaxCurve c;
    c.mode = MinMaxMode::TwoConstants;
    c.constantMin = a;
    c.constantMax = b;
    return c;
}

MinMaxCurve MinMaxCurve::FromCurve(AnimationCurve curve, float multiplier) {
    MinMaxCurve c;
    c.mode = MinMaxMode::Curve;
    // A single curve goes into the max slot, the one Evaluate reads in this mode.
    c.curveMax = std::move(curve);
    c.multiplier = multiplier;
    return c;
}

MinMaxCurve MinMaxCurve::BetweenCurves(AnimationCurve a, AnimationCurve b, float multiplier) {
    MinMaxCurve c;
    c.mode = MinMaxMode::TwoCurves;
    c.curveMin = std::move(a);
    c.curveMax = std::move(b);
    c.multiplier = multiplier;
    return c;
}

float MinMaxCurve::Evaluate(float time, float random) const {
    switch (mode) {
        case MinMaxMode::Constant:
            return constantMax;
        case MinMaxMode::TwoConstants:
            // Between 2 and 6, a factor of 0.25 gives 2 + 4 * 0.25 = 3. The multiplier plays no
            // part for constants.
            return constantMin + (constantMax - constantMin) * random;
        case MinMaxMode::Curve:
            return curveMax.Evaluate(time) * multiplier;
        case MinMaxMode::TwoCurves: {
            float a = curveMin.Evaluate(time), b = curveMax.Evaluate(time);
            // Both curves are read at the same time, so a caller that keeps its factor stays at
            // the same share of the gap as the curves move.
            return (a + (b - a) * random) * multiplier;
        }
    }
    return constantMax;
}

MinMaxGradient MinMaxGradient::Between(Color a, Color b) {
    MinMaxGradient g;
    g.mode = MinMaxGradientMode::TwoColors;
    g.colorMin = a;
    g.colorMax = b;
    return g;
}

MinMaxGradient MinMaxGradient::FromGradient(Gradient gradient) {
    MinMaxGradient g;
    g.mode = MinMaxGradientMode::Gradient;
    g.gradientMax = std::move(gradient);
    return g;
}

MinMaxGradient MinMaxGradient::BetweenGradients(Gradient a, Gradient b) {
    MinMaxGradient g;
    g.mode = MinMaxGradientMode::TwoGradients;
    g.gradientMin = std::move(a);
    g.gradientMax = std::move(b);
    return g;
}

Color MinMaxGradient::Evaluate(float time, float random) const {
    switch (mode) {
        case MinMaxGradientMode::Color:
            return colorMax;
        case MinMaxGradientMode::TwoColors:
            return Color::LerpUnclamped(colorMin, colorMax, random);
        case MinMaxGradientMode::Gradient:
            return gradientMax.Evaluate(time);
        case MinMaxGradientMode::TwoGradients:
            // Each gradient resolves its own keys and mode first; just the two resulting colours
            // are mixed.
            return Color::LerpUnclamped(gradientMin.Evaluate(time), gradientMax.Evaluate(time), random);
    }
    return colorMax;
}

}  // namespace engine
