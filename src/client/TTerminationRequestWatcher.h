#pragma once

#include <QObject>

class QSocketNotifier;

namespace zarno::client {

// Turns SIGTERM and SIGINT (system shutdown, a terminal's Ctrl+C) into a close request on the GUI thread,
// so that the client leaves through its normal close path and saves what it has to save.
class TTerminationRequestWatcher : public QObject
{
    Q_OBJECT

public:
    explicit TTerminationRequestWatcher(QObject* pParent = nullptr);
    ~TTerminationRequestWatcher() override;

Q_SIGNALS:
    void terminationRequested();

private:
    void onSignalPipeReadable();

    QSocketNotifier* m_pNotifier = nullptr;
};

} // namespace zarno::client
