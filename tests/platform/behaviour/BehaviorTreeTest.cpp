/*
 * Builds behaviour trees from scripted leaves, steps the world one tick per frame and checks
 * statuses, hook order and the list of running tasks. Leaves write their hooks into a journal
 * shared with the fixture, so a test can compare exact sequences of calls. Composites are made in
 * two ways, by the tree's own Add and by handing over a finished object, and both must behave
 * alike. The later tests cover pausing, variables, throwing tasks, aborting, tasks without a tree,
 * and trees loaded from JSON.
 */
#include "platform/behaviour/Action.h"
#include "platform/behaviour/BehaviorTree.h"
#include "platform/behaviour/Composite.h"
#include "platform/behaviour/Conditional.h"
#include "platform/behaviour/Inverter.h"
#include "platform/behaviour/Parallel.h"
#include "platform/behaviour/Repeater.h"
#include "platform/behaviour/Selector.h"
#include "platform/behaviour/Sequence.h"
#include "platform/behaviour/TaskFactory.h"
#include "platform/runtime/testing/WorldTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace engine;
using namespace engine::behaviour;

// A leaf that answers from a script, one status per tick (the last one repeats), and records
// its hooks in a shared journal.
class Scripted : public Action {
public:
    // The script needs at least one status, since the last one is what repeats. The journal may be
    // null for leaves whose hooks do not matter.
    Scripted(std::string label, std::vector<TaskStatus> script, std::shared_ptr<std::vector<std::string>> journal)
        : script_(std::move(script)), journal_(std::move(journal)) {
        SetName(std::move(label));
    }
    void OnAwake() override { Note("awake"); }
    void OnStart() override { Note("start"); }
    TaskStatus OnUpdate() override {
        Note("update");
        // The index stops at the last entry while the counter keeps going, so ticks() counts every
        // update. For {R, S} the answers are R, S, S and so on. Nothing sets the counter back, not
        // even a restart of the task, so a script runs on across several runs of a tree.
        const std::size_t i = std::min(ticks_++, script_.size() - 1);
        return script_[i];
    }
    void OnEnd() override { Note("end"); }
    void OnPause(bool paused) override { Note(paused ? "pause" : "resume"); }
    void OnReset() override { Note("reset"); }
    std::size_t ticks() const { return ticks_; }

private:
    void Note(const char* what) {
        if (journal_) journal_->push_back(Name() + "." + what);
    }
    std::vector<TaskStatus> script_;
    std::shared_ptr<std::vector<std::string>> journal_;  // outlives the fixture's world
    std::size_t ticks_ = 0;
};

constexpr TaskStatus S = TaskStatus::Success;
constexpr TaskStatus F = TaskStatus::Failure;
constexpr TaskStatus R = TaskStatus::Running;

class BehaviorTreeTest : public engine::testing::WorldTest {
protected:
    BehaviorTree& MakeTree() { return CreateObject("Bot").AddComponent<BehaviorTree>(); }
    // A composite under `parent`, made through Make<T> (walked by the run itself) or not.
    template <class T>
    static ParentTask& AddComposite(ParentTask& parent, bool made) {
        // Add knows the concrete type and lets the run walk the composite directly. AddChild only
        // receives a finished task, so its result has to be cast back; T must therefore be a
        // ParentTask.
        if (made) return parent.Add<T>();
        return static_cast<ParentTask&>(*parent.AddChild(std::make_unique<T>()));
    }
    // Has to be declared before the reference below, which is bound by dereferencing this pointer;
    // members are initialised in the order of declaration.
    std::shared_ptr<std::vector<std::string>> log_ = std::make_shared<std::vector<std::string>>();
    std::vector<std::string>& journal = *log_;
};

