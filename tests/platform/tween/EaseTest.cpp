/*
 * Checks the easing curves and the keyed animation curve against values worked out independently
 * of them. The easing types are tested twice: at the quarters against a table of constants, then
 * at thousands of points against a second set of formulas in double precision. The table is in
 * enum order and its length must equal the type count, so a new type needs a row here and a case
 * in the reference function. The remaining tests cover input outside the normal range and how
 * AnimationCurve orders, replaces and interpolates its keys.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <initializer_list>
#include <utility>

#include "platform/anim/AnimationCurve.h"
#include "platform/tween/Ease.h"

using namespace engine;

namespace {

// One row of the table. The row's index must equal the numeric value of `type`, which the first
// test checks.
struct EaseCase {
    Ease::Type type;
    std::array<float, 5> expected;  // at 0, 0.25, 0.5, 0.75, 1, worked out from each formula separately
};

// Penner's curves; the in-out of each family is symmetric about (0.5, 0.5).
const EaseCase kCases[] = {
    {Ease::Type::Linear, {0, 0.25f, 0.5f, 0.75f, 1}},
    {Ease::Type::QuadIn, {0, 0.0625f, 0.25f, 0.5625f, 1}},
    {Ease::Type::QuadOut, {0, 0.4375f, 0.75f, 0.9375f, 1}},
    {Ease::Type::QuadOutIn, {0, 0.125f, 0.5f, 0.875f, 1}},
    {Ease::Type::CubicIn, {0, 0.015625f, 0.125f, 0.421875f, 1}},
    {Ease::Type::CubicOut, {0, 0.578125f, 0.875f, 0.984375f, 1}},
    {Ease::Type::CubicInOut, {0, 0.0625f, 0.5f, 0.9375f, 1}},
    {Ease::Type::QuartIn, {0, 0.00390625f, 0.0625f, 0.3164062f, 1}},
    {Ease::Type::QuartOut, {0, 0.6835938f, 0.9375f, 0.9960938f, 1}},
    {Ease::Type::QuartInOut, {0, 0.03125f, 0.5f, 0.96875f, 1}},
    {Ease::Type::QuintIn, {0, 0.0009765625f, 0.03125f, 0.2373047f, 1}},
    {Ease::Type::QuintOut, {0, 0.7626953f, 0.96875f, 0.9990234f, 1}},
    {Ease::Type::QuintInOut, {0, 0.015625f, 0.5f, 0.984375f, 1}},
    {Ease::Type::SineIn, {0, 0.07612047f, 0.2928932f, 0.6173166f, 1}},
    {Ease::Type::SineOut, {0, 0.3826834f, 0.7071068f, 0.9238795f, 1}},
    {Ease::Type::SineInOut, {0, 0.1464466f, 0.5f, 0.8535534f, 1}},
    {Ease::Type::CircIn, {0, 0.03175416f, 0.1339746f, 0.3385622f, 1}},
    {Ease::Type::CircOut, {0, 0.6614378f, 0.8660254f, 0.9682458f, 1}},
    {Ease::Type::CircInOut, {0, 0.0669873f, 0.5f, 0.9330127f, 1}},
    {Ease::Type::ExpoIn, {0, 0.005524272f, 0.03125f, 0.1767767f, 1}},
    {Ease::Type::ExpoOut, {0, 0.8232233f, 0.96875f, 0.9944757f, 1}},
    {Ease::Type::ExpoInOut, {0, 0.015625f, 0.5f, 0.984375f, 1}},
    {Ease::Type::ElasticIn, {0, -0.005524272f, -0.015625f, 0.08838835f, 1}},
    {Ease::Type::ElasticOut, {0, 0.9116117f, 1.015625f, 1.005524f, 1}},
    {Ease::Type::ElastinInOut, {0, 0.01196944f, 0.5f, 0.9880306f, 1}},
    {Ease::Type::BackIn, {0, -0.06413656f, -0.0876975f, 0.1825903f, 1}},
    {Ease::Type::BackOut, {0, 0.8174097f, 1.087697f, 1.064137f, 1}},
    {Ease::Type::BackInOut, {0, -0.09968184f, 0.5f, 1.099682f, 1}},
    {Ease::Type::BounceIn, {0, 0.02734375f, 0.234375f, 0.5273438f, 1}},
    {Ease::Type::BounceOut, {0, 0.4726562f, 0.765625f, 0.9726562f, 1}},
    {Ease::Type::BounceInOut, {0, 0.1171875f, 0.5f, 0.8828125f, 1}},
};

TEST(Ease, EveryTypeMatchesItsFormulaAtTheQuarters) {
    // Fatal, because a missing row would leave a type untested while the loop below still passed.
    ASSERT_EQ(std::size(kCases), static_cast<std::size_t>(Ease::kTypeCount));
    const float ts[5] = {0.0f, 0.25f, 0.5f, 0.75f, 1.0f};
    for (std::size_t i = 0; i < std::size(kCases); ++i) {
        const EaseCase& c = kCases[i];
        // Pins the numbers of the enum as well as the curves: moving an enumerator fails here even
        // if every formula is right.
        EXPECT_EQ(static_cast<int>(c.type), static_cast<int>(i)) << "numbering of " << Ease::Name(c.type);
        // The ends are exact so that a finished tween sits exactly on its target.
        EXPECT_EQ(Ease::Interpolate(0.0f, c.type), 0.0f) << Ease::Name(c.type);
        EXPECT_EQ(Ease::Interpolate(1.0f, c.type), 1.0f) << Ease::Name(c.type);
        // Only the three inner quarters; the ends were compared exactly above and need no
        // tolerance.
        for (int k = 1; k < 4; ++k) {
            EXPECT_NEAR(Ease::Interpolate(ts[k], c.type), c.expected[static_cast<std::size_t>(k)], 2e-6f)
                << Ease::Name(c.type) << " at " << ts[k];
        }
    }
}

// Each curve written out in double from its definition, to check the whole range and not only the
// quarters: a piece of a piecewise curve (the bounces past t = 0.727) can be wrong between them.
double Reference(Ease::Type type, double t) {
    // The in-out form of the back curve uses a larger overshoot, 1.70158 * 1.525 = 2.5949095.
    const double pi = 3.14159265358979323846, back = 1.70158, backInOut = back * 1.525;
    const auto in = [](double x, int p) { return std::pow(x, p); };
    const auto out = [](double x, int p) { return 1.0 - std::pow(1.0 - x, p); };
    // Two half-size copies of the power curve that meet at 0.5. For p = 2 and x = 0.25 the first
    // half gives 2 * 0.0625 = 0.125, the table's second value for QuadOutIn.
    const auto inOut = [](double x, int p) { return x < 0.5 ? std::pow(2.0, p - 1) * std::pow(x, p) : 1.0 - std::pow(2.0 - 2.0 * x, p) / 2.0; };
    // Four parabolas with the same steepness, each shifted along x and raised. For x = 0.5 the
    // second applies, as 0.5 lies between 1 / 2.75 = 0.364 and 2 / 2.75 = 0.727: 7.5625 * (0.5 -
    // 0.54545)^2 + 0.75 = 0.765625.
    const auto bounceOut = [](double x) {
        const double n = 7.5625, d = 2.75;
        if (x < 1.0 / d) return n * x * x;
        if (x < 2.0 / d) return n * (x - 1.5 / d) * (x - 1.5 / d) + 0.75;
        if (x < 2.5 / d) return n * (x - 2.25 / d) * (x - 2.25 / d) + 0.9375;
        return n * (x - 2.625 / d) * (x - 2.625 / d) + 0.984375;
    };
    using T = Ease::Type;
    // There is no default, so a type without a case drops to the final return and is treated as
    // linear.
    switch (type) {
        case T::Linear: return t;
        case T::QuadIn: return in(t, 2);
        case T::QuadOut: return out(t, 2);
        // Despite the order of words in its name, this type follows the in-out shape, slow at both
        // ends.
        case T::QuadOutIn: return inOut(t, 2);
        case T::CubicIn: return in(t, 3);
        case T::CubicOut: return out(t, 3);
        case T::CubicInOut: return inOut(t, 3);
        case T::QuartIn: return in(t, 4);
        case T::QuartOut: return out(t, 4);
        case T::QuartInOut: return inOut(t, 4);
        case T::QuintIn: return in(t, 5);
        case T::QuintOut: return out(t, 5);
        case T::QuintInOut: return inOut(t, 5);
        case T::SineIn: return 1.0 - std::cos(t * pi / 2.0);
        case T::SineOut: return std::sin(t * pi / 2.0);
        case T::SineInOut: return (1.0 - std::cos(pi * t)) / 2.0;
        case T::CircIn: return 1.0 - std::sqrt(1.0 - t * t);
        case T::CircOut: return std::sqrt(1.0 - (t - 1.0) * (t - 1.0));
        case T::CircInOut:
            return t < 0.5 ? (1.0 - std::sqrt(1.0 - 4.0 * t * t)) / 2.0 : (std::sqrt(1.0 - std::pow(2.0 - 2.0 * t, 2)) + 1.0) / 2.0;
        // At t = 0 this is 2^-10, about 0.001, and not 0. The exponential formulas miss their ends
        // slightly, so they are compared only strictly between 0 and 1.
        case T::ExpoIn: return std::pow(2.0, 10.0 * t - 10.0);
        case T::ExpoOut: return 1.0 - std::pow(2.0, -10.0 * t);
        case T::ExpoInOut: return t < 0.5 ? std::pow(2.0, 20.0 * t - 10.0) / 2.0 : (2.0 - std::pow(2.0, 10.0 - 20.0 * t)) / 2.0;
        // The sine swings the growing power around zero, so the curve dips below 0 on the way: at
        // t = 0.5 it is -0.03125 * 0.5 = -0.015625.
        case T::ElasticIn: return -std::pow(2.0, 10.0 * t - 10.0) * std::sin((10.0 * t - 10.75) * 2.0 * pi / 3.0);
        case T::ElasticOut: return std::pow(2.0, -10.0 * t) * std::sin((10.0 * t - 0.75) * 2.0 * pi / 3.0) + 1.0;
        case T::ElastinInOut: {
            // Both halves share this sine. At t = 0.5 it is -1, so the second half starts at -1 /
            // 2 + 1 = 0.5, the middle of the curve.
            const double s = std::sin((20.0 * t - 11.125) * 2.0 * pi / 4.5);
            return t < 0.5 ? -std::pow(2.0, 20.0 * t - 10.0) * s / 2.0 : std::pow(2.0, 10.0 - 20.0 * t) * s / 2.0 + 1.0;
        }
        // The squared term wins at first and pulls the curve below 0: at t = 0.5 it is 0.3376975 -
        // 0.425395 = -0.0876975.
        case T::BackIn: return (back + 1.0) * t * t * t - back * t * t;
        case T::BackOut: return 1.0 + (back + 1.0) * std::pow(t - 1.0, 3) + back * std::pow(t - 1.0, 2);
        case T::BackInOut:
            return t < 0.5 ? std::pow(2.0 * t, 2) * ((backInOut + 1.0) * 2.0 * t - backInOut) / 2.0
                           : (std::pow(2.0 * t - 2.0, 2) * ((backInOut + 1.0) * (2.0 * t - 2.0) + backInOut) + 2.0) / 2.0;
        // The out curve turned by half a circle. At t = 0.25 it is 1 - bounceOut(0.75) = 1 -
        // 0.97265625 = 0.02734375.
        case T::BounceIn: return 1.0 - bounceOut(1.0 - t);
        case T::BounceOut: return bounceOut(t);
        // Each half runs a whole bounce at double speed and half height. At t = 0.25 it is (1 -
        // bounceOut(0.5)) / 2 = (1 - 0.765625) / 2 = 0.1171875.
        case T::BounceInOut: return t < 0.5 ? (1.0 - bounceOut(1.0 - 2.0 * t)) / 2.0 : (1.0 + bounceOut(2.0 * t - 1.0)) / 2.0;
    }
    return t;
}

TEST(Ease, EveryTypeFollowsItsCurveAcrossTheWholeRange) {
    for (int type = 0; type < Ease::kTypeCount; ++type) {
        const auto e = static_cast<Ease::Type>(type);
        // Leaves out 0 and 4000, the two ends, where Interpolate is exact and some reference
        // formulas are not.
        for (int i = 1; i < 4000; ++i) {
            const float t = static_cast<float>(i) / 4000.0f;
            // Both sides get the same float `t`, so the tolerance only has to cover the difference
            // between float and double arithmetic. The first miss ends the test, which avoids
            // thousands of failures for one wrong curve.
            ASSERT_NEAR(Ease::Interpolate(t, e), Reference(e, t), 1e-5) << Ease::Name(e) << " at " << t;
        }
    }
    // The bounce lands on 1 between its arcs and tops each arc where it should, the last two
    // (past t = 0.727) included.
    for (const auto& [t, value] : std::initializer_list<std::pair<float, float>>{
             {1.0f / 2.75f, 1.0f}, {1.5f / 2.75f, 0.75f}, {2.0f / 2.75f, 1.0f}, {2.25f / 2.75f, 0.9375f},
             {2.5f / 2.75f, 1.0f}, {2.625f / 2.75f, 0.984375f}}) {
        EXPECT_NEAR(Ease::Interpolate(t, Ease::Type::BounceOut), value, 1e-5f) << t;
        // The same points seen through the mirrored curve: where the out curve is 0.75 at t, the
        // in curve is 0.25 at 1 - t.
        EXPECT_NEAR(Ease::Interpolate(1.0f - t, Ease::Type::BounceIn), 1.0f - value, 1e-5f) << t;
    }
}

TEST(Ease, OutOfRangeProgressIsClampedAndUnknownTypesAreLinear) {
    // Clamping applies to the progress before the formula: BackOut carried on to -0.5 would give
    // about -4.29. Values between the ends may still leave the range from 0 to 1, as the back and
    // elastic rows show.
    EXPECT_EQ(Ease::Interpolate(-0.5f, Ease::Type::BackOut), 0.0f);
    EXPECT_EQ(Ease::Interpolate(1.5f, Ease::Type::ElasticOut), 1.0f);
    // NaN compares false with everything, so a plain pair of range checks would let it through; it
    // has to count as the start.
    EXPECT_EQ(Ease::Interpolate(std::nanf(""), Ease::Type::QuadIn), 0.0f);
    EXPECT_FLOAT_EQ(Ease::Interpolate(0.3f, static_cast<Ease::Type>(99)), 0.3f);
    EXPECT_STREQ(Ease::Name(Ease::Type::ElastinInOut), "ElastinInOut");
}

TEST(AnimationCurve, HermiteBetweenKeysAndClampedOutside) {
    // A straight line of slope 2, so 0.5 gives 1. Past its last key it holds 4, where continuing
    // the line to 3 would give 6.
    const AnimationCurve line = AnimationCurve::Linear(0, 0, 2, 4);
    EXPECT_FLOAT_EQ(line.Evaluate(0.5f), 1.0f);
    EXPECT_FLOAT_EQ(line.Evaluate(-1.0f), 0.0f);
    EXPECT_FLOAT_EQ(line.Evaluate(3.0f), 4.0f);

    // Flat tangents give smoothstep: 3s^2 - 2s^3.
    const AnimationCurve s = AnimationCurve::EaseInOut(0, 0, 1, 1);
    // 0.1875 - 0.03125 = 0.15625, below the 0.25 a straight line would give, because the curve
    // leaves its first key flat.
    EXPECT_FLOAT_EQ(s.Evaluate(0.25f), 3 * 0.0625f - 2 * 0.015625f);
    EXPECT_FLOAT_EQ(s.Evaluate(0.5f), 0.5f);

    // A bump: up to 1 at the middle key with a flat top, back to 0.
    AnimationCurve bump{{0, 0, 0, 0}, {1, 1, 0, 0}, {2, 0, 0, 0}};
    EXPECT_FLOAT_EQ(bump.Evaluate(1.0f), 1.0f);
    // The two sides mirror each other about the middle key, so points half a unit away from it
    // must agree.
    EXPECT_FLOAT_EQ(bump.Evaluate(1.5f), bump.Evaluate(0.5f));
    // Keys added out of order end up sorted; one at an existing time replaces it.
    AnimationCurve c;
    c.AddKey(1, 10);
    c.AddKey(0, 0);
    c.AddKey(1, 20);
    // Three calls leave two keys, since the last one shares time 1 with the first and takes its
    // place with value 20.
    ASSERT_EQ(c.Length(), 2);
    EXPECT_EQ(c.Keys()[1].value, 20.0f);
    // A curve without keys evaluates to 0.
    EXPECT_EQ(AnimationCurve().Evaluate(0.5f), 0.0f);
    // A NaN time has no place in a sorted list, so the key is refused and -1 is returned in place
    // of an index.
    EXPECT_EQ(c.AddKey(std::nanf(""), 1.0f), -1);
}

}  // namespace
