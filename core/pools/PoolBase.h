#pragma once

#include "platform/runtime/Event.h"

namespace ObjectPooling {

// What every pool raises: an instance made, handed out, taken back or destroyed, and the pool's end.
template <class T>
class PoolBase {
public:
    virtual ~PoolBase() = default;

    engine::Event<T> OnInstanceCreated;
    engine::Event<T> OnInstancePopped;
    engine::Event<T> OnInstancePushed;
    engine::Event<T> OnInstanceDisposed;
    engine::Event<> OnPoolDisposed;

    virtual void DisposePool() = 0;

protected:
    PoolBase() = default;
    PoolBase(const PoolBase&) = delete;
    PoolBase& operator=(const PoolBase&) = delete;
};

}  // namespace ObjectPooling
