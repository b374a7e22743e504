#pragma once

#include "gamewindow/shell/TDialogControllerBase.h"

#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QUrl>

#include <memory>

namespace zarno::input {
class IGameAction;
}

namespace zarno::gamewindow {

// The picture dialog of the game server's numbered tutorial hints (alternative controls, vocation, arrival on the
// main land), centred on the map window pane; hint 2 opens the larger welcome popup instead.
class TTutorialHintDialogController : public TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(QString caption READ caption WRITE setCaption NOTIFY displayDataChanged)
    Q_PROPERTY(QString imagePath READ imagePath WRITE setImagePath NOTIFY displayDataChanged)

public:
    TTutorialHintDialogController(
        QQmlEngine* pQmlEngine, QQuickItem* pParentItem, QQuickItem* pMapWindowPane, QObject* pParent);
    ~TTutorialHintDialogController() override;

    QString caption() const { return m_Caption; }
    void setCaption(const QString& Caption);
    QString imagePath() const { return m_ImagePath; }
    void setImagePath(const QString& ImagePath);
    QUrl viewDocument() const { return m_ViewDocument; }

    // Picks caption, picture and document for a hint number; a number outside 1 to 10 empties both texts.
    void setHint(int Hint);

    Q_INVOKABLE void requestClose();
    Q_INVOKABLE QQuickItem* mapWindowPane() const { return m_pMapWindowPane; }

Q_SIGNALS:
    void displayDataChanged();

public Q_SLOTS:
    // Action 193 shows its hint; every other action is ignored.
    void handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);

protected:
    void createDialogItem() override;

private:
    QPointer<QQuickItem> m_pMapWindowPane;
    QString m_Caption;
    QString m_ImagePath;
    QUrl m_ViewDocument;
};

} // namespace zarno::gamewindow
