#pragma once

#include "input/TGameActionSimple.h"

#include <QString>
#include <QtGlobal>

namespace zarno::input {

// Show a hint text at a tutorial marker.
class TGameActionAddHintAtTutorialMarker : public gameactions::TGameActionSimple
{
public:
    static constexpr int Type = 213;

    TGameActionAddHintAtTutorialMarker(qint32 MarkerId, const QString& Text)
        : gameactions::TGameActionSimple(Type)
        , m_MarkerId(MarkerId)
        , m_Text(Text)
    {
    }

    qint32 markerId() const { return m_MarkerId; }
    const QString& text() const { return m_Text; }

private:
    qint32 m_MarkerId;
    QString m_Text;
};

} // namespace zarno::input
