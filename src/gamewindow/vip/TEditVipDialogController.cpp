/*
 * Shows one VIP's record in a QML dialog and turns the answer into a signal. The view and the
 * controller share the group entries: showForVip builds them, the view sets their selection, and
 * onOkClicked reads it back. The click slots close the dialog and emit; the item itself is
 * destroyed in onControllerFinished. The entries outlive it until the next showForVip or the
 * destructor.
 */
#include "gamewindow/vip/TEditVipDialogController.h"

#include "gamewindow/GamewindowLogging.h"
#include "gamewindow/vip/TVipGroupInfo.h"

#include <QQuickItem>
#include <QUrl>
#include <QVariant>

#include <algorithm>
#include <exception>
#include <vector>

namespace zarno::gamewindow {

namespace {

const QUrl EditVipDialogDocument(QStringLiteral("qrc:/qml/EditVipDialog.qml"));

} // namespace

TEditVipDialogController::TEditVipDialogController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem)
    : TDialogControllerBase(pQmlEngine, pParentItem, nullptr)
{
}

TEditVipDialogController::~TEditVipDialogController()
{
    // The view goes before the entries it was given, because qDeleteAll deletes them at once.
    destroyDialogItem();
    qDeleteAll(m_VipGroupInfos);
}

void TEditVipDialogController::showForVip(const zarno::creatures::TVipData& VipData, const TGroupTable& Groups)
{
    try {
        // Without an engine no item is built here, yet the record and the entries are still set
        // up, so the slots work without a view.
        if (m_pQmlEngine)
            createDialogItem();
        // Kept as the state to compare with when OK is clicked.
        m_VipData = VipData;
        replaceGroupInfos(VipData, Groups);
        if (m_pDialogItem) {
            m_pDialogItem->setProperty("vipName", VipData.Name);
            m_pDialogItem->setProperty("vipIconID", int(VipData.IconID));
            m_pDialogItem->setProperty("vipDescription", VipData.Description);
            m_pDialogItem->setProperty("vipNotify", VipData.NotifyLogin);
            // The property gets a list of pointers, not copies of the entries, so it has to be set
            // after replaceGroupInfos has built the new ones.
            m_pDialogItem->setProperty("vipGroupInfos", QVariant::fromValue(m_VipGroupInfos));
        }
        showDialog();
    } catch (const std::exception& Error) {
        qCCritical(lcGamewindow) << "The edit-VIP dialog cannot be shown:" << Error.what();
        destroyDialogItem();
    }
}

void TEditVipDialogController::replaceGroupInfos(const zarno::creatures::TVipData& VipData, const TGroupTable& Groups)
{
    std::vector<TVipGroupInfo*> Infos;
    for (const auto& [GroupID, Group] : Groups) {
        const bool Member
            = std::find(VipData.GroupIDs.begin(), VipData.GroupIDs.end(), GroupID) != VipData.GroupIDs.end();
        // The ID changes its sign type only for the entry: 200 is held as -56, and the cast in
        // onOkClicked turns it back into 200.
        Infos.push_back(new TVipGroupInfo(static_cast<signed char>(GroupID), Group.Name, Member));
    }
    // The table is a map ordered by ID and the sort is stable, so names that differ only in case,
    // such as "Friends" and "friends", stay in ascending ID order.
    std::stable_sort(Infos.begin(), Infos.end(), [](const TVipGroupInfo* pLeft, const TVipGroupInfo* pRight) {
        return pLeft->groupName().toUpper() < pRight->groupName().toUpper();
    });
    // The view may still hold the earlier entries until it takes the new list: they go later.
    for (QObject* pOld : qAsConst(m_VipGroupInfos))
        pOld->deleteLater();
    m_VipGroupInfos.clear();
    for (TVipGroupInfo* pInfo : Infos)
        m_VipGroupInfos.append(pInfo);
}

void TEditVipDialogController::onCancelClicked()
{
    closeDialog();
    Q_EMIT abort();
}

void TEditVipDialogController::onOkClicked(int VipIconId, QString Description, bool Notify)
{
    closeDialog();
    std::vector<uint8_t> GroupIDs;
    for (const QObject* pObject : qAsConst(m_VipGroupInfos)) {
        const auto* pInfo = qobject_cast<const TVipGroupInfo*>(pObject);
        if (pInfo && pInfo->selected())
            GroupIDs.push_back(static_cast<uint8_t>(pInfo->groupID()));
    }
    const auto IconID = static_cast<quint8>(VipIconId);
    if (IconID == m_VipData.IconID && Description == m_VipData.Description && Notify == m_VipData.NotifyLogin
        && GroupIDs == m_VipData.GroupIDs) {
        Q_EMIT abort();
        return;
    }
    // Starting from the full record keeps what the dialog does not edit, such as the name and the
    // state. m_VipData stays as it was opened; applying the edit is left to the receiver of the
    // signal.
    zarno::creatures::TVipData Edited = m_VipData;
    Edited.IconID = IconID;
    Edited.Description = Description;
    Edited.NotifyLogin = Notify;
    Edited.GroupIDs = GroupIDs;
    Q_EMIT vipDataUpdated(Edited);
}

void TEditVipDialogController::onControllerFinished()
{
    destroyDialogItem();
}

void TEditVipDialogController::createDialogItem()
{
    createDialogItemFromDocument(EditVipDialogDocument);
}

} // namespace zarno::gamewindow
