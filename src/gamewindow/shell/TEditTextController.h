#pragma once

#include "gamewindow/shell/TDialogControllerBase.h"
#include "player/dialogs/EEditListType.h"
#include "player/dialogs/TEditIdentifier.h"
#include "shared/TQtConnectionManager.h"

#include <QString>

#include <cstddef>
#include <memory>

namespace zarno::appearances {
class TObjectAppearanceInstance;
}

namespace zarno::game {
class IGameSession;
}

namespace zarno::input {
class IGameAction;
}

namespace zarno::gamewindow {

class TEditTextUIData;

// The text dialog: the text of a writable or readable object, a list the server lets the player edit one entry per
// line, the guild message, or a read-only text of the client itself. The confirmed text goes back to the server in
// the message of the kind that opened the dialog.
class TEditTextController : public TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(QObject* modelData READ modelData CONSTANT)

public:
    enum class EEditKind { Text = 0, List = 1, GuildMessage = 2 };

    static constexpr int MaximumListLength = 1999;
    static constexpr int MaximumGuildMessageLength = 255;

    TEditTextController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem, QObject* pParent);
    ~TEditTextController() override;

    // The primary session, or null when there is none: closes the dialog and follows the new session's requests.
    void setGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession);
    std::shared_ptr<zarno::game::IGameSession> gameSession() const { return m_pGameSession; }

    QObject* modelData() const;
    const TEditTextUIData& uiData() const { return *m_pUIData; }
    EEditKind editKind() const { return m_EditKind; }

    Q_INVOKABLE void submitNewText(const QString& NewText);
    Q_INVOKABLE void abortEditing();
    Q_INVOKABLE void reportText();

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);

public Q_SLOTS:
    void showEditTextDialog(zarno::game::TEditIdentifier EditIdentifier, QString Text, size_t MaximumTextLength,
        std::shared_ptr<zarno::appearances::TObjectAppearanceInstance> pAppearanceInstance, QString TextAuthor,
        bool RecentlyTraded, QString TextDate);
    void showEditListDialog(
        zarno::game::TEditIdentifier EditIdentifier, QString Text, zarno::game::EEditListType EditListType);
    void showEditGuildMessageDialog(QString Text);
    void showReadOnlyText(QString DialogCaption, QString Text);

protected:
    void createDialogItem() override;

private:
    // The values of a dialog without object, warnings or report button.
    void fillPlainText(const QString& Caption, const QString& Description, const QString& Text, int MaximumLength,
        bool Editable);
    void showFreshView();
    void sendText(const QString& NewText);

    std::shared_ptr<zarno::game::IGameSession> m_pGameSession;
    ::shared::TQtConnectionManager m_SessionConnections;
    EEditKind m_EditKind = EEditKind::Text;
    zarno::game::TEditIdentifier m_EditIdentifier = 0;
    zarno::game::EEditListType m_EditListType = zarno::game::EEditListType::Unknown;
    QString m_TextAuthor;
    TEditTextUIData* m_pUIData = nullptr;
};

} // namespace zarno::gamewindow