// A small bot-like tree: selector(sequence(cond, act), fallback); the action runs two ticks.
TEST_F(BehaviorTreeTest, StatusesAcrossTicksOfASmallTree) {
    BehaviorTree& tree = MakeTree();
    auto& root = tree.SetRoot<Selector>();
    auto& seq = root.Add<Sequence>();
    auto& cond = seq.Add<Scripted>("cond", std::vector{S}, log_);
    auto& act = seq.Add<Scripted>("act", std::vector{R, S}, log_);
    auto& fallback = root.Add<Scripted>("fallback", std::vector{S}, log_);

    EXPECT_EQ(tree.executionStatus(), TaskStatus::Inactive);
    EXPECT_EQ(tree.executionStatusName(), "Inactive");

    StepFrames(1);
    EXPECT_EQ(tree.executionStatus(), TaskStatus::Running);
    EXPECT_EQ(act.Status(), TaskStatus::Running);
    EXPECT_EQ(cond.Status(), TaskStatus::Success);
    // Only tasks still running are listed. The condition has already succeeded and is gone, though
    // its status can still be read.
    ASSERT_EQ(tree.GetActiveTasks().size(), 3u);  // selector, sequence, action
    EXPECT_EQ(tree.GetActiveTasks()[0], &root);
    EXPECT_EQ(tree.GetActiveTasks()[2], &act);

    StepFrames(1);  // the running action resumes; the condition is not asked again
    EXPECT_EQ(tree.executionStatus(), TaskStatus::Success);
    EXPECT_EQ(cond.ticks(), 1u);
    EXPECT_EQ(act.ticks(), 2u);
    EXPECT_EQ(fallback.ticks(), 0u);
    EXPECT_TRUE(tree.GetActiveTasks().empty());

    StepFrames(3);  // finished, no restart
    EXPECT_EQ(act.ticks(), 2u);
    // Three more frames passed, but a finished tree without restart is not ticked, so the count
    // stays at 2.
    EXPECT_EQ(tree.tickCount(), 2);

    // The action shows two updates between a single start and end: resuming does not start a task
    // again. The fallback does not appear at all, not even with an awake, because the run never
    // reached it.
    const std::vector<std::string> expected = {"cond.awake", "cond.start", "cond.update", "cond.end",
                                               "act.awake",  "act.start",  "act.update",  "act.update",
                                               "act.end"};
    EXPECT_EQ(journal, expected);
}

