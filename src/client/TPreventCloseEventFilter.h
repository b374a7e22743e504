#pragma once

#include <QObject>

namespace zarno::client {

// Holds back the main window's close requests while the game client still has work to do (logout,
// confirmation, saving); each swallowed request is reported through preventedClose.
class TPreventCloseEventFilter : public QObject
{
    Q_OBJECT

public:
    explicit TPreventCloseEventFilter(QObject* pParent = nullptr);

    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

    bool m_PreventClose = true;

Q_SIGNALS:
    void preventedClose();
};

} // namespace zarno::client
