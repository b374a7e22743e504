#pragma once

#include "actionhandlers/handlers/TMyException.h"

#include <algorithm>
#include <string>
#include <vector>

namespace zarno::input {

// An array indexed from a movable base that grows on the side where an index falls outside, by its growth
// step (or by its own size when the step is 0). Slots that come into use take the default value when asked to.
template <typename TValue> class TOffsetArray
{
public:
    TOffsetArray(int FirstIndex, int NumberOfSlots, int GrowthStep, bool FillNewSlots = false,
        const TValue& DefaultValue = TValue())
        : m_FirstUsed(FirstIndex)
        , m_LastUsed(FirstIndex - 1)
        , m_Base(FirstIndex)
        , m_NumberOfSlots(NumberOfSlots)
        , m_GrowthStep(GrowthStep)
        , m_FillNewSlots(FillNewSlots)
        , m_DefaultValue(DefaultValue)
        , m_Slots(static_cast<size_t>(std::max(NumberOfSlots, 0)), DefaultValue)
    {
    }

    TValue& at(int Index)
    {
        while (Index < m_Base)
            growAtFront();
        while (Index >= m_Base + m_NumberOfSlots)
            growAtBack();
        widenUsedRange(Index);
        return m_Slots[static_cast<size_t>(Index - m_Base)];
    }

    int numberOfSlots() const { return m_NumberOfSlots; }
    int base() const { return m_Base; }

private:
    int extension() const
    {
        const int Extend = m_GrowthStep != 0 ? m_GrowthStep : m_NumberOfSlots;
        if (m_NumberOfSlots + Extend < 0) {
            throw TMyException(__FILE__, __LINE__, "assertion failed",
                { { "space", std::to_string(m_NumberOfSlots) }, { "extend", std::to_string(Extend) } },
                "space+extend>=0");
        }
        // An empty array without a step would never reach the index; grow by one slot at least.
        return std::max(Extend, 1);
    }

    void growAtFront()
    {
        const int Extend = extension();
        m_Slots.insert(m_Slots.begin(), static_cast<size_t>(Extend), m_DefaultValue);
        m_Base -= Extend;
        m_NumberOfSlots += Extend;
    }

    void growAtBack()
    {
        const int Extend = extension();
        m_Slots.resize(m_Slots.size() + static_cast<size_t>(Extend), m_DefaultValue);
        m_NumberOfSlots += Extend;
    }

    void widenUsedRange(int Index)
    {
        if (m_LastUsed < m_FirstUsed) {
            m_FirstUsed = m_LastUsed = Index;
            if (m_FillNewSlots)
                m_Slots[static_cast<size_t>(Index - m_Base)] = m_DefaultValue;
            return;
        }
        for (; m_FirstUsed > Index; --m_FirstUsed) {
            if (m_FillNewSlots)
                m_Slots[static_cast<size_t>(m_FirstUsed - 1 - m_Base)] = m_DefaultValue;
        }
        for (; m_LastUsed < Index; ++m_LastUsed) {
            if (m_FillNewSlots)
                m_Slots[static_cast<size_t>(m_LastUsed + 1 - m_Base)] = m_DefaultValue;
        }
    }

    int m_FirstUsed;
    int m_LastUsed;
    int m_Base;
    int m_NumberOfSlots;
    int m_GrowthStep;
    bool m_FillNewSlots;
    TValue m_DefaultValue;
    std::vector<TValue> m_Slots;
};

} // namespace zarno::input
