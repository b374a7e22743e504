/*
 * Carries the look of one outfit into QML as a fixed value. It has neither setters nor change
 * signals, which is why its properties can be CONSTANT; another look needs another object.
 */
#pragma once

#include <QColor>
#include <QObject>

namespace zarno::gamewindow {

// An outfit for QML: its id, the four palette colours (turned into colours on every read) and its add-ons.
class TOutfitQMLInformation : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int id READ id CONSTANT)
    Q_PROPERTY(QColor headColor READ headColor CONSTANT)
    Q_PROPERTY(QColor torsoColor READ torsoColor CONSTANT)
    Q_PROPERTY(QColor legsColor READ legsColor CONSTANT)
    Q_PROPERTY(QColor detailColor READ detailColor CONSTANT)
    Q_PROPERTY(bool firstAddOn READ firstAddOn CONSTANT)
    Q_PROPERTY(bool secondAddOn READ secondAddOn CONSTANT)

public:
    TOutfitQMLInformation(quint16 Id, quint8 Head, quint8 Torso, quint8 Legs, quint8 Detail, bool FirstAddOn,
        bool SecondAddOn, QObject* pParent = nullptr);
    ~TOutfitQMLInformation() override;

    // Widened from quint16 to the int of the QML property, so the range is 0 to 65535.
    int id() const { return m_Id; }
    QColor headColor() const;
    QColor torsoColor() const;
    QColor legsColor() const;
    QColor detailColor() const;
    bool firstAddOn() const { return m_FirstAddOn; }
    bool secondAddOn() const { return m_SecondAddOn; }

private:
    quint16 m_Id = 0;
    // This and the next three are palette indices, not colours; the getters of the same names
    // convert them.
    quint8 m_Head = 0;
    quint8 m_Torso = 0;
    quint8 m_Legs = 0;
    quint8 m_Detail = 0;
    bool m_FirstAddOn = false;
    bool m_SecondAddOn = false;
};

} // namespace zarno::gamewindow