TEST_F(BehaviorTreeTest, CompositesAndDecoratorsFollowTheirRules) {
    // One tree description and the tree status expected after each tick. The number of statuses is
    // also the number of frames stepped.
    struct Case {
        const char* name;
        std::function<void(BehaviorTree&)> build;
        std::vector<TaskStatus> statusPerTick;
    };
    // These leaves get no journal; only the status of the whole tree counts here.
    auto leaf = [](ParentTask& parent, std::vector<TaskStatus> script) {
        parent.Add<Scripted>("leaf", std::move(script), nullptr);
    };
    const std::vector<Case> cases = {
        {"sequence fails at first failure", [&](BehaviorTree& t) {
             auto& s = t.SetRoot<Sequence>();
             leaf(s, {S});
             leaf(s, {F});
             leaf(s, {S});
         }, {F}},
        {"selector succeeds at first success", [&](BehaviorTree& t) {
             auto& s = t.SetRoot<Selector>();
             leaf(s, {F});
             leaf(s, {R, S});
         }, {R, S}},
        {"empty sequence and selector", [&](BehaviorTree& t) { t.SetRoot<Sequence>(); }, {S}},
        {"empty selector fails", [&](BehaviorTree& t) { t.SetRoot<Selector>(); }, {F}},
        {"parallel waits for all", [&](BehaviorTree& t) {
             // The first child is done after one tick, but the parallel stays running until the
             // second succeeds on the third.
             auto& p = t.SetRoot<Parallel>();
             leaf(p, {S});
             leaf(p, {R, R, S});
         }, {R, R, S}},
        {"parallel fails when one fails", [&](BehaviorTree& t) {
             // The first child would run for ever; the failure of the second on tick 2 decides the
             // result without waiting for it.
             auto& p = t.SetRoot<Parallel>();
             leaf(p, {R});
             leaf(p, {R, F});
         }, {R, F}},
        {"inverter swaps", [&](BehaviorTree& t) {
             auto& i = t.SetRoot<Inverter>();
             leaf(i, {R, S});
         }, {R, F}},
        {"repeater runs its child count times, one per tick", [&](BehaviorTree& t) {
             auto& r = t.SetRoot<Repeater>();
             // The child succeeds on each tick, but the repeater starts it only once per tick, so
             // ticks 1 and 2 answer Running and the third success ends it.
             r.count = 3;
             leaf(r, {S});
         }, {R, R, S}},
        {"repeater ends on failure when asked", [&](BehaviorTree& t) {
             auto& r = t.SetRoot<Repeater>();
             // With no limit on the count, only the failure in the third entry of the script can
             // end this tree.
             r.repeatForever = true;
             r.endOnFailure = true;
             leaf(r, {S, S, F});
         }, {R, R, F}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BehaviorTree& tree = MakeTree();
        c.build(tree);
        for (std::size_t i = 0; i < c.statusPerTick.size(); ++i) {
            StepFrames(1);
            EXPECT_EQ(tree.executionStatus(), c.statusPerTick[i]) << "tick " << i;
        }
        // A frame steps the whole world, so the tree is switched off before the next case adds its
        // own.
        tree.gameObject().SetActive(false);
    }
}

TEST_F(BehaviorTreeTest, ParallelFailureEndsTheRunningSibling) {
    BehaviorTree& tree = MakeTree();
    auto& p = tree.SetRoot<Parallel>();
    // Added first, so that it is already running when its sibling fails in the same tick.
    auto& slow = p.Add<Scripted>("slow", std::vector{R}, log_);
    p.Add<Scripted>("quick", std::vector{F}, log_);
    StepFrames(1);
    EXPECT_EQ(tree.executionStatus(), TaskStatus::Failure);
    // The parallel finished by failure, so the child it left behind has to be ended rather than
    // kept: its end hook runs and its status returns to Inactive.
    EXPECT_EQ(slow.Status(), TaskStatus::Inactive);
    EXPECT_NE(std::find(journal.begin(), journal.end(), "slow.end"), journal.end());
    EXPECT_TRUE(tree.GetActiveTasks().empty());
}

TEST_F(BehaviorTreeTest, ActiveTasksAreListedInTheOrderTheyStarted) {
    // b starts a tick after its sibling branch's task, though it comes first in the tree.
    BehaviorTree& tree = MakeTree();
    auto& p = tree.SetRoot<Parallel>();
    auto& x = p.Add<Sequence>();
    x.Add<Scripted>("a", std::vector{R, S}, log_);
    auto& b = x.Add<Scripted>("b", std::vector{R}, log_);
    auto& y = p.Add<Scripted>("y", std::vector{R}, log_);
    StepFrames(2);
    // Tick 1 starts p, x, a and y; on tick 2 a succeeds and b starts. Tree order would put b
    // before y, but the list goes by start, so b comes last.
    const std::vector<Task*> expected = {&p, &x, &y, &b};
    EXPECT_EQ(tree.GetActiveTasks(), expected);
}

// Start and end hooks taken from a base between Task and the task's own class.
class InheritsScript : public Scripted {
public:
    using Scripted::Scripted;
};
// Overrides the end hook alone, so it shows whether that hook is called for a task that has no
// start or update of its own.
class EndsOnly : public Action {
public:
    void OnEnd() override { ++ends; }
    int ends = 0;
};

TEST_F(BehaviorTreeTest, HooksFromAnyBaseAreCalled) {
    BehaviorTree& tree = MakeTree();
    // The restart gives the second frame a full second run, which is why each hook is expected
    // twice.
    tree.restartWhenComplete = true;
    auto& seq = tree.SetRoot<Sequence>();
    seq.Add<InheritsScript>("heir", std::vector{S}, log_);
    auto& ends = seq.Add<EndsOnly>();
    StepFrames(2);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "heir.start"), 2);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "heir.end"), 2);
    EXPECT_EQ(ends.ends, 2);
}

