#pragma once

#include "gamewindow/options/TAssignActionDialogControllerBase.h"

#include <QString>

namespace zarno::gamewindow {

// Assigns a chat text, sent at once or only put into the input line, to an action button or hotkey.
class TAssignTextActionDialogController : public TAssignActionDialogControllerBase
{
    Q_OBJECT

public:
    TAssignTextActionDialogController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem, QObject* pParent = nullptr);

    void showEmpty(TActionButtonID ButtonId);
    void showWithText(TActionButtonID ButtonId, const QString& Text, bool SendAutomatically);

    QString text() const { return m_Text; }
    bool sendAutomatically() const { return m_SendAutomatically; }

    Q_INVOKABLE void onAssignClicked(const QString& Text, bool SendAutomatically);

Q_SIGNALS:
    void requestAssignText(zarno::gamewindow::TActionButtonID ButtonId, QString Text, bool SendAutomatically);

protected:
    void createDialogItem() override;

private:
    QString m_Text;
    bool m_SendAutomatically = false;
};

} // namespace zarno::gamewindow
