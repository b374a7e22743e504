/*
 * Carries one blessing's id and charges to QML, where they can be read but not set, as no property
 * has a setter or a change signal.
 */
#pragma once

#include <QObject>
#include <QString>

namespace zarno::game {

// One blessing row of the blessings dialog.
class TQmlBlessingWithCharges : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int blessingId READ blessingId CONSTANT FINAL)
    Q_PROPERTY(QString blessingName READ blessingName CONSTANT FINAL)
    Q_PROPERTY(QString blessingImage READ blessingImage CONSTANT FINAL)
    Q_PROPERTY(int blessingCharges READ blessingCharges CONSTANT FINAL)
    Q_PROPERTY(int blessingChargesFromStore READ blessingChargesFromStore CONSTANT FINAL)

public:
    TQmlBlessingWithCharges(int BlessingId, quint8 Charges, quint8 ChargesFromStore);
    ~TQmlBlessingWithCharges() override;

    int blessingId() const { return m_BlessingId; }
    QString blessingName() const;
    // "image://blessings-icons/<icon index>".
    QString blessingImage() const;
    // Widened from quint8 to int to match the declared property type; the value stays within 0 to
    // 255.
    int blessingCharges() const { return m_Charges; }
    int blessingChargesFromStore() const { return m_ChargesFromStore; }

private:
    int m_BlessingId;
    quint8 m_Charges;
    quint8 m_ChargesFromStore;
};

} // namespace zarno::game