// Composites whose hooks are not Selector's or Sequence's own: the run must call them.
class CountingSelector : public Selector {
public:
    // Counts and then hands over to the base, so the choice of children stays as it was. If the
    // run walked this composite as a plain Selector, the counter would stay at 0.
    TaskStatus OnUpdate() override {
        ++updates;
        return Selector::OnUpdate();
    }
    int updates = 0;
};
class ResumingSequence : public Sequence {
public:
    // The base hook is what sends a sequence back to its first child; emptying it leaves the
    // position of the last run in place.
    void OnStart() override {}  // goes on from the child it stopped at
};

TEST_F(BehaviorTreeTest, CompositesRunAlikeHoweverMadeAndKeepTheirSubclassesHooks) {
    // The same tree with its composites made by Make<T> and by make_unique: the same journal.
    auto build = [&](BehaviorTree& tree, bool made) {
        tree.restartWhenComplete = true;
        auto& root = tree.SetRoot<Selector>();
        // The reference is to the common parent type, so the leaves below are added by the same
        // code for both ways of making the composite.
        ParentTask& first = AddComposite<Sequence>(root, made);
        first.Add<Scripted>("a", std::vector{S, F, R, S}, log_);
        first.Add<Scripted>("b", std::vector{F, S}, log_);
        ParentTask& second = AddComposite<Selector>(root, made);
        second.Add<Scripted>("c", std::vector{F}, log_);
        second.Add<Scripted>("d", std::vector{R, S, F}, log_);
    };
    std::vector<std::vector<std::string>> journals;
    for (const bool made : {true, false}) {
        // Both rounds write to the same journal, so it is emptied before each round and copied
        // after it.
        journal.clear();
        BehaviorTree& tree = MakeTree();
        build(tree, made);
        StepFrames(6);
        journals.push_back(journal);
        // Without this the first tree would go on ticking, and writing to the journal, during the
        // second round.
        tree.gameObject().SetActive(false);
    }
    EXPECT_EQ(journals[0], journals[1]);
    // Tick 1 leaves d running and tick 2 lets it succeed. On tick 3 a fails, c fails and d fails
    // too. From tick 4 on the first branch runs or succeeds, so d is not reached again: three
    // updates in six ticks.
    EXPECT_EQ(std::count(journals[0].begin(), journals[0].end(), "d.update"), 3);

    BehaviorTree& tree = MakeTree();
    tree.restartWhenComplete = true;
    auto& root = tree.SetRoot<CountingSelector>();
    auto& resuming = root.Add<ResumingSequence>();
    auto& a = resuming.Add<Scripted>("a", std::vector{S}, nullptr);
    auto& b = resuming.Add<Scripted>("b", std::vector{F, S}, nullptr);
    // On tick 1 a succeeds and b fails, so the tree fails and restarts. Tick 2 begins at b, which
    // now succeeds, and the tree with it.
    StepFrames(2);
    EXPECT_EQ(root.updates, 2);
    EXPECT_EQ(a.ticks(), 1u);  // the second tick resumed at b
    EXPECT_EQ(b.ticks(), 2u);
    EXPECT_EQ(tree.executionStatus(), TaskStatus::Success);
}

