#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <new>
#include <type_traits>
#include <typeinfo>

namespace engine {

class Component;

namespace detail {

// What dynamic_cast<T*> answers for one class of object: where its T part sits from its
// Component part, or that it has none. The class an object is (its typeid, exact even while a
// base is being built or torn down) fixes both, so the first cast's answer holds for every later
// object of the class. Lookups come by the thousand (every component of the world asked whether
// it is a T), where the cast walks the class's bases each time.
struct CastSlot {
    const std::type_info* from = nullptr;
    const std::type_info* to = nullptr;
    std::ptrdiff_t offset = 0;
};
inline constexpr std::ptrdiff_t kNotCastable = PTRDIFF_MIN;
// Start-up alone asks a few thousand (class, T) pairs; the table holds them at a low load.
inline constexpr int kCastSlotBits = 13;
inline constexpr int kCastProbes = 8;
// Open addressing over (class, T). A full probe run gives its first slot to the newest pair, so
// a crowded run still learns (the pair it pushes out is learnt again when next asked).
inline thread_local std::array<CastSlot, std::size_t{1} << kCastSlotBits> t_castSlots{};

inline std::size_t CastSlotIndex(const std::type_info* from, const std::type_info* to) {
    // The keys are addresses of static records, spaced alike: a multiplicative hash spreads them.
    const std::uint64_t key = reinterpret_cast<std::uintptr_t>(from) ^ (reinterpret_cast<std::uintptr_t>(to) << 17);
    return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> (64 - kCastSlotBits));
}

template <class T>
[[gnu::noinline]] T* LearnCast(Component& c, CastSlot* slot) {
    T* p = dynamic_cast<T*>(&c);
    slot->from = &typeid(c);
    slot->to = &typeid(T);
    slot->offset = p ? reinterpret_cast<const char*>(p) - reinterpret_cast<const char*>(&c) : kNotCastable;
    return p;
}

}  // namespace detail

// dynamic_cast<T*>(&c), each class's answer learnt once.
template <class T>
T* ComponentAs(Component& c) {
    if constexpr (std::is_base_of_v<T, Component>) {
        return &c;
    } else {
        const std::type_info* from = &typeid(c);
        const std::type_info* to = &typeid(T);
        auto& slots = detail::t_castSlots;
        const std::size_t home = detail::CastSlotIndex(from, to);
        std::size_t i = home;
        for (int probe = 0; probe < detail::kCastProbes; ++probe, i = (i + 1) & (slots.size() - 1)) {
            detail::CastSlot& slot = slots[i];
            if (slot.from == from && slot.to == to) {
                if (slot.offset == detail::kNotCastable) return nullptr;
                return std::launder(reinterpret_cast<T*>(reinterpret_cast<char*>(&c) + slot.offset));
            }
            if (!slot.from) return detail::LearnCast<T>(c, &slot);
        }
        return detail::LearnCast<T>(c, &slots[home]);
    }
}

}  // namespace engine
