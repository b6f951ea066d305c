#pragma once

#include "core/SingletonMB.h"
#include "core/sequence/Sequence.h"
#include "platform/runtime/Routine.h"

namespace CoroutineSequence {

// The one host of sequences that have no component of their own.
class Sequencer : public SingletonMB<Sequencer> {
public:
    // Hosted by the registered sequencer (none when there is no sequencer: Start then warns).
    static Sequence NewSequence();
    static Sequence NewSequence(engine::Routine firstStep);
};

}  // namespace CoroutineSequence
