#pragma once

#include <QObject>

class QTimer;

namespace shared {

// Keeps a user-interface element highlighted for a fixed time.
class THighlightTimer : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool highlighted READ isHighlighted NOTIFY changed)

public:
    explicit THighlightTimer(int IntervalMilliseconds);
    ~THighlightTimer() override;

    bool isHighlighted() const;
    // (Re)starts the full interval.
    void start();
    void stop();

Q_SIGNALS:
    void changed();
    void timeout(bool Protected);

private:
    QTimer* m_pTimer;
    bool m_Protected = false;
};

} // namespace shared
