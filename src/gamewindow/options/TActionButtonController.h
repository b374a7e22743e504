#pragma once

#include <QObject>

namespace zarno::gamewindow {

// One button of an action bar. QML names the type and reads its enumerations.
class TActionButtonController : public QObject
{
    Q_OBJECT

public:
    enum EQmlActionButtonType {
        EMPTY = 0,
        SPELL = 1,
        OBJECT = 2,
        TEXT = 3,
        PASSIVEABILITY = 4,
    };
    Q_ENUM(EQmlActionButtonType)

    enum EQmlActionButtonProgressType {
        COOLDOWN = 0,
        ANCHORED_COOLDOWN = 1,
        COUNTER_COOLDOWN = 2,
    };
    Q_ENUM(EQmlActionButtonProgressType)

    explicit TActionButtonController(QObject* pParent = nullptr);
    ~TActionButtonController() override;
};

} // namespace zarno::gamewindow
