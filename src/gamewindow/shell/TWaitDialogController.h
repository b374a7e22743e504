#pragma once

#include "gamewindow/shell/TDialogControllerBase.h"

#include <QString>

#include <memory>

namespace zarno::gamewindow {

class TWaitDialogTickSource;

// A dialog that counts a wait down in steps of 100 ms and reports when it ran out or the player gave up.
class TWaitDialogController : public TDialogControllerBase
{
    Q_OBJECT
    // Read once by the view when it is made: a restart while the view is open keeps its caption and text.
    Q_PROPERTY(QString dialogText READ dialogText CONSTANT)
    Q_PROPERTY(QString dialogCaption READ dialogCaption CONSTANT)
    Q_PROPERTY(double fillPercentage READ fillPercentage NOTIFY remainingWaitDurationChanged)
    Q_PROPERTY(
        QString waitTextWithRemainingDuration READ waitTextWithRemainingDuration NOTIFY remainingWaitDurationChanged)

public:
    static constexpr int TickIntervalMilliseconds = 100;

    // Without a tick source the dialog ticks on a timer of its own.
    TWaitDialogController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem, QObject* pParent = nullptr,
        std::shared_ptr<TWaitDialogTickSource> pTickSource = nullptr);
    ~TWaitDialogController() override;

    // CountdownText holds %1 for the remaining time as text ("12 seconds", "2 minutes").
    void showWaitDialog(
        const QString& Caption, const QString& Text, const QString& CountdownText, qint64 WaitMilliseconds);
    void showWaitDialogForSeconds(
        const QString& Caption, const QString& Text, const QString& CountdownText, qint64 WaitSeconds);

    QString dialogText() const { return m_Text; }
    QString dialogCaption() const { return m_Caption; }
    // The elapsed share of the wait, 0 to 1; 0 for a wait of no length.
    double fillPercentage() const;
    QString waitTextWithRemainingDuration() const;
    qint64 remainingWaitMilliseconds() const { return m_RemainingWaitMilliseconds; }
    qint64 totalWaitMilliseconds() const { return m_TotalWaitMilliseconds; }

    Q_INVOKABLE void abortWait();

    // Stops the countdown as well; a closed dialog never reports an elapsed wait.
    void closeDialog() override;

Q_SIGNALS:
    void remainingWaitDurationChanged();
    void waitTimeElapsed();
    void waitAborted();

protected:
    void createDialogItem() override;

protected Q_SLOTS:
    // One tick of the countdown: takes one tick interval (100 ms) off the remaining wait, despite its name.
    void reduceRemainingWaitDurationByOneSecond();

private:
    std::shared_ptr<TWaitDialogTickSource> m_pTickSource;
    QString m_Caption;
    QString m_Text;
    QString m_CountdownText;
    qint64 m_TotalWaitMilliseconds = 0;
    qint64 m_RemainingWaitMilliseconds = 0;
};

} // namespace zarno::gamewindow
