#pragma once

#include "gamewindow/options/TAssignActionDialogControllerBase.h"

#include <QString>

namespace zarno::gamewindow {

// Assigns a chat text, sent at once or only put into the input line, to an action button or hotkey.
class TAssignTextActionDialogController : public TAssignActionDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text NOTIFY changed)
    Q_PROPERTY(bool sendAutomatically READ sendAutomatically NOTIFY changed)

public:
    TAssignTextActionDialogController(
        quint8 ActionBarId, QQmlEngine* pQmlEngine, QQuickItem* pParentItem, QObject* pParent = nullptr);

    // A new assignment starts empty with sending switched on.
    void openForButton(TActionButtonID ButtonId) override;
    virtual void openWithAction(TActionButtonID ButtonId, const QString& Text, bool SendAutomatically);

    virtual QString text() const { return m_Text; }
    virtual bool sendAutomatically() const { return m_SendAutomatically; }

public Q_SLOTS:
    void onOkClicked(QString Text, bool SendAutomatically);
    void onApplyClicked(QString Text, bool SendAutomatically);

Q_SIGNALS:
    void changed();
    void requestAssignText(zarno::gamewindow::TActionButtonID ButtonId, QString Text, bool SendAutomatically);

protected:
    void createDialogItem() override;

private:
    QString m_Text;
    bool m_SendAutomatically = true;
};

} // namespace zarno::gamewindow
