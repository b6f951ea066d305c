#pragma once

#include <string>
#include <string_view>
#include <vector>

// Designer asset: the names random racers are given.
class PseudoPool {
public:
    std::string name;
    std::vector<std::string> _strings;

    const std::vector<std::string>& Strings() const { return _strings; }
    // A uniformly drawn name whose length (in characters) is above min and, unless max is -1,
    // below max; the empty text with a warning when the bounds are crossed or exclude every name.
    std::string GetRandomString(int _minCharacterCount, int _maxCharacterCount) const;
    // Empty when out of range.
    std::string GetStringByIndex(int index) const;
    // Position of the name, -1 when absent.
    int IndexOf(std::string_view value) const;

    static constexpr std::string_view DataFile = "profiles/NamesPool.json";
    // The designer file; a missing or unreadable one is logged and gives an empty pool.
    static PseudoPool Load();
};

namespace Kelmor::Pattern::Random {

// Name draws from a names pool.
class RandomizePseudo {
public:
    RandomizePseudo() = delete;

    static std::string GetRandomPseudo(const PseudoPool* pool, int min, int max);
    // `_numberRequired` names. Without duplicates each name is drawn at most once (the length bounds
    // do not apply then); a pool too small for that allows duplicates, with a message.
    static std::vector<std::string> GetRandomPseudos(const PseudoPool* pool, int _numberRequired,
                                                     bool _duplicateAllowed, int min, int max);
};

}  // namespace Kelmor::Pattern::Random
