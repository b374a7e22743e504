/*
 * Carries a widget's number and one extra byte under id 72.
 */
#pragma once

#include "gameactions/actions/client/TGameActionSimple.h"

#include <QtGlobal>

namespace zarno::input {

// Show or hide a sidebar widget.
class TGameActionToggleWidget : public gameactions::TGameActionSimple
{
public:
    static constexpr int Type = 72;

    // Value becomes 255, the largest quint8, when only a widget is given; a single number also
    // converts to this action implicitly.
    TGameActionToggleWidget(qint32 WidgetId, quint8 Value = 255)
        : gameactions::TGameActionSimple(Type)
        , m_WidgetId(WidgetId)
        , m_Value(Value)
    {
    }

    qint32 widgetId() const { return m_WidgetId; }
    quint8 value() const { return m_Value; }

private:
    qint32 m_WidgetId;
    quint8 m_Value;
};

} // namespace zarno::input
