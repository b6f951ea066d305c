/*
 * Drives an animator frame by frame through a small two-layer controller and checks states,
 * parameters, events and history after each step. The fixture parses the controller from JSON and
 * puts a listener and an animator on one object, so fired events end up in the listener's list.
 * Most checks rest on the fixed frame time: the number of frames stepped decides the normalised
 * time a state has reached. The last tests leave the world out and look at parsing alone, from
 * text and from an already parsed document.
 */
#include "platform/anim/Animator.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "platform/anim/AnimatorSystem.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/testing/WorldTest.h"

namespace {

using namespace engine;
using anim::Animator;
using anim::AnimatorController;

// The tests depend on these numbers. With frames of 0.125 s, Idle gains 0.125 of normalised time
// per frame, while Run and Jump gain 0.25. Event times are normalised too: Step sits halfway
// through Run and Land at the very end of Jump. The transition to Jump has no "from", so it can
// start from any state of its layer.
constexpr const char* kRacer = R"({
  "name": "Racer",
  "parameters": [
    {"name": "Speed", "type": "Float"},
    {"name": "Jump", "type": "Trigger"},
    {"name": "Grounded", "type": "Bool", "default": true},
    {"name": "Lane", "type": "Int", "default": 1}
  ],
  "layers": [
    {"name": "Base Layer", "defaultState": "Idle",
     "states": [
       {"name": "Idle", "length": 1.0, "loop": true},
       {"name": "Run", "length": 0.5, "loop": true, "events": [{"time": 0.5, "function": "Step"}]},
       {"name": "Jump", "length": 0.5, "events": [{"time": 1.0, "function": "Land", "int": 3}]}
     ],
     "transitions": [
       {"from": "Idle", "to": "Run", "conditions": [{"parameter": "Speed", "mode": "Greater", "threshold": 0.1}]},
       {"from": "Run", "to": "Idle", "conditions": [{"parameter": "Speed", "mode": "Less", "threshold": 0.1}],
        "duration": 0.5},
       {"to": "Jump", "conditions": [{"parameter": "Jump", "mode": "If"}]},
       {"from": "Jump", "to": "Idle", "hasExitTime": true, "exitTime": 1.0}
     ]},
    {"name": "Face", "states": [{"name": "Blink", "length": 2.0, "loop": true}, {"name": "Wave", "length": 1.0}]}
  ]
})";

// Receives animation events.
class Listener : public Component {
public:
    std::vector<std::string> heard;

protected:
    void Awake() override {
        // Both handler shapes are covered: one that takes no argument and one that reads the
        // event's data.
        anim::RegisterAnimationEvent(*this, "Step", [this] { heard.push_back("Step"); });
        anim::RegisterAnimationEvent(*this, "Land", [this](const anim::AnimationEvent& e) {
            heard.push_back("Land " + std::to_string(e.intParameter));
        });
    }
};

// Reads the animator in LateUpdate, to see that animators ran before it.
class LateReader : public Component {
public:
    // Must be set before the first frame is stepped, because LateUpdate dereferences it without a
    // check.
    Animator* animator = nullptr;
    float seen = -1.0f;

protected:
    void LateUpdate() override { seen = animator->GetCurrentAnimatorStateInfo(0).normalizedTime; }
};

class AnimatorTest : public engine::testing::WorldTest {
protected:
    void SetUp() override {
        // An eighth of a second is exact in binary, so adding up frames brings no rounding and a
        // state reaches times such as 0.5 or 2.0 exactly.
        SetFrameTime(0.125f);
        std::string error;
        controller = AnimatorController::Parse(kRacer, &error);
        ASSERT_TRUE(controller);
        ASSERT_TRUE(error.empty()) << error;
        GameObject& go = CreateObject("racer");
        // Events look for their receiver on the animator's own object, so the listener has to live
        // here; an object without one only gets a warning.
        listener = &go.AddComponent<Listener>();
        animator = &go.AddComponent<Animator>();
        animator->SetController(controller);
    }

    std::shared_ptr<AnimatorController> controller;
    Animator* animator = nullptr;
    Listener* listener = nullptr;
};

