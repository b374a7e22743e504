#pragma once

#include "creatures/TVipData.h"
#include "creatures/TVipGroupEntry.h"
#include "gamewindow/shell/TDialogControllerBase.h"

#include <QList>

#include <cstdint>
#include <map>

namespace zarno::gamewindow {

// Edits what the server keeps of one VIP: icon, description, login notice and groups. It never talks to the
// server: an OK that changed something hands the edited record back by vipDataUpdated, any other end is abort.
class TEditVipDialogController : public TDialogControllerBase
{
    Q_OBJECT

public:
    using TGroupTable = std::map<uint8_t, zarno::creatures::TVipGroupEntry>;

    TEditVipDialogController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem);
    ~TEditVipDialogController() override;

    // Opens the dialog for the record with every group of the table, sorted by name ignoring case. A view that
    // cannot be built is logged and the dialog stays closed.
    virtual void showForVip(const zarno::creatures::TVipData& VipData, const TGroupTable& Groups);

    const zarno::creatures::TVipData& vipData() const { return m_VipData; }
    // The group entries in the order shown; they belong to the controller.
    const QList<QObject*>& vipGroupInfos() const { return m_VipGroupInfos; }

Q_SIGNALS:
    void vipDataUpdated(zarno::creatures::TVipData VipData);

public Q_SLOTS:
    void onCancelClicked();
    void onOkClicked(int VipIconId, QString Description, bool Notify);
    void onControllerFinished();

protected:
    void createDialogItem() override;

private:
    void replaceGroupInfos(const zarno::creatures::TVipData& VipData, const TGroupTable& Groups);

    zarno::creatures::TVipData m_VipData;
    QList<QObject*> m_VipGroupInfos;
};

} // namespace zarno::gamewindow
