/*
 * Declares the page object through which QML edits the HUD options. The properties are bound
 * straight to members, so QML changes the held copy without any setter code, and the generated
 * property code emits changed() when a value differs. Loading and storing run through the two
 * override methods, which use the private row tables for the bool and uint members. A new option
 * of those types needs a member, a property and a table row.
 */
#pragma once

#include "config/pages/TOptionPageQMLWrapperBase.h"

namespace zarno::config {

// The HUD page: bars and arcs over the player, marks over creatures, status bar and panel.
class THudQMLOptionsPage : public TOptionPageQMLWrapperBase
{
    Q_OBJECT
    Q_PROPERTY(bool playerHudEnabled MEMBER m_PlayerHudEnabled NOTIFY changed)
    Q_PROPERTY(bool playerHudShowBars MEMBER m_PlayerHudShowBars NOTIFY changed)
    Q_PROPERTY(bool playerHudShowArcs MEMBER m_PlayerHudShowArcs NOTIFY changed)
    Q_PROPERTY(uint playerHudArcWidth MEMBER m_PlayerHudArcWidth NOTIFY changed)
    Q_PROPERTY(bool playerShowName MEMBER m_PlayerShowName NOTIFY changed)
    Q_PROPERTY(bool playerShowHealth MEMBER m_PlayerShowHealth NOTIFY changed)
    Q_PROPERTY(bool playerShowMana MEMBER m_PlayerShowMana NOTIFY changed)
    Q_PROPERTY(bool playerShowMarks MEMBER m_PlayerShowMarks NOTIFY changed)
    Q_PROPERTY(bool creatureHudEnabled MEMBER m_CreatureHudEnabled NOTIFY changed)
    Q_PROPERTY(bool creatureShowName MEMBER m_CreatureShowName NOTIFY changed)
    Q_PROPERTY(bool creatureShowHealth MEMBER m_CreatureShowHealth NOTIFY changed)
    Q_PROPERTY(bool creatureShowMarks MEMBER m_CreatureShowMarks NOTIFY changed)
    Q_PROPERTY(bool creatureNpcShowIcon MEMBER m_CreatureNpcShowIcon NOTIFY changed)
    Q_PROPERTY(bool statusBarEnabled MEMBER m_StatusBarEnabled NOTIFY changed)
    Q_PROPERTY(bool statusPanelEnabled MEMBER m_StatusPanelEnabled NOTIFY changed)
    Q_PROPERTY(double playerHudArcOpacity MEMBER m_PlayerHudArcOpacity NOTIFY changed)
    Q_PROPERTY(double playerHudArcDistance MEMBER m_PlayerHudArcDistance NOTIFY changed)
    Q_PROPERTY(double playerHudArcHeight MEMBER m_PlayerHudArcHeight NOTIFY changed)

public:
    using TOptionPageQMLWrapperBase::TOptionPageQMLWrapperBase;

    // Overwrites every held value, so edits not yet written back are lost, and then emits
    // changed().
    void readFromClientOptions(const TClientOptions& Options) override;
    // Leaves the page as it is and emits nothing; it can be called repeatedly with the same
    // result.
    void writeToClientOptions(TClientOptions& Options) override;

Q_SIGNALS:
    // Shared by all properties: one edit makes QML re-evaluate the bindings on each of them.
    void changed();

private:
    // Being a static member lets it name private members; the base class helpers then reach them
    // through the member pointers without needing access of their own.
    static const TBoolRows<THudQMLOptionsPage>& boolRows();
    static const TUIntRows<THudQMLOptionsPage>& uintRows();

    // The initial values here and below only hold until the first readFromClientOptions; writing a
    // page that was never read would store them as options.
    bool m_PlayerHudEnabled = false;
    bool m_PlayerHudShowBars = false;
    bool m_PlayerHudShowArcs = false;
    uint m_PlayerHudArcWidth = 0;
    bool m_PlayerShowName = false;
    bool m_PlayerShowHealth = false;
    bool m_PlayerShowMana = false;
    bool m_PlayerShowMarks = false;
    bool m_CreatureHudEnabled = false;
    bool m_CreatureShowName = false;
    bool m_CreatureShowHealth = false;
    bool m_CreatureShowMarks = false;
    bool m_CreatureNpcShowIcon = false;
    bool m_StatusBarEnabled = false;
    bool m_StatusPanelEnabled = false;
    // Held as double for QML, stored as single precision: reading widens, writing narrows.
    double m_PlayerHudArcOpacity = 0;
    double m_PlayerHudArcDistance = 0;
    double m_PlayerHudArcHeight = 0;
};

} // namespace zarno::config
