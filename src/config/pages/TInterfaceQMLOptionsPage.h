/*
 * Declares the page object through which QML edits the interface options. Most properties are
 * bound directly to bool members, while the loot colouring style goes through an index getter and
 * setter because QML picks it from a list of texts. Every property notifies through the same
 * signal, and the held values reach the options only through writeToClientOptions.
 */
#pragma once

#include "config/pages/TOptionPageQMLWrapperBase.h"

namespace zarno::config {

// The interface page: mouse cursor, cooldown bar, link warning, loot colouring and expiry display.
class TInterfaceQMLOptionsPage : public TOptionPageQMLWrapperBase
{
    Q_OBJECT
    Q_PROPERTY(bool highlightMouseTarget MEMBER m_HighlightMouseTarget NOTIFY changed)
    Q_PROPERTY(bool systemCursor MEMBER m_SystemCursor NOTIFY changed)
    Q_PROPERTY(bool animatedMouseCursor MEMBER m_AnimatedMouseCursor NOTIFY changed)
    Q_PROPERTY(bool bigMouseCursor MEMBER m_BigMouseCursor NOTIFY changed)
    Q_PROPERTY(bool showCooldownBar MEMBER m_ShowCooldownBar NOTIFY changed)
    Q_PROPERTY(bool showLinkCopyWarning MEMBER m_ShowLinkCopyWarning NOTIFY changed)
    Q_PROPERTY(uint colorizeLootStyleIndex READ colorizeLootStyleIndex WRITE setColorizeLootStyleIndex NOTIFY changed)
    Q_PROPERTY(QStringList colorizeLootStyleListModel READ colorizeLootStyleListModel NOTIFY changed)
    Q_PROPERTY(bool showExpireInInventory MEMBER m_ShowExpireInInventory NOTIFY changed)
    Q_PROPERTY(bool showExpireInContainers MEMBER m_ShowExpireInContainers NOTIFY changed)
    Q_PROPERTY(bool showExpireWhenUnused MEMBER m_ShowExpireWhenUnused NOTIFY changed)

public:
    using TOptionPageQMLWrapperBase::TOptionPageQMLWrapperBase;

    // Replaces all held values, including unsaved edits, and emits changed() once at the end.
    void readFromClientOptions(const TClientOptions& Options) override;
    void writeToClientOptions(TClientOptions& Options) override;

    uint colorizeLootStyleIndex() const;
    // Takes a position in colorizeLootStyleListModel(), not a style number, even though the two
    // agree for 0 to 2 as long as the three texts differ.
    void setColorizeLootStyleIndex(uint Index);
    QStringList colorizeLootStyleListModel() const;

    // 0 none, 1 normal, 2 compact; any other style has a text that no list holds.
    static QString colorizeLootStyleText(int Style);

Q_SIGNALS:
    void changed();

private:
    // Covers the bool members only; m_ColorizeLootStyle is copied separately in the read and write
    // methods.
    static const TBoolRows<TInterfaceQMLOptionsPage>& boolRows();

    bool m_HighlightMouseTarget = false;
    bool m_SystemCursor = false;
    bool m_AnimatedMouseCursor = false;
    bool m_BigMouseCursor = false;
    bool m_ShowCooldownBar = false;
    bool m_ShowLinkCopyWarning = false;
    // Holds the style number as read, without a range check, so an unknown style is written back
    // unchanged if nobody edits it.
    int m_ColorizeLootStyle = 0;
    bool m_ShowExpireInInventory = false;
    bool m_ShowExpireInContainers = false;
    bool m_ShowExpireWhenUnused = false;
};

} // namespace zarno::config
