#pragma once

#include "gameactions/tutorial/TTutorialMarkerID.h"

#include <QObject>

namespace zarno::gamewindow {

// Where the tutorial's pointer sits in one chat line: the marked keyword's first character and length.
class TChatTutorialMarkerRenderInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int tutorialMarkerID READ tutorialMarkerID CONSTANT)
    Q_PROPERTY(int startIndex READ startIndex CONSTANT)
    Q_PROPERTY(int length READ length CONSTANT)

public:
    TChatTutorialMarkerRenderInfo(zarno::tutorial::TTutorialMarkerID MarkerId, int StartIndex, int Length)
        : m_MarkerId(MarkerId)
        , m_StartIndex(StartIndex)
        , m_Length(Length)
    {
    }

    zarno::tutorial::TTutorialMarkerID tutorialMarkerID() const { return m_MarkerId; }
    int startIndex() const { return m_StartIndex; }
    int length() const { return m_Length; }

private:
    zarno::tutorial::TTutorialMarkerID m_MarkerId = 0;
    int m_StartIndex = 0;
    int m_Length = 0;
};

} // namespace zarno::gamewindow