TEST_F(AnimatorTest, ParametersByNameAndIdWithDefaults) {
    EXPECT_TRUE(animator->GetBool("Grounded"));
    EXPECT_EQ(animator->GetInteger(Animator::StringToHash("Lane")), 1);
    animator->SetFloat(Animator::StringToHash("Speed"), 2.5f);
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 2.5f);
    animator->SetInteger("Lane", 3);
    EXPECT_EQ(animator->GetInteger("Lane"), 3);
    animator->SetBool("Missing", true);
    // Speed is a Float, so the integer write is refused with a warning and the 2.5 set above must
    // survive it.
    animator->SetInteger("Speed", 4);
    EXPECT_TRUE(log().Contains(LogLevel::Warning, "Parameter 'Missing' does not exist."));
    EXPECT_TRUE(log().Contains(LogLevel::Warning, "Parameter 'Speed' is not of the type asked for."));
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 2.5f);
    // Rebinding puts the parameters back to the controller's defaults: Lane returns to 1, and
    // Speed, which declares none, to 0.
    animator->Rebind();
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 0.0f);
    EXPECT_EQ(animator->GetInteger("Lane"), 1);
}

TEST_F(AnimatorTest, TransitionsOnParametersAndTriggers) {
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Base Layer.Idle"));
    StepFrames(2);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    animator->SetFloat("Speed", 1.0f);
    // One frame is enough, since this transition has no duration and so no blend to wait for.
    StepFrames(1);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Run"));

    // A trigger stays set until a transition uses it.
    animator->SetTrigger("Jump");
    EXPECT_TRUE(animator->IsTriggerSet("Jump"));
    // Run is current here, which shows the transition without a "from" at work. Using the trigger
    // clears it in the same frame.
    StepFrames(1);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Jump"));
    EXPECT_FALSE(animator->IsTriggerSet("Jump"));
    // Jump ends after its 0.5 s and leaves on exit time.
    StepFrames(4);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    // Step is absent because Run lasted a single frame, at most 0.25 of its length, and its event
    // sits at 0.5.
    EXPECT_EQ(listener->heard, std::vector<std::string>{"Land 3"});

    // The first reset hits a trigger that is already clear and must do no harm; the second
    // withdraws one that no frame has seen yet.
    animator->ResetTrigger("Jump");
    animator->SetTrigger("Jump");
    animator->ResetTrigger("Jump");
    // Speed is still 1, so Idle may well move on to Run here; the check only rules out Jump.
    StepFrames(2);
    EXPECT_FALSE(animator->GetCurrentAnimatorStateInfo(0).IsName("Jump"));
}

TEST_F(AnimatorTest, BlendedTransitionsAndCrossFades) {
    // Play switches at once, without a frame, so the next step already judges the transitions that
    // leave Run.
    animator->Play("Run");
    animator->SetFloat("Speed", 0.0f);
    StepFrames(1);  // Run -> Idle over 0.5 s
    EXPECT_TRUE(animator->IsInTransition(0));
    // During a blend the state being left stays the current one and the target is reported as
    // next. They change places only when the duration is over.
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Run"));
    EXPECT_TRUE(animator->GetNextAnimatorStateInfo(0).IsName("Idle"));
    // Four frames of 0.125 s make up the 0.5 s blend.
    StepFrames(4);
    EXPECT_FALSE(animator->IsInTransition(0));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));

    animator->CrossFadeInFixedTime("Wave", 0.25f);
    EXPECT_TRUE(animator->IsInTransition(1));  // found on the layer that holds it
    StepFrames(2);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(1).IsName("Face.Wave"));
    // Wave has advanced since the fade began, not since it ended: two frames are 0.25 s, a quarter
    // of its 1 s length.
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(1).normalizedTime, 0.25f, 1e-5f);
}

TEST_F(AnimatorTest, PlayFromANormalisedTimeAndLoopsPastOne) {
    animator->Play("Base Layer.Run", 0, 0.5f);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-6f);
    // Keeps the Run to Idle condition (Speed below 0.1) false, so that Run can loop undisturbed.
    animator->SetFloat("Speed", 1.0f);
    StepFrames(6);  // 0.75 s of a 0.5 s loop
    // The start at 0.5 plus 0.75 / 0.5 = 1.5 loops gives 2.0; the whole loops stay in the number
    // instead of wrapping to 0.
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 2.0f, 1e-5f);
    // The step event fires at the middle of every loop.
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"Step", "Step"}));

    animator->Play("Wave", 1);
    animator->SetSpeed(2.0f);
    StepFrames(8);  // 1 s at double speed: a non-looping state stops at 1
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(1).normalizedTime, 1.0f);
    animator->Play("Nowhere");
    EXPECT_TRUE(log().Contains(LogLevel::Warning, "Animator.Play: state 'Nowhere' could not be found."));
}

