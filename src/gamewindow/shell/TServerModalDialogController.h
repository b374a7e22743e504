#pragma once

#include "gamewindow/shell/TDialogControllerBase.h"
#include "player/dialogs/TServerModalDialogData.h"
#include "shared/TQtConnectionManager.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace zarno::game {
class IGameSession;
}

namespace zarno::gamewindow {

// A question of the server with its buttons and choices, opened by the session's server modal dialog handler. The
// view reads the properties once, when it is made after the data is set; a newer question replaces the shown one.
class TServerModalDialogController : public TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(QString dialogTitle READ dialogTitle CONSTANT)
    Q_PROPERTY(QString dialogText READ dialogText CONSTANT)
    Q_PROPERTY(QStringList selectionList READ selectionList CONSTANT)
    Q_PROPERTY(QStringList answerButtons READ answerButtons CONSTANT)
    Q_PROPERTY(int defaultEnterButtonIndex READ defaultEnterButtonIndex CONSTANT)
    Q_PROPERTY(int defaultEscapeButtonIndex READ defaultEscapeButtonIndex CONSTANT)

public:
    // The identifier sent for a button or choice position outside the dialog's lists.
    static constexpr quint32 NoIdentifier = 255;

    TServerModalDialogController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem, QObject* pParent);
    ~TServerModalDialogController() override;

    // Drops the old session's connection and listens to the new session, if any. The shown question goes with a
    // new session; without one it stays only when the server flagged it (the last flag of its data).
    void connectToGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession);
    std::shared_ptr<zarno::game::IGameSession> gameSession() const { return m_pGameSession; }
    const zarno::game::TServerModalDialogData& dialogData() const { return m_DialogData; }

    QString dialogTitle() const { return m_DialogData.Title; }
    QString dialogText() const { return m_DialogData.Text; }
    // The texts of the choices and of the buttons, in the server's order.
    QStringList selectionList() const;
    QStringList answerButtons() const;
    int defaultEnterButtonIndex() const { return m_DialogData.DefaultEnterButton; }
    int defaultEscapeButtonIndex() const { return m_DialogData.DefaultEscapeButton; }

    // Sends the identifiers at both positions (255 for a position outside its list) through the session, when
    // there is one, and closes the dialog.
    Q_INVOKABLE void answerButtonClicked(int ButtonIndex, int SelectionIndex);

public Q_SLOTS:
    // Closes the question on screen without an answer, keeps the new one and opens it.
    void onOpenModalDialog(zarno::game::TServerModalDialogData Data);

protected:
    void createDialogItem() override;

private:
    std::shared_ptr<zarno::game::IGameSession> m_pGameSession;
    ::shared::TQtConnectionManager m_SessionConnections;
    zarno::game::TServerModalDialogData m_DialogData;
};

} // namespace zarno::gamewindow
