#pragma once

#include <QList>
#include <QObject>
#include <QUrl>

#include <memory>

namespace zarno::cyclopedia {
class TCombatPlayerStatisticsProvider;
}

namespace zarno::gamewindow {

// The combat statistics page besides its skill rows: attack, defence, armour, mitigation, blessings and the
// equipment's damage reductions. Reads the provider's record on every property read.
class TCombatStatsQmlData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString attackValueString READ attackValueString CONSTANT FINAL)
    Q_PROPERTY(QUrl attackTypeImageSource READ attackTypeImageSource CONSTANT FINAL)
    Q_PROPERTY(QString attackTypeName READ attackTypeName CONSTANT FINAL)
    Q_PROPERTY(bool hasSpecialAttackConversion READ hasSpecialAttackConversion CONSTANT FINAL)
    Q_PROPERTY(QString specialAttackConversionString READ specialAttackConversionString CONSTANT FINAL)
    Q_PROPERTY(QString specialAttackTypeName READ specialAttackTypeName CONSTANT FINAL)
    Q_PROPERTY(QUrl specialAttackTypeImageSource READ specialAttackTypeImageSource CONSTANT FINAL)
    Q_PROPERTY(QString defenseValueString READ defenseValueString CONSTANT FINAL)
    Q_PROPERTY(QString armorValueString READ armorValueString CONSTANT FINAL)
    Q_PROPERTY(QString mitigationPercentString READ mitigationPercentString CONSTANT FINAL)
    Q_PROPERTY(int currentBlessings READ currentBlessings CONSTANT FINAL)
    Q_PROPERTY(int maxBlessings READ maxBlessings CONSTANT FINAL)
    Q_PROPERTY(QString blessingButtonColor READ blessingButtonColor CONSTANT FINAL)
    Q_PROPERTY(QList<QObject*> damageReductions READ damageReductions CONSTANT FINAL)

public:
    // Throws std::runtime_error "unhandled enum value" for a damage reduction of an unknown damage type.
    explicit TCombatStatsQmlData(std::shared_ptr<zarno::cyclopedia::TCombatPlayerStatisticsProvider> pProvider);
    ~TCombatStatsQmlData() override;

    QString attackValueString() const;
    // An attack of a damage type the client does not know shows the unknown text and no picture.
    QUrl attackTypeImageSource() const;
    QString attackTypeName() const;
    bool hasSpecialAttackConversion() const;
    QString specialAttackConversionString() const;
    QString specialAttackTypeName() const;
    QUrl specialAttackTypeImageSource() const;
    QString defenseValueString() const;
    QString armorValueString() const;
    QString mitigationPercentString() const;
    int currentBlessings() const;
    int maxBlessings() const;
    QString blessingButtonColor() const;
    QList<QObject*> damageReductions() const { return m_DamageReductions; }

private:
    std::shared_ptr<zarno::cyclopedia::TCombatPlayerStatisticsProvider> m_pProvider;
    QList<QObject*> m_DamageReductions;
};

} // namespace zarno::gamewindow
