#pragma once

#include "gamewindow/shell/TDialogControllerBase.h"
#include "shared/geometry/TWorldMapCoordinate.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace zarno::game {
class IGameSession;
}
namespace zarno::input {
class IGameAction;
}

namespace zarno::gamewindow {

// Sends a bug report of one of four categories; a map report carries a position, a typo report its speaker and
// text. Whether reports are allowed at all is the server's word, shown as the reason when they are not.
class TBugReportDialogController : public TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(int preselectedClassificationIndex READ preselectedClassificationIndex CONSTANT)
    Q_PROPERTY(QStringList classifications READ classifications CONSTANT)
    Q_PROPERTY(QString notAllowedReason READ notAllowedReason CONSTANT)

public:
    enum ECategory { Map = 0, Typo = 1, Technical = 2, Other = 3 };

    TBugReportDialogController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem, QObject* pParent = nullptr);
    ~TBugReportDialogController() override;

    void setGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession);

    int preselectedClassificationIndex() const;
    QStringList classifications() const;
    QString notAllowedReason() const;
    int category() const { return m_Category; }

    Q_INVOKABLE void requestClose();
    Q_INVOKABLE void requestSendBugReport(int ClassificationIndex, QString Comment);

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);

public Q_SLOTS:
    void showReportOtherDialog();
    void showReportMapBugDialog(zarno::worldmap::TWorldMapCoordinate ReportedCoordinate);
    void showReportTypoDialog(QString SpeakerName, QString Text);
    void closeDialog() override;
    void handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);

protected:
    void createDialogItem() override;

private:
    void sendReport(int Category, const QString& Comment);
    zarno::worldmap::TWorldMapCoordinate mapBugCoordinate() const;

    std::shared_ptr<zarno::game::IGameSession> m_pGameSession;
    int m_Category = Other;
    zarno::worldmap::TWorldMapCoordinate m_ReportedCoordinate;
    QString m_SpeakerName;
    QString m_TypoText;
};

} // namespace zarno::gamewindow
