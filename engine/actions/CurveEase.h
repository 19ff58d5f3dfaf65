#pragma once

#include <type_traits>

#include "engine/actions/EaseElastic.h"
#include "engine/actions/EaseRateAction.h"
#include "engine/actions/Tween.h"

namespace engine {

// Every ease the game names. The eases differ only in their curve, their parameter and the ease their
// reverse() returns, so they are one class template built from one table (kEaseRows) rather than a class
// pair each; the public names below are aliases of it.
enum class EaseCurve {
    In,
    Out,
    InOut,
    ElasticIn,
    ElasticOut,
    ElasticInOut,
    BackIn,
    BackOut,
    BounceIn,
    BounceOut,
    SineInOut,
    ExponentialIn,
    ExponentialOut,
    QuadraticInOut,
};

// What the number an ease is made with means: nothing, a power (EaseRateAction), or a spring's period
// (EaseElastic).
enum class EaseParameter { None, Rate, Period };

struct EaseRow {
    EaseCurve curve;
    EaseParameter parameter;
    // The ease reverse() wraps around the reversed inner action...
    EaseCurve reverse;
    // ...made with 1/parameter instead of the same parameter.
    bool reverseInvertsParameter;
    float (*ease)(float t, float parameter);
};

inline constexpr EaseRow kEaseRows[] = {
    // Starts slow and speeds up: time runs as t^rate.
    {EaseCurve::In, EaseParameter::Rate, EaseCurve::In, true, tween::easeIn},
    // Starts fast and slows down: time runs as t^(1/rate).
    {EaseCurve::Out, EaseParameter::Rate, EaseCurve::Out, true, tween::easeOut},
    // Slow at both ends: an ease-in of `rate` for the first half, mirrored for the second.
    {EaseCurve::InOut, EaseParameter::Rate, EaseCurve::InOut, false, tween::easeInOut},
    // Winds up like a spring before it leaves: dips below the start first.
    {EaseCurve::ElasticIn, EaseParameter::Period, EaseCurve::ElasticOut, false, tween::elasticIn},
    // Springs to the end, overshoots it and settles.
    {EaseCurve::ElasticOut, EaseParameter::Period, EaseCurve::ElasticIn, false, tween::elasticOut},
    // Winds up, then springs past the end and settles.
    {EaseCurve::ElasticInOut, EaseParameter::Period, EaseCurve::ElasticInOut, false, tween::elasticInOut},
    // Pulls back a little before going.
    {EaseCurve::BackIn, EaseParameter::None, EaseCurve::BackOut, false,
     [](float t, float) { return tween::backIn(t); }},
    // Overshoots the end a little and comes back.
    {EaseCurve::BackOut, EaseParameter::None, EaseCurve::BackIn, false,
     [](float t, float) { return tween::backOut(t); }},
    // Bounces up from the start, each bounce higher, then goes.
    {EaseCurve::BounceIn, EaseParameter::None, EaseCurve::BounceOut, false,
     [](float t, float) { return tween::bounceIn(t); }},
    // Falls onto the end and bounces three times, each lower.
    {EaseCurve::BounceOut, EaseParameter::None, EaseCurve::BounceIn, false,
     [](float t, float) { return tween::bounceOut(t); }},
    // Slow at both ends along half a cosine wave.
    {EaseCurve::SineInOut, EaseParameter::None, EaseCurve::SineInOut, false,
     [](float t, float) { return tween::sineInOut(t); }},
    // Barely moves at first, then rushes to the end.
    {EaseCurve::ExponentialIn, EaseParameter::None, EaseCurve::ExponentialOut, false,
     [](float t, float) { return tween::exponentialIn(t); }},
    // Rushes off, then creeps into the end.
    {EaseCurve::ExponentialOut, EaseParameter::None, EaseCurve::ExponentialIn, false,
     [](float t, float) { return tween::exponentialOut(t); }},
    // Quadratic speed-up over the first half, mirrored over the second.
    {EaseCurve::QuadraticInOut, EaseParameter::None, EaseCurve::QuadraticInOut, false,
     [](float t, float) { return tween::quadraticInOut(t); }},
};

[[nodiscard]] constexpr const EaseRow& easeRow(EaseCurve curve) {
    return kEaseRows[static_cast<int>(curve)];
}

namespace detail {

template <EaseParameter>
struct EaseBase;
template <>
struct EaseBase<EaseParameter::None> {
    using type = ActionEase;
};
template <>
struct EaseBase<EaseParameter::Rate> {
    using type = EaseRateAction;
};
template <>
struct EaseBase<EaseParameter::Period> {
    using type = EaseElastic;
};

}  // namespace detail

// The ease of one table row around an inner action (retained).
template <EaseCurve Curve>
class CurveEase final : public detail::EaseBase<easeRow(Curve).parameter>::type {
    static constexpr EaseRow kRow = easeRow(Curve);
    static_assert(kRow.curve == Curve, "kEaseRows lists the curves in the order of EaseCurve");
    static constexpr bool kReversesToItself = kRow.reverse == Curve;
    static constexpr bool kTakesNothing = kRow.parameter == EaseParameter::None;
    static constexpr bool kTakesRate = kRow.parameter == EaseParameter::Rate;
    static constexpr bool kTakesPeriod = kRow.parameter == EaseParameter::Period;
    static constexpr float kSpringPeriod = EaseElastic::kDefaultPeriod;

public:
    // Eases `action`, autoreleased (a spring with its default period); a null action is logged and gives
    // null. One overload per argument count: clang cannot tell overloads apart by their constraints alone.
    [[nodiscard]] static CurveEase* create(ActionInterval* action) requires(!kTakesRate) {
        return make(action, kTakesPeriod ? kSpringPeriod : 0.f);
    }
    // Eases `action` with `value`: the rate, or the spring's period. A value of 0 or less is logged and
    // eases linearly (a rate) or is replaced (a period).
    [[nodiscard]] static CurveEase* create(ActionInterval* action,
                                           float value) requires(kTakesRate || kTakesPeriod) {
        return make(action, value);
    }