TEST_F(BehaviorTreeTest, NestedWalksRunAlikeHoweverMade) {
    // Walks three deep, whose leaves fail, succeed and run in turn: walked by the run (Make<T>) and
    // through each composite's own update, the same hooks, answers and running tasks at every tick.
    auto build = [&](BehaviorTree& tree, bool made) {
        tree.restartWhenComplete = true;
        auto& root = tree.SetRoot<Selector>();
        // Shape: root holds a and e; a holds b and leaf "d"; b holds leaf "a" and c; c holds
        // leaves "b" and "c"; e holds leaves "e" and "f". The variables and the leaf names are
        // separate sets of letters.
        ParentTask& a = AddComposite<Sequence>(root, made);
        ParentTask& b = AddComposite<Selector>(a, made);
        b.Add<Scripted>("a", std::vector{F, F, S, R, S, F}, log_);
        ParentTask& c = AddComposite<Sequence>(b, made);
        c.Add<Scripted>("b", std::vector{S, R, F, S}, log_);
        c.Add<Scripted>("c", std::vector{R, S, S, F}, log_);
        a.Add<Scripted>("d", std::vector{S, F, R, S}, log_);
        ParentTask& e = AddComposite<Selector>(root, made);
        e.Add<Scripted>("e", std::vector{F, R, S}, log_);
        e.Add<Scripted>("f", std::vector{S, F}, log_);
    };
    std::vector<std::vector<std::string>> runs;
    for (const bool made : {true, false}) {
        journal.clear();
        BehaviorTree& tree = MakeTree();
        build(tree, made);
        std::vector<std::string> run;
        for (int tick = 0; tick < 12; ++tick) {
            StepFrames(1);
            // One line per tick: the tree's status, then the name of each running task. Composites
            // have no name here and add only a space.
            std::string line = std::string(tree.executionStatusName()) + ":";
            for (const Task* task : tree.GetActiveTasks()) line += " " + task->Name();
            run.push_back(line);
        }
        // The journal follows the tick lines, so a single comparison covers statuses, running
        // tasks and hook order.
        run.insert(run.end(), journal.begin(), journal.end());
        runs.push_back(run);
        tree.gameObject().SetActive(false);
    }
    EXPECT_EQ(runs[0], runs[1]);
    EXPECT_EQ(runs[0][0], "Running:     c");  // four unnamed walks, then the running leaf
    // Leaf "c" is updated on ticks 1, 2, 10, 11 and 12. On the ticks between, the walk is decided
    // before it gets there, for instance on tick 5, where "a" succeeds and ends the selector above
    // it.
    EXPECT_EQ(std::count(runs[0].begin(), runs[0].end(), "c.update"), 5);
}

TEST_F(BehaviorTreeTest, RestartWhenCompleteStartsOverOnTheNextTick) {
    BehaviorTree& tree = MakeTree();
    tree.restartWhenComplete = true;
    auto& leafTask = tree.SetRoot<Scripted>("only", std::vector{S}, log_);
    StepFrames(3);
    // The leaf succeeds at once, yet three frames give three updates: a restart waits for the next
    // tick instead of looping within one.
    EXPECT_EQ(leafTask.ticks(), 3u);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "only.start"), 3);
    // Awake belongs to the task's lifetime and start to each run, so restarts repeat only the
    // second.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "only.awake"), 1);
}

TEST_F(BehaviorTreeTest, DisablingEndsRunningTasksAndPausingKeepsThem) {
    BehaviorTree& tree = MakeTree();
    auto& seq = tree.SetRoot<Sequence>();
    auto& run = seq.Add<Scripted>("run", std::vector{R}, log_);
    StepFrames(1);
    ASSERT_EQ(run.Status(), TaskStatus::Running);

    // Passing true keeps the running tasks and their status; only the ticking stops.
    tree.DisableBehavior(true);  // pause
    StepFrames(2);
    EXPECT_EQ(run.ticks(), 1u);
    EXPECT_EQ(run.Status(), TaskStatus::Running);
    tree.EnableBehavior();
    StepFrames(1);
    EXPECT_EQ(run.ticks(), 2u);
    // Resuming goes on with the task as it was, without a second start.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "run.start"), 1);

    // Without the argument the tree is ended instead: tasks go back to Inactive, so enabling it
    // later begins a new run.
    tree.DisableBehavior();
    EXPECT_EQ(run.Status(), TaskStatus::Inactive);
    EXPECT_EQ(tree.executionStatus(), TaskStatus::Inactive);
    EXPECT_TRUE(tree.GetActiveTasks().empty());
    StepFrames(2);
    EXPECT_EQ(run.ticks(), 2u);

    tree.EnableBehavior();
    StepFrames(1);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "run.start"), 2);

    // Disabling the component stops the tree as well; enabling it starts over.
    tree.SetEnabled(false);
    EXPECT_EQ(run.Status(), TaskStatus::Inactive);
    StepFrames(1);
    // One update before the pause, one after it and one in the second run; the frame with the
    // component disabled adds none.
    EXPECT_EQ(run.ticks(), 3u);
    tree.SetEnabled(true);
    StepFrames(1);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "run.start"), 3);
    const std::vector<std::string> pauses = {"run.pause", "run.resume"};
    // Looks for the two entries side by side, so no other hook may fall between pause and resume.
    EXPECT_NE(std::search(journal.begin(), journal.end(), pauses.begin(), pauses.end()), journal.end());
}

