/*
 * Offers the same four stored bytes to QML twice, as colours and as integer indices, so writing
 * one form changes what the other reads. The eight properties share one notify signal. Whole sets
 * of indices can be copied from another object or carried through JSON, with a check that QML can
 * also call by itself beforehand.
 */
#pragma once

#include <QColor>
#include <QJsonObject>
#include <QObject>

namespace zarno::qmlcomponents {

// The four palette indices of an outfit (head, torso, legs, detail), readable as indices and as colours.
class TOutfitColorQmlType : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QColor headColor READ headColor WRITE setHeadColor NOTIFY colorChanged)
    Q_PROPERTY(QColor torsoColor READ torsoColor WRITE setTorsoColor NOTIFY colorChanged)
    Q_PROPERTY(QColor legsColor READ legsColor WRITE setLegsColor NOTIFY colorChanged)
    Q_PROPERTY(QColor detailColor READ detailColor WRITE setDetailColor NOTIFY colorChanged)
    Q_PROPERTY(int headColorIndex READ headColorIndex WRITE setHeadColorIndex NOTIFY colorChanged)
    Q_PROPERTY(int torsoColorIndex READ torsoColorIndex WRITE setTorsoColorIndex NOTIFY colorChanged)
    Q_PROPERTY(int legsColorIndex READ legsColorIndex WRITE setLegsColorIndex NOTIFY colorChanged)
    Q_PROPERTY(int detailColorIndex READ detailColorIndex WRITE setDetailColorIndex NOTIFY colorChanged)

public:
    explicit TOutfitColorQmlType(QObject* pParent = nullptr);
    ~TOutfitColorQmlType() override;

    // Takes over the values once and keeps no link, so later changes to pOther don't show here.
    // The parameter's type is fully qualified because the meta-object system records it by name.
    Q_INVOKABLE void copyFrom(zarno::qmlcomponents::TOutfitColorQmlType* pOther);
    Q_INVOKABLE QJsonObject toJsonObject() const;
    // Does nothing when the check below fails, and gives no result; call the check first to learn
    // whether the object fits.
    Q_INVOKABLE void fromJsonObject(QJsonObject JsonObject);
    Q_INVOKABLE bool canBeFilledFromJsonObject(QJsonObject JsonObject) const;

    QColor headColor() const;
    void setHeadColor(const QColor& Color);
    QColor torsoColor() const;
    void setTorsoColor(const QColor& Color);
    QColor legsColor() const;
    void setLegsColor(const QColor& Color);
    QColor detailColor() const;
    void setDetailColor(const QColor& Color);

    // An int rather than a byte, which suits QML's numbers.
    int headColorIndex() const { return m_Head; }
    // The low 8 bits of the value, then at most 133.
    void setHeadColorIndex(int Index);
    int torsoColorIndex() const { return m_Torso; }
    void setTorsoColorIndex(int Index);
    int legsColorIndex() const { return m_Legs; }
    void setLegsColorIndex(int Index);
    int detailColorIndex() const { return m_Detail; }
    void setDetailColorIndex(int Index);

Q_SIGNALS:
    // Carries no argument, so a listener has to read the indices to find what changed.
    void colorChanged();

private:
    // The index setters and, through them, JSON end here; Stored must be one of the four fields
    // below.
    void writeIndexOfOutfitColor(quint8& Stored, int Index);
    void writeColorOfOutfitColor(quint8& Stored, const QColor& Color);

    // Index 0 is the starting value of all four parts, not a mark for a colour not yet set.
    quint8 m_Head = 0;
    quint8 m_Torso = 0;
    quint8 m_Legs = 0;
    quint8 m_Detail = 0;
};

} // namespace zarno::qmlcomponents
