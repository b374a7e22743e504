#pragma once

#include "gameactions/IGameAction.h"

#include <QObject>
#include <QString>

#include <memory>

namespace zarno::tutorial {

class TTutorialProgressUploader;

// The tutorial's effects outside the replay: progress reports go to the progress web service, the end of the
// tutorial is announced for the character, and tutorial mode switches the options and context menus.
class TTutorialSessiondumpGameActionHandler : public QObject
{
    Q_OBJECT

public:
    TTutorialSessiondumpGameActionHandler(
        std::shared_ptr<TTutorialProgressUploader> pTutorialProgressUploader, const QString& CharacterName);
    ~TTutorialSessiondumpGameActionHandler() override;

    // The progress text that marks the end of the tutorial (compared exactly).
    static const QString TutorialEndProgress;

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);

public Q_SLOTS:
    virtual void handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);

private:
    std::shared_ptr<TTutorialProgressUploader> m_pTutorialProgressUploader;
    QString m_CharacterName;
};

} // namespace zarno::tutorial
