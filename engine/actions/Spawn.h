#pragma once

#include <concepts>
#include <vector>

#include "engine/actions/ActionInterval.h"
#include "engine/base/Ref.h"

namespace engine {

// Runs actions at the same time on one target; it lasts as long as the longest. Built as a tree of
// pairs, the shorter of a pair followed by a wait so both share one clock.
class Spawn : public ActionInterval {
public:
    // A spawn of the given actions, autoreleased. Null entries are logged and skipped; with no action
    // left the result is null.
    template <class... Rest>
    requires(std::convertible_to<Rest, FiniteTimeAction*>&&...)
        [[nodiscard]] static Spawn* create(FiniteTimeAction* first, Rest... rest) {
        return create(std::vector<FiniteTimeAction*>{first, static_cast<FiniteTimeAction*>(rest)...});
    }
    [[nodiscard]] static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
    // The pair of `one` and `two` together; both are retained. Null either way gives null.
    [[nodiscard]] static Spawn* createWithTwoActions(FiniteTimeAction* one, FiniteTimeAction* two);
    bool init(FiniteTimeAction* one, FiniteTimeAction* two);

    [[nodiscard]] Spawn* clone() const override;
    // Both actions reversed, still together.
    [[nodiscard]] Spawn* reverse() const override;

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    RefPtr<FiniteTimeAction> children_[2];
};

}  // namespace engine
