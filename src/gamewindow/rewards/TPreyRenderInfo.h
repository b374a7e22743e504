#pragma once

#include <QObject>

namespace zarno::gamewindow {

// What the prey views show of one prey slot. Native code makes it and hands it to QML, which reads its enumerations.
class TPreyRenderInfo : public QObject
{
    Q_OBJECT

public:
    enum EQmlPreyUnlockOption {
        UNLOCK_OPTION_PREMIUM_OR_STORE = 0,
        UNLOCK_OPTION_STORE = 1,
        UNLOCK_OPTION_NONE = 2,
    };
    Q_ENUM(EQmlPreyUnlockOption)

    enum EQMLPreyAutomaticExtendType {
        NOT_EXTENDING = 0,
        BONUS_REROLL = 1,
        LOCK_PREY = 2,
    };
    Q_ENUM(EQMLPreyAutomaticExtendType)

    explicit TPreyRenderInfo(QObject* pParent = nullptr);
    ~TPreyRenderInfo() override;
};

} // namespace zarno::gamewindow