    [[nodiscard]] CurveEase* clone() const override;
    // The row's reverse partner around the reversed inner action.
    [[nodiscard]] std::conditional_t<kReversesToItself, CurveEase, ActionEase>* reverse() const override;

protected:
    [[nodiscard]] float ease(float t) const override { return kRow.ease(t, parameter()); }

private:
    CurveEase() = default;
    template <class T, class... Args>
    friend T* createAutoreleased(Args&&...);
    template <EaseCurve>
    friend class CurveEase;

    [[nodiscard]] float parameter() const;
    // Creates this ease around `action` with `value` as its parameter (ignored when it takes none).
    [[nodiscard]] static CurveEase* make(ActionInterval* action, float value);
};

using EaseIn = CurveEase<EaseCurve::In>;
using EaseOut = CurveEase<EaseCurve::Out>;
using EaseInOut = CurveEase<EaseCurve::InOut>;
using EaseElasticIn = CurveEase<EaseCurve::ElasticIn>;
using EaseElasticOut = CurveEase<EaseCurve::ElasticOut>;
using EaseElasticInOut = CurveEase<EaseCurve::ElasticInOut>;
using EaseBackIn = CurveEase<EaseCurve::BackIn>;
using EaseBackOut = CurveEase<EaseCurve::BackOut>;
using EaseBounceIn = CurveEase<EaseCurve::BounceIn>;
using EaseBounceOut = CurveEase<EaseCurve::BounceOut>;
using EaseSineInOut = CurveEase<EaseCurve::SineInOut>;
using EaseExponentialIn = CurveEase<EaseCurve::ExponentialIn>;
using EaseExponentialOut = CurveEase<EaseCurve::ExponentialOut>;
using EaseQuadraticActionInOut = CurveEase<EaseCurve::QuadraticInOut>;

// Built once, in CurveEase.cpp.
extern template class CurveEase<EaseCurve::In>;
extern template class CurveEase<EaseCurve::Out>;
extern template class CurveEase<EaseCurve::InOut>;
extern template class CurveEase<EaseCurve::ElasticIn>;
extern template class CurveEase<EaseCurve::ElasticOut>;
extern template class CurveEase<EaseCurve::ElasticInOut>;
extern template class CurveEase<EaseCurve::BackIn>;
extern template class CurveEase<EaseCurve::BackOut>;
extern template class CurveEase<EaseCurve::BounceIn>;
extern template class CurveEase<EaseCurve::BounceOut>;
extern template class CurveEase<EaseCurve::SineInOut>;
extern template class CurveEase<EaseCurve::ExponentialIn>;
extern template class CurveEase<EaseCurve::ExponentialOut>;
extern template class CurveEase<EaseCurve::QuadraticInOut>;

}  // namespace engine
