/*
 * Holds a page's working copy of three groups of sound settings, each with one volume and its own
 * switches, between the client options and QML. QML reads and writes the members directly through
 * MEMBER properties, and a write that differs from the held value raises changed.
 * readFromClientOptions and writeToClientOptions are the two ends of the exchange with
 * TClientOptions. Until a load, the members hold their 0 and false initialisers rather than the
 * user's settings.
 */
#pragma once

#include "config/pages/TOptionPageQMLWrapperBase.h"

namespace zarno::config {

// The battle-sounds page: sounds of one's own and others' spells and weapons and of creatures.
class TBattleSoundsQMLOptionsPage : public TOptionPageQMLWrapperBase
{
    Q_OBJECT
    Q_PROPERTY(uint ownVolume MEMBER m_OwnVolume NOTIFY changed)
    Q_PROPERTY(bool ownSpellsEnabled MEMBER m_OwnSpellsEnabled NOTIFY changed)
    Q_PROPERTY(bool ownAttackSpellsEnabled MEMBER m_OwnAttackSpellsEnabled NOTIFY changed)
    Q_PROPERTY(bool ownHealingSpellsEnabled MEMBER m_OwnHealingSpellsEnabled NOTIFY changed)
    Q_PROPERTY(bool ownSupportSpellsEnabled MEMBER m_OwnSupportSpellsEnabled NOTIFY changed)
    Q_PROPERTY(bool ownWeaponsEnabled MEMBER m_OwnWeaponsEnabled NOTIFY changed)
    Q_PROPERTY(uint othersVolume MEMBER m_OthersVolume NOTIFY changed)
    Q_PROPERTY(bool othersSpellsEnabled MEMBER m_OthersSpellsEnabled NOTIFY changed)
    Q_PROPERTY(bool othersAttackSpellsEnabled MEMBER m_OthersAttackSpellsEnabled NOTIFY changed)
    Q_PROPERTY(bool othersHealingSpellsEnabled MEMBER m_OthersHealingSpellsEnabled NOTIFY changed)
    Q_PROPERTY(bool othersSupportSpellsEnabled MEMBER m_OthersSupportSpellsEnabled NOTIFY changed)
    Q_PROPERTY(bool othersWeaponsEnabled MEMBER m_OthersWeaponsEnabled NOTIFY changed)
    Q_PROPERTY(uint creaturesVolume MEMBER m_CreaturesVolume NOTIFY changed)
    Q_PROPERTY(bool creaturesNoisesEnabled MEMBER m_CreaturesNoisesEnabled NOTIFY changed)
    Q_PROPERTY(bool creaturesDeathEnabled MEMBER m_CreaturesDeathEnabled NOTIFY changed)
    Q_PROPERTY(bool creaturesAttacksEnabled MEMBER m_CreaturesAttacksEnabled NOTIFY changed)

public:
    using TOptionPageQMLWrapperBase::TOptionPageQMLWrapperBase;

    void readFromClientOptions(const TClientOptions& Options) override;
    void writeToClientOptions(TClientOptions& Options) override;

Q_SIGNALS:
    // One signal serves all the properties, so a single change makes QML re-read its bindings to
    // the whole page.
    void changed();

private:
    // Typed on this class because the rows refer to its members; being static, the tables belong
    // to the class and not to one page object.
    static const TBoolRows<TBattleSoundsQMLOptionsPage>& boolRows();
    static const TUIntRows<TBattleSoundsQMLOptionsPage>& uintRows();

    uint m_OwnVolume = 0;
    bool m_OwnSpellsEnabled = false;
    // Held apart from m_OwnSpellsEnabled: a property write changes just its own member, so
    // switching one flag off leaves the others as they were.
    bool m_OwnAttackSpellsEnabled = false;
    bool m_OwnHealingSpellsEnabled = false;
    bool m_OwnSupportSpellsEnabled = false;
    bool m_OwnWeaponsEnabled = false;
    uint m_OthersVolume = 0;
    bool m_OthersSpellsEnabled = false;
    bool m_OthersAttackSpellsEnabled = false;
    bool m_OthersHealingSpellsEnabled = false;
    bool m_OthersSupportSpellsEnabled = false;
    bool m_OthersWeaponsEnabled = false;
    uint m_CreaturesVolume = 0;
    bool m_CreaturesNoisesEnabled = false;
    bool m_CreaturesDeathEnabled = false;
    bool m_CreaturesAttacksEnabled = false;
};

} // namespace zarno::config