TEST_F(AnimatorTest, DisabledAnimatorsDoNotAdvanceAndAnimatorsRunBeforeLateUpdate) {
    auto& reader = animator->gameObject().AddComponent<LateReader>();
    reader.animator = animator;
    StepFrames(1);
    // One frame of the 1 s Idle is 0.125. Had the animator run after LateUpdate, the reader would
    // have seen the time from before this frame.
    EXPECT_NEAR(reader.seen, 0.125f, 1e-6f);
    animator->SetEnabled(false);
    StepFrames(4);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.125f, 1e-6f);
    animator->SetEnabled(true);
    // Enabled again but with game time standing still, the state must hold its place; only
    // unscaled time moves it on below.
    SetTimeScale(0.0f);
    StepFrames(2);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.125f, 1e-6f);
    animator->SetUpdateMode(anim::AnimatorUpdateMode::UnscaledTime);
    StepFrames(1);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f, 1e-6f);
}

TEST_F(AnimatorTest, EventsWithoutReceiverWarnAndTestControlsFireThem) {
    // This object has an animator but no listener, so the event finds nobody to take it.
    GameObject& lone = CreateObject("lone");
    auto& other = lone.AddComponent<Animator>();
    other.SetController(controller);
    other.Play("Run");
    // Fires the events of the current state without stepping a frame.
    other.FireStateEvents(0);
    EXPECT_TRUE(log().Contains(LogLevel::Warning, "AnimationEvent 'Step' on state 'Run' has no receiver."));

    animator->Play("Jump");
    // Takes Jump to its end in one call: Land fires and the exit-time transition to Idle is
    // followed, again without frames.
    animator->RunStateToEnd(0);
    EXPECT_EQ(listener->heard, std::vector<std::string>{"Land 3"});
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
}

TEST_F(AnimatorTest, HistoryAndControllerReplacement) {
    animator->Play("Run");
    animator->SetTrigger("Jump");
    animator->CrossFade("Wave", 0.5f);
    const auto& h = animator->history();
    // One entry for each of the three calls above. Attaching the controller during set-up leaves
    // none, or the count would be higher.
    ASSERT_EQ(h.size(), 3u);
    EXPECT_EQ(h[0].kind, Animator::LogEntry::Kind::Play);
    EXPECT_EQ(h[1].name, "Jump");
    EXPECT_EQ(h[2].kind, Animator::LogEntry::Kind::CrossFade);
    // The cross-fade named no layer; the entry holds the one on which Wave was found.
    EXPECT_EQ(h[2].layer, 1);

    auto simple = AnimatorController::Parse(R"({"layers":[{"name":"Only","states":[{"name":"Pose"}]}]})");
    // Swapping the controller replaces layers and parameters together. Its layer names no default
    // state, so it begins in the one state it has.
    animator->SetController(simple);
    EXPECT_EQ(animator->layerCount(), 1);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Only.Pose"));
    EXPECT_FALSE(animator->HasParameter("Speed"));
    animator->SetApplyRootMotion(true);
    EXPECT_TRUE(animator->applyRootMotion());
}

// A looping 1 s state leaves on exit time only where that normalised time (plus whole loops) is
// crossed, never in the middle of a loop: the condition comes true at 1.25.
TEST_F(AnimatorTest, LoopingStatesLeaveOnExitTimeAtItsNextCrossingOnly) {
    struct Case {
        const char* exitTime;  // as written in the designer entry; empty: left out (1.0)
        double crossing;
    };
    // Play begins at 1.25, so each crossing is the first exit time plus whole loops after that.
    // For 0.5 the candidates are 0.5, 1.5 and 2.5, which gives 1.5; for 0.125 the one at 1.125 has
    // just passed, which leaves 2.125.
    const Case cases[] = {{"1.0", 2.0}, {"", 2.0}, {"1.5", 1.5}, {"2.0", 2.0}, {"0.5", 1.5}, {"0.125", 2.125}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.exitTime);
        const std::string exit = *c.exitTime ? std::string(R"(, "exitTime": )") + c.exitTime : std::string();
        auto spin = AnimatorController::Parse(R"({"parameters": [{"name": "Done", "type": "Bool"}],
            "layers": [{"name": "Base", "defaultState": "Spin",
              "states": [{"name": "Spin", "length": 1.0, "loop": true}, {"name": "Stop", "length": 1.0}],
              "transitions": [{"from": "Spin", "to": "Stop", "hasExitTime": true)" +
                                              exit + R"(, "conditions": [{"parameter": "Done", "mode": "If"}]}]}]})");
        ASSERT_TRUE(spin);
        animator->SetController(spin);
        // Play and the parameter come after the controller, as both refer to things that the new
        // controller defines.
        animator->Play("Spin", 0, 1.25f);
        animator->SetBool("Done", true);
        const int at = Time::frameCount();
        const auto transitions = [&] {
            int n = 0;
            for (const auto& e : animator->history()) n += e.kind == Animator::LogEntry::Kind::Transition;
            return n;
        };
        // Taken per case, so that transitions logged by earlier cases cannot be mistaken for this
        // one.
        const int before = transitions();
        // A 1 s state moves 0.125 per frame: a crossing at 1.5 takes 2 frames, 2.0 takes 6 and
        // 2.125 takes 7.
        const int frames = static_cast<int>(std::lround((c.crossing - 1.25) / 0.125));
        // Stops one frame short of the crossing, with the condition true all along, so only the
        // exit time can be holding the state back.
        StepFrames(frames - 1);
        EXPECT_EQ(transitions(), before) << "left mid-loop";
        StepFrames(1);
        ASSERT_EQ(transitions(), before + 1);
        EXPECT_EQ(animator->history().back().frame, at + frames);
        EXPECT_EQ(animator->history().back().name, "Stop");
    }
}

TEST(AnimatorControllerTest, BadDataIsReportedAndSkipped) {
    std::string error;
    auto c = AnimatorController::Parse(R"({"layers":[{"name":"L","states":[{"name":"A"}],
        "transitions":[{"from":"A","to":"Missing"},{"to":"A","conditions":[{"parameter":"p","mode":"Sideways"}]}]}],
        "parameters":[{"name":"p","type":"Colour"}]})",
                                       &error);
    ASSERT_TRUE(c);
    // One transition names a state that does not exist and the other a condition mode that does
    // not exist. Each is dropped alone, and the controller is still returned.
    EXPECT_TRUE(c->layers[0].transitions.empty());
    EXPECT_TRUE(c->parameters.empty());
    EXPECT_NE(error.find("'A' -> 'Missing'"), std::string::npos);
    // Text that is not JSON is different from bad entries: there is nothing to keep, so the result
    // is null.
    EXPECT_EQ(AnimatorController::Parse("{not json", &error), nullptr);
}

