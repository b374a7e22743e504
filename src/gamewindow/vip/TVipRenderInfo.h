#pragma once

#include "creatures/TVipData.h"
#include "protocol/types/EVipState.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <cstdint>
#include <vector>

namespace zarno::gamewindow {

// What one row of the VIP list shows: one VIP in one of its groups, with a one-second highlight after the VIP
// came online.
class TVipRenderInfo : public QObject
{
    Q_OBJECT

public:
    static constexpr int HighlightDurationMs = 1000;

    TVipRenderInfo(const zarno::creatures::TVipData& VipData, const QString& GroupName, bool FirstRow);
    ~TVipRenderInfo() override;

    zarno::creatures::TCharacterID characterID() const { return m_CharacterID; }
    const QString& name() const { return m_Name; }
    quint8 iconID() const { return m_IconID; }
    zarno::creatures::EVipState state() const { return m_State; }
    bool highlighted() const { return m_Highlighted; }
    const std::vector<uint8_t>& groupIDs() const { return m_GroupIDs; }
    const QString& groupName() const { return m_GroupName; }
    bool isFirstRow() const { return m_FirstRow; }
    const QTimer& highlightTimer() const { return m_HighlightTimer; }

    // An offline VIP (0 or 5) coming online (1 or 4) is highlighted; an equal state changes nothing.
    void setState(zarno::creatures::EVipState State);

Q_SIGNALS:
    void vipRenderInfoChanged(zarno::creatures::TCharacterID CharacterID);

private Q_SLOTS:
    void onHighlightedTimerTimeout();

private:
    zarno::creatures::TCharacterID m_CharacterID = 0;
    QString m_Name;
    quint8 m_IconID = 0;
    zarno::creatures::EVipState m_State = zarno::creatures::EVipState::Offline;
    bool m_Highlighted = false;
    std::vector<uint8_t> m_GroupIDs;
    QString m_GroupName;
    bool m_FirstRow = false;
    QTimer m_HighlightTimer;
};

} // namespace zarno::gamewindow
