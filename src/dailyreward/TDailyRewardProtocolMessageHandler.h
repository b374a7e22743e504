#pragma once

#include <QObject>
#include <QString>

namespace zarno::dailyreward {

// The daily-reward side of the server's messages. So far it passes on where the player rests: the inventory
// panel shows the resting area, with its bonus, among the state icons.
class TDailyRewardProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    TDailyRewardProtocolMessageHandler();
    ~TDailyRewardProtocolMessageHandler() override;

    void handleRestingAreaState(bool InRestingArea, bool HasBonus, const QString& BonusText);

Q_SIGNALS:
    void restingAreaStateChanged(bool InRestingArea, bool HasBonus, QString BonusText);
};

} // namespace zarno::dailyreward