TEST(AnimatorControllerTest, ADocumentInFileOrderReadsAsItsText) {
    const auto text = AnimatorController::Parse(kRacer);
    std::string error;
    // The ordered document keeps its fields as written, where the plain JSON type sorts them by
    // key. The result must not depend on which kind is read.
    const auto document = AnimatorController::FromJson(nlohmann::ordered_json::parse(kRacer), &error);
    ASSERT_TRUE(text && document);
    EXPECT_TRUE(error.empty()) << error;
    EXPECT_EQ(document->name, text->name);
    // Sizes are asserted rather than expected, here and below, because the loops index both sides
    // with one counter.
    ASSERT_EQ(document->parameters.size(), text->parameters.size());
    for (std::size_t i = 0; i < text->parameters.size(); ++i) {
        EXPECT_EQ(document->parameters[i].name, text->parameters[i].name);
        EXPECT_EQ(document->parameters[i].type, text->parameters[i].type);
        EXPECT_EQ(document->parameters[i].defaultBool, text->parameters[i].defaultBool);
        EXPECT_EQ(document->parameters[i].defaultInt, text->parameters[i].defaultInt);
    }
    ASSERT_EQ(document->layers.size(), text->layers.size());
    for (std::size_t l = 0; l < text->layers.size(); ++l) {
        const auto& a = document->layers[l];
        const auto& b = text->layers[l];
        EXPECT_EQ(a.defaultState, b.defaultState);
        ASSERT_EQ(a.states.size(), b.states.size());
        for (std::size_t s = 0; s < b.states.size(); ++s) {
            EXPECT_EQ(a.states[s].name, b.states[s].name);
            EXPECT_EQ(a.states[s].length, b.states[s].length);
            EXPECT_EQ(a.states[s].events.size(), b.states[s].events.size());
        }
        ASSERT_EQ(a.transitions.size(), b.transitions.size());
        for (std::size_t t = 0; t < b.transitions.size(); ++t) {
            EXPECT_EQ(a.transitions[t].from + ">" + a.transitions[t].to, b.transitions[t].from + ">" + b.transitions[t].to);
            EXPECT_EQ(a.transitions[t].conditions.size(), b.transitions[t].conditions.size());
            EXPECT_EQ(a.transitions[t].duration, b.transitions[t].duration);
        }
    }
    // A field of the wrong kind is refused alike.
    constexpr const char* wrong = R"({"layers": [{"states": [{"name": 3}]}]})";
    std::string textError;
    std::string documentError;
    AnimatorController::Parse(wrong, &textError);
    AnimatorController::FromJson(nlohmann::ordered_json::parse(wrong), &documentError);
    // Rules out two empty messages passing as equal in the comparison that follows.
    EXPECT_FALSE(documentError.empty());
    EXPECT_EQ(documentError, textError);
}

}  // namespace
