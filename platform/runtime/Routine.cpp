/*
 * Runs coroutines in step with a world's frames: a started coroutine is kept as a shared record,
 * and the world's phase callbacks scan the records and resume those whose wait is over. A co_await
 * becomes a RoutineWait through await_transform, BeginWait stores it in the record, Due tests it
 * in a later pass, and Resume continues the innermost frame. Finishing, being stopped and losing
 * the host lead to End, which destroys the frames and then resumes routines that awaited this one.
 * User code runs inside these steps, so passDepth_ holds back Compact while records are being
 * walked.
 */
#include "platform/runtime/Routine.h"

#include <algorithm>
#include <string>
#include <utility>

#include "platform/runtime/Log.h"
#include "platform/runtime/World.h"

namespace engine {

namespace detail {

// State of one started routine, shared by its nested child frames. The scheduler's records_ owns
// it and handles hold weak references; the raw pointers between records stay valid because End
// unlinks a waiter before Compact can free it.
struct RoutineRecord {
    RoutineScheduler* scheduler = nullptr;
    Component* host = nullptr;
    // Must be checked before host is dereferenced, as the component can be gone while the record
    // remains.
    std::shared_ptr<const Liveness> hostLife;
    std::string name;
    bool invoke = false;
    std::uint64_t sequence = 0;
    std::coroutine_handle<RoutinePromise> top;      // the frame StartRoutine was given
    std::coroutine_handle<RoutinePromise> current;  // the innermost frame of nested routines
    RoutineWait wait;
    long long targetFrame = 0;  // Frames: due in this frame; timed and polled waits: not before it
    double until = 0.0;
    // Value of the fixed or end-of-frame pass counter when the wait began; the wait is over once
    // the counter has moved past it.
    std::uint64_t passStamp = 0;
    std::vector<RoutineRecord*> waiters;  // routines awaiting this one to its end
    // Set while the coroutine executes. Its frames must not be resumed again or destroyed until it
    // suspends.
    bool running = false;
    bool stopRequested = false;
    bool ended = false;
};

bool RoutineStopRequested(const RoutineRecord* record) { return record->stopRequested || record->ended; }

bool RoutineWaitReady(RoutineRecord* record, const RoutineWait& wait) {
    return record->scheduler->WaitReady(*record, wait);
}

// Flattened: every suspension of every routine comes through here.
[[gnu::flatten]] void RoutineBeginWait(RoutineRecord* record, const RoutineWait& wait) {
    record->scheduler->BeginWait(*record, wait);
}

// The raw pointer outlives the local lock because records_ also owns the record. It is good until
// Compact frees the record, so it is not for keeping.
RoutineRecord* RoutineRecordOf(const std::weak_ptr<RoutineRecord>& record) {
    auto locked = record.lock();
    return locked && !locked->ended ? locked.get() : nullptr;
}

Routine RoutinePromise::get_return_object() {
    return Routine(std::coroutine_handle<RoutinePromise>::from_promise(*this));
}

std::coroutine_handle<> RoutinePromise::FinalAwaiter::await_suspend(std::coroutine_handle<RoutinePromise> h) noexcept {
    RoutinePromise& promise = h.promise();
    // A finished child hands control straight back to its parent. If A awaits B and B awaits C,
    // the end of C makes B current and continues it, and B's await_resume then rethrows any error
    // C left behind.
    if (promise.parent) {
        promise.record->current = promise.parent;
        return promise.parent;
    }
    // The outermost frame has no parent, so control returns to Resume, which finds top done and
    // ends the record.
    return std::noop_coroutine();
}

namespace {
WaitAwaiter Make(RoutineRecord* record, RoutineWaitKind kind) {
    RoutineWait wait;
    wait.kind = kind;
    return WaitAwaiter{record, wait};
}
}  // namespace

// Relies on the default RoutineWait::frames of 1, which means the next frame.
WaitAwaiter RoutinePromise::await_transform(NextFrame) const { return Make(record, RoutineWaitKind::Frames); }

WaitAwaiter RoutinePromise::await_transform(const WaitFrames& w) const {
    WaitAwaiter awaiter = Make(record, RoutineWaitKind::Frames);
    awaiter.wait.frames = w.count;
    return awaiter;
}

WaitAwaiter RoutinePromise::await_transform(const WaitForSeconds& w) const {
    WaitAwaiter awaiter = Make(record, RoutineWaitKind::ScaledTime);
    awaiter.wait.seconds = w.seconds;
    return awaiter;
}

WaitAwaiter RoutinePromise::await_transform(const WaitForSecondsRealtime& w) const {
    WaitAwaiter awaiter = Make(record, RoutineWaitKind::RealTime);
    awaiter.wait.seconds = w.seconds;
    return awaiter;
}

WaitAwaiter RoutinePromise::await_transform(const WaitUntil& w) const {
    WaitAwaiter awaiter = Make(record, RoutineWaitKind::Poll);
    // Points at the awaited object without copying it, so that object must outlive the wait. A
    // temporary in the co_await expression does, since it lives in the coroutine frame until the
    // expression is complete.
    awaiter.wait.pollContext = &w;
    awaiter.wait.poll = [](const void* c) {
        const auto& wait = *static_cast<const WaitUntil*>(c);
        // An empty predicate counts as fulfilled; calling it would throw std::bad_function_call.
        return !wait.predicate || wait.predicate();
    };
    return awaiter;
}

WaitAwaiter RoutinePromise::await_transform(const WaitWhile& w) const {
    WaitAwaiter awaiter = Make(record, RoutineWaitKind::Poll);
    awaiter.wait.pollContext = &w;
    awaiter.wait.poll = [](const void* c) {
        const auto& wait = *static_cast<const WaitWhile*>(c);
        return !wait.predicate || !wait.predicate();
    };
    return awaiter;
}

WaitAwaiter RoutinePromise::await_transform(WaitForEndOfFrame) const {
    return Make(record, RoutineWaitKind::EndOfFrame);
}

WaitAwaiter RoutinePromise::await_transform(const AsyncOperation& operation) const {
    WaitAwaiter awaiter = Make(record, RoutineWaitKind::Poll);
    awaiter.wait.pollContext = &operation;
    awaiter.wait.poll = [](const void* c) { return static_cast<const AsyncOperation*>(c)->isDone(); };
    return awaiter;
}

WaitAwaiter RoutinePromise::await_transform(const RoutineHandle& other) const {
    WaitAwaiter awaiter = Make(record, RoutineWaitKind::Routine);
    // An empty or finished handle becomes null, which WaitReady takes as already over, so the
    // awaiting routine goes on without suspending.
    awaiter.wait.other = other.IsRunning() ? RoutineRecordOf(other.record_) : nullptr;
    return awaiter;
}

ChildRoutineAwaiter RoutinePromise::await_transform(Routine&& child) const {
    return ChildRoutineAwaiter{std::move(child), record};
}

std::coroutine_handle<> ChildRoutineAwaiter::await_suspend(std::coroutine_handle<RoutinePromise> parent) {
    // With a stop pending the child never starts: the parent stays suspended, control returns to
    // Resume, and the routine ends there.
    if (RoutineStopRequested(record) || !child) return std::noop_coroutine();
    std::coroutine_handle<RoutinePromise> h = child.handle_;
    // The child shares the parent's record, so a wait inside it suspends the whole routine, and
    // current makes the next Resume enter the child instead of the parent.
    h.promise().record = record;
    h.promise().parent = parent;
    record->current = h;
    return h;  // the child's first segment runs now, as part of this routine
}

}  // namespace detail

using detail::RoutineRecord;
using detail::RoutineWait;
using detail::RoutineWaitKind;

bool RoutineHandle::IsRunning() const { return detail::RoutineRecordOf(record_) != nullptr; }

struct RoutineScheduler::NamedRoutine {
    const Component* host = nullptr;
    std::shared_ptr<const detail::Liveness> life;
    std::string name;
    std::function<Routine(const std::any&)> factory;
};

RoutineScheduler::RoutineScheduler(World& world) : world_(world) {
    const PhaseHandle fixed = world.AddPhaseCallback(FramePhase::FixedRoutines, [this] { RunPass(Pass::Fixed); });
    const PhaseHandle frame = world.AddPhaseCallback(FramePhase::FrameRoutines, [this] { RunPass(Pass::Frame); });
    const PhaseHandle end =
        world.AddPhaseCallback(FramePhase::EndOfFrameRoutines, [this] { RunPass(Pass::EndOfFrame); });
    const World::CallbackId halted = world.OnComponentHalted([this](Component& host) { StopHost(host); });
    // The handles are captured here so that the destructor can detach the callbacks, which hold a
    // raw this.
    unhook_.push_back([this, fixed, frame, end, halted] {
        world_.RemovePhaseCallback(fixed);
        world_.RemovePhaseCallback(frame);
        world_.RemovePhaseCallback(end);
        world_.RemoveComponentHalted(halted);
    });
}

RoutineScheduler::~RoutineScheduler() {
    // Detach first, so that no phase or halt callback reaches the scheduler while its records are
    // being torn down.
    for (auto& unhook : unhook_) unhook();
    ++passDepth_;  // no compaction while frames are destroyed
    // The size is read again on each turn because destructors of routine locals may start
    // routines, which append to records_.
    for (std::size_t i = 0; i < records_.size(); ++i) {
        RoutineRecord& record = *records_[i];
        record.stopRequested = true;
        // Dropping the waiters keeps End from resuming other routines during teardown.
        record.waiters.clear();
        if (!record.running) End(record, false);
    }
    --passDepth_;
}

// Takes ownership of the coroutine. When the start is refused, the routine parameter destroys the
// frame without having run any of it, and the caller gets an empty handle.
RoutineHandle RoutineScheduler::Start(Component& host, Routine routine, std::string_view name, bool invoke) {
    if (!routine || !host.IsAlive()) return {};
    if (!host.gameObject().activeInHierarchy()) {
        Log::Error("Routine could not be started because the object '" + host.gameObject().name() + "' is inactive",
                   host.gameObject().name());
        return {};
    }
    auto record = std::make_shared<RoutineRecord>();
    record->scheduler = this;
    record->host = &host;
    record->hostLife = host.Liveness();
    record->name = std::string(name);
    record->invoke = invoke;
    record->sequence = ++nextSequence_;
    // From here the record owns the frame, and End destroys it.
    record->top = record->current = routine.release();
    record->top.promise().record = record.get();
    // The record is listed and counted before the first segment runs, so code in that segment can
    // already find or stop this routine.
    records_.push_back(record);
    ++perHost_[&host];
    RoutineHandle handle(record);
    Resume(*record);  // the first segment runs inside the call
    // Already reads as empty if the first segment ran to the end.
    return handle;
}

void RoutineScheduler::Stop(const RoutineHandle& handle, const Component* host) {
    auto record = handle.record_.lock();
    if (!record || record->ended || record->scheduler != this) return;
    if (host && record->host != host) return;
    StopRecord(*record);
}

// Stops the host's matching routines in two steps, collecting and then stopping. Stopping runs
// destructors that may start routines and grow records_, which would break an iteration over it.
template <class Match>
void RoutineScheduler::StopMatching(const Component& host, Match match) {
    if (perHost_.find(&host) == perHost_.end()) return;
    // Mark first, so no routine of this host resumes because another one of it stopped.
    std::vector<RoutineRecord*> targets;
    for (const auto& record : records_) {
        if (record->host == &host && !record->ended && match(*record)) {
            record->stopRequested = true;
            targets.push_back(record.get());
        }
    }
    // Keeps the collected raw pointers valid should a pass run from code called while stopping.
    ++passDepth_;
    for (RoutineRecord* record : targets) StopRecord(*record);
    --passDepth_;
}

void RoutineScheduler::StopNamed(const Component& host, std::string_view name, bool invoke) {
    StopMatching(host, [&](const RoutineRecord& r) { return r.invoke == invoke && r.name == name; });
}

void RoutineScheduler::StopAll(const Component& host, bool invoke) {
    StopMatching(host, [&](const RoutineRecord& r) { return r.invoke == invoke; });
}

void RoutineScheduler::StopHost(const Component& host) {
    StopMatching(host, [](const RoutineRecord&) { return true; });
}

bool RoutineScheduler::IsRunningNamed(const Component& host, std::string_view name, bool invoke) const {
    if (perHost_.find(&host) == perHost_.end()) return false;
    return std::any_of(records_.begin(), records_.end(), [&](const auto& r) {
        return r->host == &host && !r->ended && !r->stopRequested && r->invoke == invoke && r->name == name;
    });
}

bool RoutineScheduler::HasRoutines(const Component& host, bool invoke) const {
    if (perHost_.find(&host) == perHost_.end()) return false;
    return std::any_of(records_.begin(), records_.end(), [&](const auto& r) {
        return r->host == &host && !r->ended && !r->stopRequested && r->invoke == invoke;
    });
}

// Still counts a routine that was asked to stop but has not suspended yet, unlike IsRunningNamed
// and HasRoutines, which leave it out.
std::size_t RoutineScheduler::RunningCount() const {
    return static_cast<std::size_t>(
        std::count_if(records_.begin(), records_.end(), [](const auto& r) { return !r->ended; }));
}

void RoutineScheduler::Register(Component& host, std::string name, std::function<Routine(const std::any&)> factory) {
    // Entries are keyed by address, which a later component may reuse, so those of dead hosts are
    // dropped before the lookup.
    std::erase_if(named_, [](const NamedRoutine& n) { return !n.life || !n.life->alive; });
    for (auto& entry : named_) {
        if (entry.host == &host && entry.name == name) {
            // Registering a name again on the same host replaces its factory; routines already
            // started are unaffected.
            entry.factory = std::move(factory);
            return;
        }
    }
    named_.push_back(NamedRoutine{&host, host.Liveness(), std::move(name), std::move(factory)});
}

RoutineHandle RoutineScheduler::StartNamed(Component& host, std::string_view name, const std::any& argument) {
    for (const auto& entry : named_) {
        if (entry.host == &host && entry.life && entry.life->alive && entry.name == name) {
            // The factory only builds the coroutine; nothing of it runs unless the host can start it.
            auto factory = entry.factory;
            // Called through a copy because the factory may itself register routines, which can
            // reallocate named_ or replace this entry.
            return Start(host, factory(argument), name);
        }
    }
    Log::Error("Routine '" + std::string(name) + "' could not be started: no routine of that name on '" +
                   host.gameObject().name() + "'",
               host.gameObject().name());
    return {};
}

bool RoutineScheduler::WaitReady(RoutineRecord&, const RoutineWait& wait) {
    switch (wait.kind) {
        // On the first test, made from await_ready, an exception thrown by the condition surfaces
        // at the co_await, where the routine can catch it. Later tests are made from Due, outside
        // the coroutine.
        case RoutineWaitKind::Poll: return wait.poll(wait.pollContext);
        case RoutineWaitKind::Routine: return wait.other == nullptr || wait.other->ended;
        default: return false;
    }
}

namespace {
// The pass that can end a wait; kCount for waits ended by other routines.
std::size_t PassIndex(RoutineWaitKind kind) {
    // The results index waiting_ and must match the order of Pass: Frame 0, Fixed 1, EndOfFrame 2.
    // The result 3 lies past the array, so the callers' bounds check leaves such waits uncounted.
    switch (kind) {
        case RoutineWaitKind::Frames:
        case RoutineWaitKind::ScaledTime:
        case RoutineWaitKind::RealTime:
        case RoutineWaitKind::Poll: return 0;
        case RoutineWaitKind::Fixed: return 1;
        case RoutineWaitKind::EndOfFrame: return 2;
        default: return 3;
    }
}
// Out of line: inlined, the list's growth made every wait save and restore registers.
[[gnu::noinline]] void AddWaiter(RoutineRecord& awaited, RoutineRecord& waiter) { awaited.waiters.push_back(&waiter); }
}  // namespace

// Safe to repeat: the first call resets the kind to None, whose index is out of range, so a second
// call does not lower the counter again.
void RoutineScheduler::ClearWait(RoutineRecord& record) {
    const std::size_t pass = PassIndex(record.wait.kind);
    if (pass < waiting_.size()) --waiting_[pass];
    record.wait = RoutineWait{};
}

void RoutineScheduler::BeginWait(RoutineRecord& record, const RoutineWait& wait) {
    // Nothing is registered for a routine about to end; it suspends with an empty wait and Resume
    // then ends it.
    if (record.stopRequested) return;
    record.wait = wait;
    if (const std::size_t pass = PassIndex(wait.kind); pass < waiting_.size()) ++waiting_[pass];
    const long long frame = Time::frameCount();
    switch (wait.kind) {
        // In frame 10, a count of 3 gives target 13, while 0 or a negative count gives 11.
        case RoutineWaitKind::Frames: record.targetFrame = frame + std::max(1, wait.frames); break;
        case RoutineWaitKind::ScaledTime:
            // The frame bound makes a wait of zero or negative seconds last until the next frame.
            // With 0.5 seconds begun at time 10.0, until is 10.5, so a frame at 10.49 leaves it
            // waiting and one at 10.51 resumes it.
            record.targetFrame = frame + 1;
            record.until = Time::timeAsDouble() + wait.seconds;
            break;
        case RoutineWaitKind::RealTime:
            record.targetFrame = frame + 1;
            record.until = Time::realtimeSinceStartupAsDouble() + wait.seconds;
            break;
        // The condition was already tested in this frame by await_ready, so the next test falls in
        // the following one.
        case RoutineWaitKind::Poll: record.targetFrame = frame + 1; break;
        // A wait begun during pass 5 stores 5 and is due in pass 6, not again in the pass that is
        // running. One begun between passes 5 and 6 is also due in pass 6.
        case RoutineWaitKind::Fixed: record.passStamp = fixedPasses_; break;
        case RoutineWaitKind::EndOfFrame: record.passStamp = endOfFramePasses_; break;
        // other is not null here: for null, await_ready reports the wait as over, or a pending
        // stop has already returned above.
        case RoutineWaitKind::Routine: AddWaiter(*wait.other, record); break;
        case RoutineWaitKind::None: break;
    }
}

// Inline in the pass's scan, which asks it of every waiting routine.
[[gnu::always_inline]] inline bool RoutineScheduler::Due(RoutineRecord& record, Pass pass) {
    const RoutineWait& wait = record.wait;
    switch (pass) {
        case Pass::Fixed: return wait.kind == RoutineWaitKind::Fixed && fixedPasses_ > record.passStamp;
        case Pass::EndOfFrame:
            return wait.kind == RoutineWaitKind::EndOfFrame && endOfFramePasses_ > record.passStamp;
        case Pass::Frame: break;
    }
    const long long frame = Time::frameCount();
    switch (wait.kind) {
        case RoutineWaitKind::Frames: return frame >= record.targetFrame;
        case RoutineWaitKind::ScaledTime: return frame >= record.targetFrame && Time::timeAsDouble() >= record.until;
        case RoutineWaitKind::RealTime:
            return frame >= record.targetFrame && Time::realtimeSinceStartupAsDouble() >= record.until;
        case RoutineWaitKind::Poll:
            if (frame < record.targetFrame) return false;
            try {
                return wait.poll(wait.pollContext);
            } catch (...) {
                // A throwing condition ends its routine like an error inside the routine.
                LogError(record, std::current_exception());
                // StopRecord ends the routine without logging, so the error is logged before it.
                StopRecord(record);
                return false;
            }
        default: return false;
    }
}

void RoutineScheduler::RunPass(Pass pass) {
    // Counted before the scan, so waits begun before this pass compare as due, and counted even
    // when the scan is skipped.
    if (pass == Pass::Fixed) ++fixedPasses_;
    if (pass == Pass::EndOfFrame) ++endOfFramePasses_;
    if (waiting_[static_cast<std::size_t>(pass)] == 0) {  // nothing can be due: skip the scan
        Compact();
        return;
    }
    ++passDepth_;
    // Routines started during the pass wait for a later one, so the count at the start suffices.
    const std::size_t count = records_.size();
    for (std::size_t i = 0; i < count; ++i) {
        RoutineRecord& record = *records_[i];
        // A routine still executing further up the stack is not suspended, and resuming it would
        // be undefined behaviour.
        if (record.ended || record.running) continue;
        if (!record.hostLife || !record.hostLife->alive) {
            End(record, false);
            continue;
        }
        if (Due(record, pass)) Resume(record);
    }
    --passDepth_;
    Compact();
}

// Runs the routine up to its next suspension and then decides whether it lives on. The old wait is
// cleared first, since the coroutine stores its next one through BeginWait before resume returns.
void RoutineScheduler::Resume(RoutineRecord& record) {
    ClearWait(record);
    record.running = true;
    record.current.resume();
    record.running = false;
    // End empties top, so done() must not be asked of an ended record.
    if (record.ended) return;
    if (record.top.done()) {
        End(record, true);
    } else if (record.stopRequested || !record.hostLife->alive || world_.IsDestroyDue(*record.host)) {
        // A host going at the end of this frame (the routine may have destroyed it itself) ends
        // the routine here, before an end-of-frame wait could resume it once more.
        End(record, false);
    }
}

void RoutineScheduler::StopRecord(RoutineRecord& record) {
    if (record.ended) return;
    record.stopRequested = true;
    if (record.running) return;  // it ends when it next suspends
    End(record, false);
}

// The one place where a record ends. It runs in a fixed order: mark, unlink, destroy the frames,
// release the waiters. Setting ended first turns nested calls into no-ops and makes handles read
// as empty while destructors run.
void RoutineScheduler::End(RoutineRecord& record, bool logError) {
    if (record.ended) return;
    record.ended = true;
    dirty_ = true;
    if (record.wait.kind == RoutineWaitKind::Routine && record.wait.other) {
        // The awaited routine must not keep a pointer to a record that Compact may free.
        std::erase(record.wait.other->waiters, &record);
    }
    ClearWait(record);
    if (auto it = perHost_.find(record.host); it != perHost_.end() && --it->second <= 0) perHost_.erase(it);
    const std::coroutine_handle<detail::RoutinePromise> top = std::exchange(record.top, {});
    record.current = {};
    if (top) {
        // Copied out before destroy() because the promise lives in the frame. Errors of nested
        // routines arrive here too if no parent caught them.
        const std::exception_ptr error = logError ? top.promise().error : nullptr;
        if (error) LogError(record, error);
        ++passDepth_;
        // Destroying the outermost frame also destroys nested ones, as each child Routine is held
        // by the awaiter in its parent's frame.
        top.destroy();  // locals' destructors run here and may start or stop routines
        --passDepth_;
    }
    ReleaseWaiters(record);
}

void RoutineScheduler::ReleaseWaiters(RoutineRecord& record) {
    if (record.waiters.empty()) return;
    // Moved to a local list, as the resumed routines can run any code. A waiter that ends
    // meanwhile can no longer remove itself from this list, hence the checks in the loop; the
    // raised passDepth_ keeps its memory valid.
    std::vector<RoutineRecord*> waiters = std::move(record.waiters);
    record.waiters.clear();
    // The list is in the order the waits began; waiters with sequences 7 and 3 resume as 3, then
    // 7.
    std::sort(waiters.begin(), waiters.end(),
              [](const RoutineRecord* a, const RoutineRecord* b) { return a->sequence < b->sequence; });
    ++passDepth_;
    for (RoutineRecord* waiter : waiters) {
        // Each resumes right after the routine it waited for, in the order the waiters started.
        if (waiter->ended || waiter->running || waiter->stopRequested) continue;
        if (waiter->wait.kind != RoutineWaitKind::Routine || waiter->wait.other != &record) continue;
        Resume(*waiter);
    }
    --passDepth_;
}

void RoutineScheduler::LogError(const RoutineRecord& record, const std::exception_ptr& error) const {
    const std::string message = ExceptionMessage(error);
    // Type and object name are read through host, so a dead host gets neutral text instead.
    const bool hostAlive = record.hostLife && record.hostLife->alive;
    const std::string type = hostAlive ? std::string(record.host->TypeName()) : std::string("Component");
    const std::string context = hostAlive ? record.host->gameObject().name() : std::string();
    Log::Error("Routine error in " + type + ": " + message, context);
}

void RoutineScheduler::Compact() {
    // With records still in use further up the stack, dirty_ stays set and the outermost pass
    // cleans up at its end.
    if (passDepth_ > 0 || !dirty_) return;
    std::erase_if(records_, [](const std::shared_ptr<RoutineRecord>& r) { return r->ended; });
    dirty_ = false;
}

// ---- Component's routine members ----

namespace {
// Null without a current world or a scheduler in it; the stop functions then have nothing to do.
RoutineScheduler* FindScheduler() {
    World* world = World::Current();
    return world ? world->FindService<RoutineScheduler>() : nullptr;
}
}  // namespace

RoutineHandle Component::StartRoutine(Routine routine) {
    World* world = World::Current();
    if (!world) return {};
    return world->Service<RoutineScheduler>().Start(*this, std::move(routine));
}

// Qualified because the member functions of the same name hide the free one.
RoutineHandle Component::StartRoutine(std::string_view name) { return engine::StartRoutine(*this, name, std::any()); }

void Component::StopRoutine(const RoutineHandle& handle) {
    // Passing this limits the stop to routines this component hosts; a handle to another
    // component's routine is ignored.
    if (RoutineScheduler* scheduler = FindScheduler()) scheduler->Stop(handle, this);
}

void Component::StopRoutine(std::string_view name) {
    if (RoutineScheduler* scheduler = FindScheduler()) scheduler->StopNamed(*this, name);
}

void Component::StopAllRoutines() {
    // Leaves routines started with the invoke flag running; StopHost ends both kinds.
    if (RoutineScheduler* scheduler = FindScheduler()) scheduler->StopAll(*this);
}

void RegisterRoutineAny(Component& host, std::string name, std::function<Routine(const std::any&)> factory) {
    World* world = World::Current();
    if (!world || !factory) return;
    world->Service<RoutineScheduler>().Register(host, std::move(name), std::move(factory));
}

void RegisterRoutine(Component& host, std::string name, std::function<Routine()> factory) {
    // Tested before wrapping, since the lambda below would make an empty function look callable to
    // RegisterRoutineAny.
    if (!factory) return;
    RegisterRoutineAny(host, std::move(name), [factory = std::move(factory)](const std::any&) { return factory(); });
}

RoutineHandle StartRoutine(Component& host, std::string_view name, std::any argument) {
    World* world = World::Current();
    if (!world) return {};
    // The argument does not outlive this call, so a factory has to copy whatever its coroutine
    // needs after the first suspension.
    return world->Service<RoutineScheduler>().StartNamed(host, name, argument);
}

}  // namespace engine
