#include "platform/runtime/Event.h"

#include <gtest/gtest.h>

#include "platform/runtime/World.h"
#include "platform/runtime/testing/WorldTest.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using engine::Event;
using engine::Subscription;

// A plain (non-engine) listener that records which of its handlers ran.
struct Listener {
    std::vector<std::string>* log = nullptr;
    std::string name;
    void OnA(int v) { log->push_back(name + ".A" + std::to_string(v)); }
    void OnB(int v) { log->push_back(name + ".B" + std::to_string(v)); }
};

struct Base {
    std::vector<std::string>* log = nullptr;
    virtual ~Base() = default;
    virtual void Handle() { log->push_back("base"); }
};
struct Derived : Base {
    void Handle() override { log->push_back("derived"); }
};

TEST(Event, RaisingWithNoHandlersDoesNothing) {
    Event<int> e;
    e.Raise(1);
    e.Clear();
    e.Raise(2);
    EXPECT_TRUE(e.empty());
}

TEST(Event, HandlersRunInOrderAddedAndDuplicatesEachRun) {
    std::vector<std::string> log;
    Listener a{&log, "a"}, b{&log, "b"};
    Event<int> e;
    e.Add(&a, &Listener::OnA);
    e.Add(&b, &Listener::OnA);
    e.Add(&a, &Listener::OnA);  // same pair again: delivered once per entry
    auto sub = e.Subscribe([&](int v) { log.push_back("fn" + std::to_string(v)); });
    e.Add(&a, &Listener::OnB);
    e.Raise(7);
    EXPECT_EQ(log, (std::vector<std::string>{"a.A7", "b.A7", "a.A7", "fn7", "a.B7"}));
    EXPECT_EQ(e.Count(), 5u);
}