TEST_F(BehaviorTreeTest, SharedVariablesHoldValuesAndComponentHandles) {
    BehaviorTree& tree = MakeTree();
    GameObject& other = CreateObject("Other");
    BehaviorTree& otherTree = other.AddComponent<BehaviorTree>();

    tree.SetVariable("Speed", 2.5f);
    tree.SetVariable("Name", std::string("bot"));
    // Stored as a handle to the base type; the typed getter below does the cast and answers null
    // when the component is of another class.
    tree.SetVariable("Controller", Ref<Component>(&otherTree));
    // A stamp lets a reader notice that variables may have changed without comparing them. It must
    // differ between trees as well as between writes to one tree.
    const std::uint64_t stamp = tree.variablesStamp();
    otherTree.SetVariable("Speed", 1.0f);
    EXPECT_NE(otherTree.variablesStamp(), stamp) << "no two trees share a stamp";
    tree.SetVariable("Speed", 3.0f);  // replaces
    EXPECT_NE(tree.variablesStamp(), stamp) << "a replaced value renews the stamp";
    EXPECT_NE(tree.variablesStamp(), otherTree.variablesStamp());

    // Still three, because setting Speed again replaced its value instead of adding an entry.
    EXPECT_EQ(tree.variables().size(), 3u);
    EXPECT_FLOAT_EQ(tree.GetVariableValue<float>("Speed"), 3.0f);
    EXPECT_EQ(tree.GetVariableValue<std::string>("Name"), "bot");
    EXPECT_EQ(tree.GetVariableValue<int>("Name", -1), -1);  // another kind: the fallback
    EXPECT_EQ(tree.GetComponentVariable<BehaviorTree>("Controller"), &otherTree);
    EXPECT_EQ(tree.GetComponentVariable<Transform>("Controller"), nullptr);
    EXPECT_EQ(tree.GetVariable("Missing"), nullptr);

    Object::Destroy(other);
    // The frame lets the destruction take effect before the handle is read.
    StepFrames(1);
    // The variable outlives the component: the entry is still there, but its handle now leads to
    // null. Code that reads a handle has to test the component, not just the entry.
    ASSERT_NE(tree.GetVariable("Controller"), nullptr);
    EXPECT_EQ(tree.GetComponentVariable("Controller"), nullptr);
}

