/*
 * Creates sequences hosted by the registered sequencer, optionally with a first step already
 * queued.
 */
#include "core/sequence/Sequencer.h"

#include <utility>

namespace CoroutineSequence {

Sequence Sequencer::NewSequence() { return Sequence(Instance()); }

Sequence Sequencer::NewSequence(engine::Routine firstStep) { return Sequence(Instance(), std::move(firstStep)); }

}  // namespace CoroutineSequence