TEST(Event, RemoveTakesTheLastMatchingPairOnly) {
    std::vector<std::string> log;
    Listener a{&log, "a"}, b{&log, "b"};
    Event<int> e;
    e.Add(&a, &Listener::OnA);
    e.Add(&b, &Listener::OnA);
    e.Add(&a, &Listener::OnB);
    e.Add(&a, &Listener::OnA);
    e.Remove(&a, &Listener::OnA);       // the last a.A, not the first
    e.Remove(&b, &Listener::OnB);       // absent pair: nothing
    e.Remove(&a, &Listener::OnB);
    e.Remove(&a, &Listener::OnB);       // already gone: nothing
    e.Raise(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a.A1", "b.A1"}));
}

TEST(Event, IdentityUsesTheMethodAsNamedAndVirtualDispatchWhenCalled) {
    std::vector<std::string> log;
    Derived d;
    d.log = &log;
    Event<> e;
    e.Add(&d, &Base::Handle);
    e.Raise();
    e.Remove(&d, &Derived::Handle);  // a different member pointer type: not the same entry
    e.Raise();
    e.Remove(&d, &Base::Handle);
    e.Raise();
    EXPECT_EQ(log, (std::vector<std::string>{"derived", "derived"}));
}

// A listener with two bases: through its second base it has another address than through itself.
struct ScoreListener {
    virtual ~ScoreListener() = default;
    virtual void OnScore(int) = 0;
};
struct TwoBases : Base, ScoreListener {
    std::string name;
    void OnScore(int v) override { log->push_back(name + ".score" + std::to_string(v)); }
};

TEST(Event, RemoveFindsAPairAddedThroughAnotherBaseOfTheSameObject) {
    std::vector<std::string> log;
    TwoBases a, b;
    a.log = b.log = &log;
    a.name = "a";
    b.name = "b";
    ScoreListener* viaInterface = &a;
    ASSERT_NE(static_cast<const void*>(viaInterface), static_cast<const void*>(&a));
    Event<int> e;
    e.Add(viaInterface, &ScoreListener::OnScore);
    e.Add(static_cast<ScoreListener*>(&b), &ScoreListener::OnScore);
    e.Remove(&a, &ScoreListener::OnScore);  // through the class
    e.Raise(1);
    e.Add(&a, &ScoreListener::OnScore);     // and the other way round
    e.Remove(viaInterface, &ScoreListener::OnScore);
    e.Raise(2);
    EXPECT_EQ(log, (std::vector<std::string>{"b.score1", "b.score2"}));
    EXPECT_EQ(e.Count(), 1u);
}

// Changes made by handlers during a raise apply from the next raise.
TEST(Event, RaiseRunsOverASnapshot) {
    std::vector<std::string> log;
    Listener a{&log, "a"}, b{&log, "b"}, c{&log, "c"};
    Event<int> e;
    e.Add(&a, &Listener::OnA);
    auto sub = e.Subscribe([&](int) {
        e.Remove(&a, &Listener::OnA);  // already ran this raise
        e.Remove(&b, &Listener::OnA);  // still runs this raise
        e.Add(&c, &Listener::OnA);     // joins from the next raise
    });
    e.Add(&b, &Listener::OnA);
    e.Raise(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a.A1", "b.A1"}));
    log.clear();
    sub.Reset();
    e.Raise(2);
    EXPECT_EQ(log, (std::vector<std::string>{"c.A2"}));
}

TEST(Event, HandlerRemovingItselfFinishesThisRaiseOnly) {
    int calls = 0;
    Event<> e;
    struct Self {
        Event<>* e;
        int* calls;
        void Run() {
            ++*calls;
            e->Remove(this, &Self::Run);
        }
    } self{&e, &calls};
    e.Add(&self, &Self::Run);
    e.Raise();
    e.Raise();
    EXPECT_EQ(calls, 1);
}

TEST(Event, ClearDuringRaiseKeepsTheCurrentRaiseGoing) {
    std::vector<std::string> log;
    Listener a{&log, "a"};
    Event<int> e;
    auto sub = e.Subscribe([&](int) { e.Clear(); });
    e.Add(&a, &Listener::OnA);
    e.Raise(1);
    e.Raise(2);
    EXPECT_EQ(log, (std::vector<std::string>{"a.A1"}));
    EXPECT_FALSE(sub.Active());
}

TEST(Event, SubscriptionRemovesExactlyItsEntry) {
    std::vector<int> log;
    Event<int> e;
    auto first = e.Subscribe([&](int v) { log.push_back(v); });
    auto second = e.Subscribe([&](int v) { log.push_back(v * 10); });
    {
        auto scoped = e.Subscribe([&](int v) { log.push_back(v * 100); });
        e.Raise(1);
    }
    first.Reset();
    EXPECT_FALSE(first.Active());
    EXPECT_TRUE(second.Active());
    e.Raise(2);
    Subscription moved = std::move(second);
    EXPECT_FALSE(second.Active());
    e.Raise(3);
    moved = Subscription();
    e.Raise(4);
    EXPECT_EQ(log, (std::vector<int>{1, 10, 100, 20, 30}));
}

// A lambda whose subscription is dropped must not run again, even later in a raise already under
// way: its captures may be gone.
TEST(Event, ResetSubscriptionStopsAtOnceEvenMidRaise) {
    std::vector<int> log;
    Event<> e;
    auto later = std::make_unique<Subscription>();
    auto first = e.Subscribe([&] {
        log.push_back(1);
        later.reset();
    });
    *later = e.Subscribe([&] { log.push_back(2); });
    e.Raise();
    e.Raise();
    EXPECT_EQ(log, (std::vector<int>{1, 1}));
}

TEST(Event, SubscriptionOutlivingItsEventIsHarmless) {
    Subscription sub;
    {
        Event<> e;
        sub = e.Subscribe([] {});
        EXPECT_TRUE(sub.Active());
    }
    EXPECT_FALSE(sub.Active());
    sub.Reset();
}

TEST(Event, EventDestroyedByItsOwnHandlerStopsTheRaise) {
    std::vector<int> log;
    auto e = std::make_unique<Event<>>();
    auto a = e->Subscribe([&] {
        log.push_back(1);
        e.reset();
    });
    auto b = e->Subscribe([&] { log.push_back(2); });
    e->Raise();
    EXPECT_EQ(log, (std::vector<int>{1}));
    EXPECT_FALSE(b.Active());
}

// A lone handler runs without a snapshot of the list: what it does to its event must still keep
// to the rules of a raise over many.
TEST(Event, LoneHandlerKeepsTheRulesOfARaise) {
    struct Case {
        const char* what;
        int reraises;        // nested raises the handler makes
        bool subscribeMore;  // adds a handler, which joins from the next raise
        bool destroyEvent;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"plain", 0, false, false, {"lone0", "lone1"}},
        {"adds one", 0, true, false, {"lone0", "lone1", "added1"}},
        {"raises again inside", 1, false, false, {"lone0", "lone1"}},
        // The outer raise began with the lone handler only: the added one runs in the inner one.
        {"adds one and raises inside", 1, true, false, {"lone0", "lone1", "added1"}},
        {"destroys its event", 0, false, true, {"lone0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> log;
        auto e = std::make_unique<Event<int>>();
        Subscription added;
        bool first = true;
        auto lone = e->Subscribe([&](int round) {
            log.push_back("lone" + std::to_string(round));
            if (!first) return;
            first = false;
            if (c.subscribeMore)
                added = e->Subscribe([&](int r) { log.push_back("added" + std::to_string(r)); });
            for (int i = 0; i < c.reraises; ++i) e->Raise(1);
            if (c.destroyEvent) e.reset();
        });
        e->Raise(0);
        if (c.reraises == 0 && e) e->Raise(1);
        EXPECT_EQ(log, c.expected);
        EXPECT_EQ(lone.Active(), e != nullptr);
    }
}

TEST(Event, ThrowingHandlerStopsTheRaiseAndReachesTheRaiser) {
    std::vector<int> log;
    Event<int> e;
    auto a = e.Subscribe([&](int v) { log.push_back(v); });
    auto b = e.Subscribe([&](int v) {
        if (v == 1) throw std::runtime_error("boom");
    });
    auto c = e.Subscribe([&](int v) { log.push_back(v * 10); });
    EXPECT_THROW(e.Raise(1), std::runtime_error);
    e.Raise(2);  // the event is intact afterwards
    EXPECT_EQ(log, (std::vector<int>{1, 2, 20}));
}

TEST(Event, NestedRaiseOfTheSameEventSeesItsOwnSnapshot) {
    std::vector<std::string> log;
    Event<int> e;
    Subscription late;
    auto a = e.Subscribe([&](int depth) {
        log.push_back("a" + std::to_string(depth));
        if (depth == 0) {
            late = e.Subscribe([&](int d) { log.push_back("late" + std::to_string(d)); });
            e.Raise(1);
        }
    });
    auto b = e.Subscribe([&](int depth) { log.push_back("b" + std::to_string(depth)); });
    e.Raise(0);
    EXPECT_EQ(log, (std::vector<std::string>{"a0", "a1", "b1", "late1", "b0"}));
}

TEST(Event, ReferenceArgumentsReachHandlersUncopied) {
    struct Payload {
        int value = 0;
    } payload;
    Event<Payload&> e;
    auto sub = e.Subscribe([](Payload& p) { ++p.value; });
    e.Raise(payload);
    e(payload);
    EXPECT_EQ(payload.value, 2);
}

TEST(Event, CopyStartsEmptyAndLeavesTheOriginalAlone) {
    int calls = 0;
    Event<> e;
    auto sub = e.Subscribe([&] { ++calls; });
    Event<> copy = e;
    copy.Raise();
    EXPECT_TRUE(copy.empty());
    Event<> other;
    e = other;
    e.Raise();
    EXPECT_EQ(calls, 1);
}

struct IScoreListener {
    virtual ~IScoreListener() = default;
    virtual void OnScore(int points) = 0;
};

class ScoreBoard : public engine::Component, public IScoreListener {
public:
    std::vector<int>* heard = nullptr;
    void OnScore(int points) override { heard->push_back(points); }
    void OnScoreTwice(int points) { heard->push_back(points * 2); }
};

class EventOwnerTest : public engine::testing::WorldTest {};

// A handler whose engine object was destroyed is skipped and dropped, also when it was added
// through an interface the object implements.
TEST_F(EventOwnerTest, HandlersOfDestroyedObjectsAreSkippedAndDropped) {
    std::vector<int> heard;
    auto& board = CreateObject("Board").AddComponent<ScoreBoard>();
    board.heard = &heard;
    std::vector<std::string> log;
    Listener plain{&log, "plain"};
    Event<int> scored;
    scored.Add(&board, &ScoreBoard::OnScoreTwice);
    scored.Add(static_cast<IScoreListener*>(&board), &IScoreListener::OnScore);
    scored.Add(&plain, &Listener::OnA);
    scored.Raise(1);
    board.SetEnabled(false);  // disabled is not destroyed: still called
    scored.Raise(2);
    engine::Object::Destroy(board.gameObject());
    StepFrames(1);
    scored.Raise(3);
    EXPECT_EQ(heard, (std::vector<int>{2, 1, 4, 2}));
    EXPECT_EQ(log, (std::vector<std::string>{"plain.A1", "plain.A2", "plain.A3"}));
    EXPECT_EQ(scored.Count(), 1u);
}

}  // namespace
