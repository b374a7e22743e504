#pragma once

#include "gameactions/actions/client/TGameActionSimple.h"

#include <QString>
#include <QtGlobal>

namespace zarno::input {

// Show a text box at a tutorial marker. A new one names no marker (0), has no texts and shows no border; the
// tutorial fills it in before publishing it.
class TGameActionAddHintAtTutorialMarker : public gameactions::TGameActionSimple
{
public:
    static constexpr int Type = 213;

    TGameActionAddHintAtTutorialMarker()
        : gameactions::TGameActionSimple(Type)
    {
    }

    qint32 markerId() const { return m_MarkerId; }
    void setMarkerId(qint32 MarkerId) { m_MarkerId = MarkerId; }
    // Carried along but not shown by the overlay.
    const QString& additionalText() const { return m_AdditionalText; }
    void setAdditionalText(const QString& AdditionalText) { m_AdditionalText = AdditionalText; }
    // Shown as HTML text.
    const QString& text() const { return m_Text; }
    void setText(const QString& Text) { m_Text = Text; }
    // Where the box sits at the marker, such as "topLeft" or "rightCenter".
    const QString& textAnchor() const { return m_TextAnchor; }
    void setTextAnchor(const QString& TextAnchor) { m_TextAnchor = TextAnchor; }
    // Whether the marker's border is drawn.
    bool border() const { return m_Border; }
    void setBorder(bool Border) { m_Border = Border; }

private:
    qint32 m_MarkerId = 0;
    QString m_AdditionalText;
    QString m_Text;
    QString m_TextAnchor;
    bool m_Border = false;
};

} // namespace zarno::input
