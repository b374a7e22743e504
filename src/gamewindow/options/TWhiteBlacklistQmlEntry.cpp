/*
 * Holds one row's name and two flags and signals real changes only. The name and the permanence
 * share one signal, while the edit mode has its own.
 */
#include "gamewindow/options/TWhiteBlacklistQmlEntry.h"

namespace zarno::gamewindow {

TWhiteBlacklistQmlEntry::TWhiteBlacklistQmlEntry(
    const QString& Name, bool Permanently, bool EditmodeEnabled, QObject* pParent)
    : QObject(pParent)
    , m_Name(Name)
    , m_Permanently(Permanently)
    , m_EditmodeEnabled(EditmodeEnabled)
{
}

TWhiteBlacklistQmlEntry::~TWhiteBlacklistQmlEntry() = default;

void TWhiteBlacklistQmlEntry::setName(const QString& Name)
{
    // Returning before the signal stops a two-way binding from looping when it writes the same
    // value back.
    if (Name == m_Name) {
        return;
    }
    m_Name = Name;
    Q_EMIT changed();
}

void TWhiteBlacklistQmlEntry::setPermanently(bool Permanently)
{
    if (Permanently == m_Permanently) {
        return;
    }
    m_Permanently = Permanently;
    Q_EMIT changed();
}

void TWhiteBlacklistQmlEntry::setEditmodeEnabled(bool EditmodeEnabled)
{
    if (EditmodeEnabled == m_EditmodeEnabled) {
        return;
    }
    m_EditmodeEnabled = EditmodeEnabled;
    Q_EMIT edditmodeEnabledChanged();
}

} // namespace zarno::gamewindow
