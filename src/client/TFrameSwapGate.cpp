/*
 * Hands out a mutex that close() shuts for good; enter() tests the flag under that mutex, so
 * callers must check owns_lock().
 */
#include "client/TFrameSwapGate.h"

namespace zarno::client {

std::unique_lock<QMutex> TFrameSwapGate::enter()
{
    std::unique_lock<QMutex> Lock(m_Mutex);
    if (m_Closed) {
        Lock.unlock();
    }
    return Lock;
}

std::unique_lock<QMutex> TFrameSwapGate::lock()
{
    return std::unique_lock<QMutex>(m_Mutex);
}

void TFrameSwapGate::close()
{
    const std::lock_guard<QMutex> Lock(m_Mutex);
    m_Closed = true;
}

} // namespace zarno::client
