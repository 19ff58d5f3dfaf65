/*
 * Creates, copies and reverses eases for all curves through one template. clone() and reverse()
 * wrap a fresh copy of the inner action and pass it to make() with the curve's parameter; kRow
 * names the curve that reverses this one.
 */
#include "engine/actions/CurveEase.h"

namespace engine {

template <EaseCurve Curve>
CurveEase<Curve>* CurveEase<Curve>::make(ActionInterval* action, float value) {
    // The branch not taken is discarded at compile time, so a curve needs only the init() that
    // fits it.
    if constexpr (kTakesNothing)
        return createAutoreleased<CurveEase>(action);
    else
        return createAutoreleased<CurveEase>(action, value);
}

template <EaseCurve Curve>
float CurveEase<Curve>::parameter() const {
    if constexpr (kTakesRate)
        return this->getRate();
    else if constexpr (kTakesPeriod)
        return this->getPeriod();
    else
        return 0.f;
}

template <EaseCurve Curve>
CurveEase<Curve>* CurveEase<Curve>::clone() const {
    return make(this->innerClone(), parameter());
}

template <EaseCurve Curve>
std::conditional_t<CurveEase<Curve>::kReversesToItself, CurveEase<Curve>, ActionEase>*
CurveEase<Curve>::reverse() const {
    // Where the row asks for inversion, a parameter of 2 becomes 0.5.
    const float value = kRow.reverseInvertsParameter ? 1.f / parameter() : parameter();
    return CurveEase<kRow.reverse>::make(this->innerReverse(), value);
}

// The template's members are defined in this source file, so a curve used elsewhere needs its line
// here to link.
template class CurveEase<EaseCurve::In>;
template class CurveEase<EaseCurve::Out>;
template class CurveEase<EaseCurve::InOut>;
template class CurveEase<EaseCurve::ElasticIn>;
template class CurveEase<EaseCurve::ElasticOut>;
template class CurveEase<EaseCurve::ElasticInOut>;
template class CurveEase<EaseCurve::BackIn>;
template class CurveEase<EaseCurve::BackOut>;
template class CurveEase<EaseCurve::BounceIn>;
template class CurveEase<EaseCurve::BounceOut>;
template class CurveEase<EaseCurve::SineInOut>;
template class CurveEase<EaseCurve::ExponentialIn>;
template class CurveEase<EaseCurve::ExponentialOut>;
template class CurveEase<EaseCurve::QuadraticInOut>;

}  // namespace engine