TEST_F(BehaviorTreeTest, TasksReachTheirTreeAndAThrowingTaskFailsWithALog) {
    struct Thrower : Action {
        BehaviorTree* seen = nullptr;
        TaskStatus OnUpdate() override {
            // Stored before the throw, so the test can still see which tree the task reached.
            seen = Owner();
            throw std::runtime_error("boom");
        }
    };
    BehaviorTree& tree = MakeTree();
    tree.SetTreeName("BotTree");
    auto& seq = tree.SetRoot<Sequence>();
    auto& thrower = seq.Add<Thrower>();
    thrower.SetName("thrower");
    StepFrames(1);
    EXPECT_EQ(thrower.seen, &tree);
    // An exception in OnUpdate counts as Failure, which also fails the sequence around the task.
    EXPECT_EQ(tree.executionStatus(), TaskStatus::Failure);
    EXPECT_TRUE(log().Contains(LogLevel::Error, "Task 'thrower' threw in OnUpdate: boom"));
    EXPECT_EQ(tree.treeName(), "BotTree");

    // Any other hook, and anything thrown: logged, and the tree goes on.
    struct StartThrower : Action {
        // An int is not a std::exception, so it has no message, and the expected log line ends
        // after the name of the hook.
        void OnStart() override { throw 7; }
    };
    auto& sel = tree.SetRoot<Selector>();
    sel.Add<StartThrower>().SetName("starter");
    // Ticks the tree directly, without a frame. The new root runs although the previous one had
    // finished and no restart was asked for.
    tree.Tick();
    // The throw in OnStart does not fail the task: its inherited update still runs and succeeds.
    EXPECT_EQ(tree.executionStatus(), TaskStatus::Success);
    EXPECT_TRUE(log().Contains(LogLevel::Error, "Task 'starter' threw in OnStart"));
}

// A composite that keeps running without running any child.
class Holding : public Composite {
public:
    // It stays running without touching a child, so a running child below it can only have been
    // started by someone else.
    TaskStatus OnUpdate() override { return TaskStatus::Running; }
};

TEST_F(BehaviorTreeTest, AbortingEndsEveryRunningTaskBelow) {
    // Built on the stack without a tree; Run and Abort work on any task, and the abort has to
    // travel down through both composites.
    Selector root;
    auto& inner = root.Add<Sequence>();
    auto& deep = inner.Add<Scripted>("deep", std::vector{R}, log_);
    ASSERT_EQ(root.Run(), TaskStatus::Running);
    root.Abort();
    EXPECT_EQ(root.Status(), TaskStatus::Inactive);
    EXPECT_EQ(inner.Status(), TaskStatus::Inactive);
    EXPECT_EQ(deep.Status(), TaskStatus::Inactive);
    // Exactly one end: a task reached through its parent must not be ended twice.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "deep.end"), 1);
    // Ended, they start over on the next run.
    ASSERT_EQ(root.Run(), TaskStatus::Running);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "deep.start"), 2);

    // A task already running when its parent takes it is ended with the parent too.
    Holding holder;
    ASSERT_EQ(holder.Run(), TaskStatus::Running);
    auto adopted = std::make_unique<Scripted>("adopted", std::vector{R}, log_);
    ASSERT_EQ(adopted->Run(), TaskStatus::Running);
    // Ownership moves to the holder, which leaves the unique pointer empty. The returned raw
    // pointer is the way to reach the task from here on, and it is valid as long as the holder
    // lives.
    const Task* adoptedTask = holder.AddChild(std::move(adopted));
    holder.Abort();
    // The holder did not start this child, so the abort cannot depend on which children the
    // composite itself has run.
    EXPECT_EQ(adoptedTask->Status(), TaskStatus::Inactive);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "adopted.end"), 1);
}

TEST_F(BehaviorTreeTest, AFreeStandingTaskRunsWithoutATree) {
    Scripted task("free", {R, S}, log_);
    // Tasks outside a tree have no owner, so a task that uses Owner() has to allow for null.
    EXPECT_EQ(task.Owner(), nullptr);
    EXPECT_EQ(task.Run(), TaskStatus::Running);
    EXPECT_EQ(task.Run(), TaskStatus::Success);
    task.OnReset();
    EXPECT_EQ(journal.back(), "free.reset");
}

}  // namespace

