#pragma once

#include <QMutex>

#include <mutex>

namespace zarno::client {

// What a frame swapped on the render thread may reach of the game client. The client and the window's frame-swap
// slot share it, so it outlives the client: a swap that arrives while the client goes finds the gate closed instead
// of a freed lock. The lock also guards the frame stop watch, which both threads touch.
class TFrameSwapGate
{
public:
    // The lock, held only while the gate is open: an empty lock means the client is going.
    std::unique_lock<QMutex> enter();
    // The lock whether open or not, for the client's own thread.
    std::unique_lock<QMutex> lock();
    // Waits until no swap holds the gate; later swaps find it closed.
    void close();

private:
    QMutex m_Mutex;
    bool m_Closed = false;
};

} // namespace zarno::client
