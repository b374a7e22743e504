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
    Q_PROPERTY(QString dialogText READ dialogText NOTIFY textsChanged)
    Q_PROPERTY(QString dialogCaption READ dialogCaption NOTIFY textsChanged)
    Q_PROPERTY(double fillPercentage READ fillPercentage NOTIFY remainingWaitDurationChanged)
    Q_PROPERTY(
        QString waitTextWithRemainingDuration READ waitTextWithRemainingDuration NOTIFY remainingWaitDurationChanged)

public:
    static constexpr int TickIntervalMilliseconds = 100;

    // Without a tick source the dialog ticks on a timer of its own.
    TWaitDialogController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem, QObject* pParent = nullptr,
        std::shared_ptr<TWaitDialogTickSource> pTickSource = nullptr);
    ~TWaitDialogController() override;

    // CountdownText holds %1 for the remaining whole seconds.
    void showWaitDialog(
        const QString& Caption, const QString& Text, const QString& CountdownText, qint64 WaitMilliseconds);
    void showWaitDialogForSeconds(
        const QString& Caption, const QString& Text, const QString& CountdownText, qint64 WaitSeconds);

    QString dialogText() const { return m_Text; }
    QString dialogCaption() const { return m_Caption; }
    // The elapsed share of the wait, 0 to 100.
    double fillPercentage() const;
    QString waitTextWithRemainingDuration() const;
    qint64 remainingWaitMilliseconds() const { return m_RemainingWaitMilliseconds; }
    qint64 totalWaitMilliseconds() const { return m_TotalWaitMilliseconds; }

    Q_INVOKABLE void abortWait();

    // Stops the countdown as well; a closed dialog never reports an elapsed wait.
    void closeDialog() override;

Q_SIGNALS:
    void textsChanged();
    void remainingWaitDurationChanged();
    void waitTimeElapsed();
    void waitAborted();

protected:
    void createDialogItem() override;

private Q_SLOTS:
    void onTick();

private:
    std::shared_ptr<TWaitDialogTickSource> m_pTickSource;
    QString m_Caption;
    QString m_Text;
    QString m_CountdownText;
    qint64 m_TotalWaitMilliseconds = 0;
    qint64 m_RemainingWaitMilliseconds = 0;
};

} // namespace zarno::gamewindow
