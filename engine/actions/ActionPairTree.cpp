/*
 * Drops the null entries from an action list, logging each under the owner's name, and provides
 * the log line for an empty one. The kept pointers are not retained here.
 */
#include "engine/actions/ActionPairTree.h"

#include "engine/base/Log.h"

namespace engine {

std::vector<FiniteTimeAction*> nonNullActions(const std::vector<FiniteTimeAction*>& actions,
                                              const char* owner) {
    std::vector<FiniteTimeAction*> kept;
    kept.reserve(actions.size());
    for (FiniteTimeAction* action : actions) {
        if (action)
            kept.push_back(action);
        else
            log("%s: skipping a null action", owner);
    }
    return kept;
}

void logNoActions(const char* owner) {
    log("%s: no actions to run", owner);
}

}  // namespace engine
