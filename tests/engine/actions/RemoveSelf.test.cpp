/*
 * Runs a fade followed by self-removal beside an endless spin and checks what becomes of the spin.
 * Either way the node leaves its parent and stops turning; the cleanup flag decides whether the
 * spin is dropped or stays counted on the detached node.
 */
#include "engine/actions/RemoveSelf.h"

#include <gtest/gtest.h>

#include "engine/actions/ActionFixture.h"
#include "engine/actions/Actions.h"
#include "engine/base/Ref.h"

using namespace engine;

class RemoveSelfTest : public ActionFixture {};

TEST_F(RemoveSelfTest, LeavesTheParentAndWithCleanupStopsEverythingElse) {
    struct Case {
        const char* name;
        bool cleanup;
        std::size_t actionsLeft;  // the spin: stopped with cleanup, only paused without
    };
    const Case cases[] = {{"with cleanup", true, 0u}, {"without cleanup", false, 1u}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // RemoveSelf takes the node away from its parent, and the checks still read it afterwards.
        RefPtr<Node> node = addNode();
        node->runAction(RepeatForever::create(RotateBy::create(1, 360)));
        node->runAction(Sequence::create(FadeOut::create(0.1f), RemoveSelf::create(c.cleanup)));
        run(0.1f, 0.02f);
        EXPECT_EQ(node->getParent(), nullptr);
        EXPECT_EQ(node->getOpacity(), 0);
        EXPECT_EQ(node->getNumberOfRunningActions(), c.actionsLeft);
        const float rotation = node->getRotation();
        // Half a second of the spin would add 180 degrees, so an unchanged rotation shows that it
        // was not stepped.
        run(0.5f, 0.02f);
        EXPECT_EQ(node->getRotation(), rotation);
    }
}
