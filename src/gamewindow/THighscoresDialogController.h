#pragma once

#include "gamewindow/TDialogControllerBase.h"

namespace zarno::gamewindow {

// The highscores dialog. Its view and behaviour come with the dialog itself; QML names the type and reads its
// enumerations.
class THighscoresDialogController : public TDialogControllerBase
{
    Q_OBJECT

public:
    enum EValueType {
        Skill = 0,
        Points = 1,
        Score = 2,
    };
    Q_ENUM(EValueType)

    THighscoresDialogController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem, QObject* pParent);
    ~THighscoresDialogController() override;
};

} // namespace zarno::gamewindow
