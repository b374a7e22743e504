#pragma once

#include <QObject>

#include <memory>

namespace zarno::game {
class IGameSession;
}

namespace zarno::gamewindow {

// One page of a tabbed dialog. The owning dialog hands it the current session and tells it when it becomes or
// stops being the active tab; QML may call the two slots on any page.
class IDialogTabPage : public QObject
{
    Q_OBJECT

public:
    explicit IDialogTabPage(QObject* pParent = nullptr);
    ~IDialogTabPage() override;

    // The current session, or null; the page keeps it and connects to its storages.
    virtual void connectToGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession) = 0;

public Q_SLOTS:
    virtual void showDialogTab() = 0;
    virtual void hideDialogTab() = 0;
};

} // namespace zarno::gamewindow
