#pragma once

#include "shared/TQtConnectionManager.h"

#include <QObject>

class QTimer;

namespace shared {

// Relays signals of other objects into its one `signal`, delivered on the next pass of the event loop after
// the first source emission; later emissions are ignored until `rearm`.
class TQtConnectionWrapper : public QObject
{
    Q_OBJECT

public:
    TQtConnectionWrapper();
    ~TQtConnectionWrapper() override;

    template <typename TSender, typename TSignal> void connectTo(const TSender* pSender, TSignal Signal)
    {
        m_ConnectionManager.add(connect(pSender, Signal, this, &TQtConnectionWrapper::onSignalEmitted));
    }

    void rearm();
    // Holds the connections from the sources; its disconnectAll detaches the wrapper from all of them.
    TQtConnectionManager& connectionManager() { return m_ConnectionManager; }

Q_SIGNALS:
    void signal();

private Q_SLOTS:
    void onSignalEmitted();
    void onAsyncTimerTimeout();

private:
    QTimer* m_pAsyncTimer;
    qint32 m_EmissionCounter = 0;
    bool m_OnlyOnce = true;
    TQtConnectionManager m_ConnectionManager;
};

} // namespace shared
