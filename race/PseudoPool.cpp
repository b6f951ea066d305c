/*
 * Draws names for random racers from a list loaded from a designer file. Each draw works on a copy
 * of the list, so the pool itself stays unchanged and its indexes stay valid between calls.
 */
#include "race/PseudoPool.h"

#include "platform/runtime/Random.h"
#include "platform/system/Text.h"
#include "core/utils/DataFile.h"
#include "platform/runtime/Log.h"
#include "platform/system/Format.h"
#include "race/ProfileAssets.h"

namespace {

struct NamesFile {
    std::string name;
    std::vector<std::string> _strings;
    SD_JSON_RECORD(NamesFile, name, _strings)
};

// Removes and returns a uniformly drawn entry.
std::string TakeRandom(std::vector<std::string>& names) {
    // The upper end is exclusive, so the index fits the list. The list must not be empty; both
    // callers make sure of that.
    const int i = engine::Random::Range(0, static_cast<int>(names.size()));
    std::string value = std::move(names[static_cast<std::size_t>(i)]);
    names.erase(names.begin() + i);
    return value;
}

}  // namespace

// Draws without putting back until a name fits, so the loop ends after at most one pass over the
// pool. Both bounds are exclusive: min 3 and max 5 accept only length 4. Equal bounds pass the
// first check but fit no name and end in the second warning.
std::string PseudoPool::GetRandomString(int _minCharacterCount, int _maxCharacterCount) const {
    const int min = _minCharacterCount;
    const int max = _maxCharacterCount;
    if (max != -1 && max < min) {
        engine::Log::Warning(engine::system::Format("Error string size asked with min:{0} max:{1} return empty", min, max));
        return {};
    }
    std::vector<std::string> names = _strings;
    while (!names.empty()) {
        std::string candidate = TakeRandom(names);
        // Counts code points, not bytes, so an accented letter stored in two bytes counts once.
        // The signed type keeps the comparison right for a negative bound.
        const auto length = static_cast<long long>(engine::system::Text::CodePointCount(candidate));
        if (length > min && (max == -1 || length < max)) return candidate;
    }
    engine::Log::Warning(engine::system::Format("No string selection found with min:{0} max:{1} return empty", min, max));
    return {};
}

std::string PseudoPool::GetStringByIndex(int index) const {
    if (index < 0 || index >= static_cast<int>(_strings.size())) return {};
    return _strings[static_cast<std::size_t>(index)];
}

// The first match wins when a name is listed more than once.
int PseudoPool::IndexOf(std::string_view value) const {
    for (std::size_t i = 0; i < _strings.size(); ++i)
        if (_strings[i] == value) return static_cast<int>(i);
    return -1;
}

PseudoPool PseudoPool::Load() {
    auto file = Trevant::Common::Utils::LoadDataFile<NamesFile>("PseudoPool", DataFile);
    PseudoPool pool;
    pool.name = std::move(file.name);
    pool._strings = std::move(file._strings);
    return pool;
}

namespace Kelmor::Pattern::Random {

std::string RandomizePseudo::GetRandomPseudo(const PseudoPool* pool, int min, int max) {
    if (!pool || pool->Strings().empty()) return {};
    return pool->GetRandomString(min, max);
}

std::vector<std::string> RandomizePseudo::GetRandomPseudos(const PseudoPool* pool, int _numberRequired,
                                                           bool _duplicateAllowed, int min, int max) {
    std::vector<std::string> result;
    if (!pool || _numberRequired < 1 || pool->Strings().empty()) return result;
    const auto count = static_cast<std::size_t>(_numberRequired);
    if (pool->Strings().size() < count && !_duplicateAllowed) {
        engine::Log::Info("Not enough element in " + pool->name + " to have no duplicate");
        // With 3 names in the pool and 5 required, the draws below may repeat names, and the
        // length bounds then apply.
        _duplicateAllowed = true;
    }
    result.reserve(count);
    if (_duplicateAllowed) {
        // Each draw starts from the full pool. If no name fits the bounds, the result holds empty
        // names but still has the required count.
        for (std::size_t i = 0; i < count; ++i) result.push_back(GetRandomPseudo(pool, min, max));
        return result;
    }
    std::vector<std::string> names = pool->Strings();
    for (std::size_t i = 0; i < count; ++i) result.push_back(TakeRandom(names));
    return result;
}

}  // namespace Kelmor::Pattern::Random
