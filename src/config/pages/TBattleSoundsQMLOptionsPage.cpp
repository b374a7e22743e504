/*
 * Copies the battle sound options between the client options and the members of a QML page. Two
 * tables pair options with members, one for switches and one for volumes, and each table serves
 * both reading and writing. Reading ends with a single change signal, after both tables have been
 * applied.
 */
#include "config/pages/TBattleSoundsQMLOptionsPage.h"

#include "config/TClientOptions.h"

namespace zarno::config {

// Built on the first call and reused. An option missing from this table would be neither loaded
// nor saved by the page.
const TOptionPageQMLWrapperBase::TBoolRows<TBattleSoundsQMLOptionsPage>& TBattleSoundsQMLOptionsPage::boolRows()
{
    using P = TBattleSoundsQMLOptionsPage;
    static const TBoolRows<P> Rows = {
        { soundBattleOwnSpellsEnabled, &P::m_OwnSpellsEnabled },
        { soundBattleOwnAttackSpellsEnabled, &P::m_OwnAttackSpellsEnabled },
        { soundBattleOwnHealingSpellsEnabled, &P::m_OwnHealingSpellsEnabled },
        { soundBattleOwnSupportSpellsEnabled, &P::m_OwnSupportSpellsEnabled },
        { soundBattleOwnWeaponsEnabled, &P::m_OwnWeaponsEnabled },
        { soundBattleOthersSpellsEnabled, &P::m_OthersSpellsEnabled },
        { soundBattleOthersAttackSpellsEnabled, &P::m_OthersAttackSpellsEnabled },
        { soundBattleOthersHealingSpellsEnabled, &P::m_OthersHealingSpellsEnabled },
        { soundBattleOthersSupportSpellsEnabled, &P::m_OthersSupportSpellsEnabled },
        { soundBattleOthersWeaponsEnabled, &P::m_OthersWeaponsEnabled },
        { soundBattleCreaturesNoisesEnabled, &P::m_CreaturesNoisesEnabled },
        { soundBattleCreaturesDeathEnabled, &P::m_CreaturesDeathEnabled },
        { soundBattleCreaturesAttacksEnabled, &P::m_CreaturesAttacksEnabled },
    };
    return Rows;
}

// Volumes have a table of their own, because a row's member pointer fixes the type of the member.
const TOptionPageQMLWrapperBase::TUIntRows<TBattleSoundsQMLOptionsPage>& TBattleSoundsQMLOptionsPage::uintRows()
{
    using P = TBattleSoundsQMLOptionsPage;
    static const TUIntRows<P> Rows = {
        { soundBattleOwnVolume, &P::m_OwnVolume },
        { soundBattleOthersVolume, &P::m_OthersVolume },
        { soundBattleCreaturesVolume, &P::m_CreaturesVolume },
    };
    return Rows;
}

void TBattleSoundsQMLOptionsPage::readFromClientOptions(const TClientOptions& Options)
{
    readBoolRows(Options, *this, boolRows());
    readUIntRows(Options, *this, uintRows());
    // Comes last, so that QML sees switches and volumes from the same load.
    Q_EMIT changed();
}

// Writes the group switches and the single switches independently; turning off own spells does not
// alter the stored attack, healing or support values.
void TBattleSoundsQMLOptionsPage::writeToClientOptions(TClientOptions& Options)
{
    writeBoolRows(Options, *this, boolRows());
    writeUIntRows(Options, *this, uintRows());
}

} // namespace zarno::config
