/*
 * Checks how the behaviour tree's composite, inverter and task wrapper nodes turn child results
 * into their own. Leaves with a settable answer stand in for real behaviour, and an optional
 * shared counter shows how many of them a composite ticked. Some checks read the return value of
 * Evaluate, others the stored LastState, since the wrapper changes only the first of the two.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "race/BehaviourTreeNodes.h"

namespace {

using namespace Trevant::AI::Scripts::Behaviour_Trees;

// A leaf answering a fixed state and counting its ticks.
class Fixed : public Node {
public:
    explicit Fixed(NodeState s, int* ticks = nullptr) : state(s), ticks_(ticks) {}
    NodeState Evaluate() override {
        if (ticks_) ++*ticks_;
        return state;
    }
    // Public so that a test can change the answer between two evaluations of the same tree.
    NodeState state;

private:
    int* ticks_;
};

// All leaves share the one counter, so it gives the total ticks of a composite and not those of a
// single child.
NodeList Leaves(const std::vector<NodeState>& states, int* ticks = nullptr) {
    NodeList nodes;
    for (NodeState s : states) nodes.push_back(std::make_unique<Fixed>(s, ticks));
    return nodes;
}

constexpr NodeState R = NodeState::Running, S = NodeState::Success, F = NodeState::Failure, I = NodeState::Inactive;

TEST(BehaviourTreeNodesTest, CompositesOnATableOfChildResults) {
    struct Case {
        std::vector<NodeState> children;
        NodeState selector;
        NodeState sequence;
    };
    // Inactive children are passed over: {I, I} gives the same results as no children. Running
    // ends a selector, so {R, S} is Running, but a sequence goes on past it, so a later Failure
    // wins: {R, F} is Failure.
    const Case cases[] = {
        {{}, F, S},           {{I, I}, F, S},       {{R, F}, R, F},       {{R, S}, R, R},
        {{F, S}, S, F},       {{I, R}, R, R},       {{S, R}, S, R},       {{F, F}, F, F},
    };
    for (const Case& c : cases) {
        // Each composite owns its children through unique pointers, so the leaves are built twice.
        SelectorNode selector(Leaves(c.children));
        SequenceNode sequence(Leaves(c.children));
        EXPECT_EQ(selector.Evaluate(), c.selector);
        EXPECT_EQ(selector.LastState(), c.selector);
        EXPECT_EQ(sequence.Evaluate(), c.sequence);
    }
}

TEST(BehaviourTreeNodesTest, CompositesStopAtTheDecidingChild) {
    int ticks = 0;
    SelectorNode selector(Leaves({F, S, S}, &ticks));
    selector.Evaluate();
    // Failure moves the selector on and the first Success decides, so the third leaf is not
    // ticked. The sequence below stops at its Failure in the same way.
    EXPECT_EQ(ticks, 2);
    ticks = 0;
    SequenceNode sequence(Leaves({S, F, S}, &ticks));
    sequence.Evaluate();
    EXPECT_EQ(ticks, 2);
}

TEST(BehaviourTreeNodesTest, AnInverterKeepsItsLastResultOnAnInactiveChild) {
    auto child = std::make_unique<Fixed>(I);
    // Ownership moves into the inverter on the next line. This raw pointer stays valid as long as
    // the inverter keeps its child.
    Fixed* leaf = child.get();
    InverterNode inverter(std::move(child));
    EXPECT_EQ(inverter.Evaluate(), R) << "nothing stored yet";
    leaf->state = S;
    EXPECT_EQ(inverter.Evaluate(), F);
    leaf->state = I;
    // The stored Failure from the previous Success is returned again; the Inactive answer neither
    // inverts nor clears it.
    EXPECT_EQ(inverter.Evaluate(), F);
    leaf->state = F;
    EXPECT_EQ(inverter.Evaluate(), S);
}

// A task answering a fixed status and counting its updates and starts.
struct CountingTask : engine::behaviour::Task {
    SmartBotController* BotController = nullptr;
    engine::behaviour::TaskStatus result = engine::behaviour::TaskStatus::Inactive;
    int updates = 0;
    int starts = 0;
    void OnStart() override { ++starts; }
    engine::behaviour::TaskStatus OnUpdate() override {
        ++updates;
        return result;
    }
};

TEST(BehaviourTreeNodesTest, AWrapperOnlyUpdatesItsTaskAndTranslatesItsStatus) {
    TaskWrapperNode<CountingTask> node;
    EXPECT_EQ(node.Evaluate(), I);
    EXPECT_EQ(node.Logic().updates, 1);
    // Evaluate goes straight to OnUpdate, so a wrapped task can't count on OnStart having prepared
    // its state.
    EXPECT_EQ(node.Logic().starts, 0);
    EXPECT_EQ(node.LastState(), R) << "a wrapper stores nothing";
    EXPECT_EQ(TaskStatusToNodeStatus(engine::behaviour::TaskStatus::Success), S);
    EXPECT_EQ(TaskStatusToNodeStatus(engine::behaviour::TaskStatus::Failure), F);
    EXPECT_EQ(TaskStatusToNodeStatus(engine::behaviour::TaskStatus::Running), R);
}

}  // namespace
