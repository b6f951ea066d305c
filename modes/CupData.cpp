#include "modes/CupData.h"

#include <utility>

#include "platform/system/Format.h"

// The key uses Settings.name because cupSettings is already moved from; Settings must stay
// declared before progress.
CupData::CupData(CupSettings cupSettings, int iteration)
    : Settings(std::move(cupSettings)),
      iteration(iteration),
      progress(engine::system::Format(ProgressKeyFormat, Settings.name, iteration), 0, true) {}

// Iteration 1 gives plain "Ice".
std::string CupData::GetName() const {
    if (iteration < 2) return Settings.name;
    return engine::system::Format("{0} {1}", Settings.name, iteration);
}
