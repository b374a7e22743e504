#pragma once

#include <vector>

namespace zarno::qmlcomponents {

// Free scene-graph nodes of one class, owned by the pool; the most recently freed is reused first. Unbounded: a
// steady scene then allocates nothing from frame to frame.
template <typename T> class TQSGNodePool
{
public:
    TQSGNodePool() = default;
    TQSGNodePool(const TQSGNodePool&) = delete;
    TQSGNodePool& operator=(const TQSGNodePool&) = delete;
    virtual ~TQSGNodePool()
    {
        while (!m_Free.empty()) {
            delete m_Free.back();
            m_Free.pop_back();
        }
    }

    // A free node, or a new one; the caller owns it.
    T* take()
    {
        if (m_Free.empty()) {
            ++m_Allocated;
            return new T;
        }
        T* pNode = m_Free.back();
        m_Free.pop_back();
        return pNode;
    }
    void giveBack(T* pNode) { m_Free.push_back(pNode); }

    std::size_t freeCount() const { return m_Free.size(); }
    // How many nodes the pool has made so far.
    std::size_t allocatedCount() const { return m_Allocated; }

private:
    std::vector<T*> m_Free;
    std::size_t m_Allocated = 0;
};

} // namespace zarno::qmlcomponents