namespace {

using namespace engine;
using namespace engine::behaviour;

class AlwaysRunning : public Action {
public:
    TaskStatus OnUpdate() override { return TaskStatus::Running; }
};
class Check : public Conditional {
public:
    // Without an owner the check fails instead of dereferencing null. The variable is read on
    // every update, so a change made between runs is seen by the next one.
    TaskStatus OnUpdate() override {
        return Owner() && Owner()->GetVariableValue<bool>("Ready") ? TaskStatus::Success : TaskStatus::Failure;
    }
};

class TreeFromDataTest : public engine::testing::WorldTest {};

TEST_F(TreeFromDataTest, ATreeIsBuiltFromItsDescription) {
    // Registration ties a type name in the data to a class and has to come before Load. The
    // composites and the inverter are known without being registered here.
    TaskFactory::Register<AlwaysRunning>("AlwaysRunning");
    TaskFactory::Register<Check>("Check");
    BehaviorTree& tree = CreateObject("Bot").AddComponent<BehaviorTree>();
    ASSERT_TRUE(TaskFactory::Load(tree, R"({
        "name": "SmartBot", "variables": {"Ready": false, "Speed": 2.5, "Lane": 2, "Tag": "bot"},
        "root": {"type": "Selector", "children": [
            {"type": "Sequence", "children": [{"type": "Check"}, {"type": "AlwaysRunning", "name": "Act"}]},
            {"type": "Inverter", "children": [{"type": "Check"}]}
        ]}})"));
    EXPECT_EQ(tree.treeName(), "SmartBot");
    // The JSON kind decides what is stored: 2 can be read as an int and 2.5 as a float.
    EXPECT_EQ(tree.GetVariableValue<int>("Lane"), 2);
    EXPECT_FLOAT_EQ(tree.GetVariableValue<float>("Speed"), 2.5f);
    StepFrames(1);
    // The check fails, so the sequence fails; the selector moves on to the inverter, whose own
    // check also fails and is turned into Success.
    EXPECT_EQ(tree.executionStatus(), TaskStatus::Success);  // not ready: the inverted check succeeds
    tree.SetVariable("Ready", true);
    // The tree has already finished, so without this flag the next frame would not run it and the
    // new value would go unseen.
    tree.restartWhenComplete = true;
    StepFrames(1);
    EXPECT_EQ(tree.executionStatus(), TaskStatus::Running);
    ASSERT_FALSE(tree.GetActiveTasks().empty());
    // With the check passing, the sequence goes on to its second child. That child started last,
    // so it stands at the end of the list.
    EXPECT_EQ(tree.GetActiveTasks().back()->Name(), "Act");
}

TEST_F(TreeFromDataTest, BadDescriptionsLeaveTheTreeAsItWas) {
    BehaviorTree& tree = CreateObject("Bot").AddComponent<BehaviorTree>();
    // Kept as a raw pointer for comparing identity only: the same address after each failed load
    // shows that the root was not replaced.
    Task* before = tree.SetRoot(std::make_unique<Sequence>());
    // Each bad description is paired with its exact message. Messages give the place as a path of
    // child indices, so root/0 is the first child of the root. In the last case the root itself is
    // valid, which shows that the variables are judged before anything in the tree is changed.
    const struct {
        const char* json;
        const char* error;
    } cases[] = {
        {"[1]", "not a JSON object"},
        {R"({"name":"x"})", "no \"root\" task"},
        {R"({"root":{"type":"Fly"}})", "root: unknown task type \"Fly\""},
        {R"({"root":{"type":"Sequence","children":[{"name":"x"}]}})", "root/0: a task needs a \"type\""},
        {R"({"root":{"type":"Inverter","children":[{"type":"Sequence"},{"type":"Sequence"}]}})",
         "root: \"Inverter\" takes at most 1 child"},
        {R"({"root":{"type":"Sequence"},"variables":{"v":[1]}})",
         "variable \"v\" has a kind of value a tree cannot hold"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        std::string error;
        EXPECT_FALSE(TaskFactory::Load(tree, c.json, &error));
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(tree.root(), before);
    }
    // The same text that was handed back through the error argument is logged as well, with the
    // tree's name in front.
    EXPECT_TRUE(log().Contains(LogLevel::Error, "Behavior tree 'Bot': root: unknown task type \"Fly\""));
}

}  // namespace
