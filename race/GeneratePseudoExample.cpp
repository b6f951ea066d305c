/*
 * Requests ten names from the pool at start, keeps them in names and logs each one.
 */
#include "race/GeneratePseudoExample.h"

#include "platform/runtime/Log.h"

namespace Kelmor::Pattern::Random::Demo {

void GeneratePseudoExample::Start() {
    names = RandomizePseudo::GetRandomPseudos(&pseudosPool, 10, false, 1, -1);
    for (const std::string& name : names) engine::Log::Info(name);
}

}  // namespace Kelmor::Pattern::Random::Demo
