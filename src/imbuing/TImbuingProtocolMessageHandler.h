#pragma once

#include "protobuf/ProtocolForward.h"

#include <QObject>
#include <QString>

#include <memory>

namespace shared {
class IClockService;
}

namespace zarno::appearances {
class TAppearanceInstanceFactory;
}

namespace zarno::imbuing {

class TImbuementDurationsStorage;
class TImbuingStorage;

// The imbuing side of the session's messages: the server's dialog data and reports on the worn imbued objects fill
// the two storages, and the dialog's and the tracker's requests leave as client messages.
class TImbuingProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    TImbuingProtocolMessageHandler(std::shared_ptr<TImbuingStorage> pImbuingStorage,
        std::shared_ptr<TImbuementDurationsStorage> pImbuementDurationsStorage,
        std::shared_ptr<zarno::appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory,
        std::shared_ptr<::shared::IClockService> pClockService);
    ~TImbuingProtocolMessageHandler() override;

    virtual void applyImbuement(quint8 Slot, quint32 ImbuementId, bool UseProtectionCharm);
    virtual void applyClearingCharm(quint8 Slot);
    virtual void closeImbuingDialog();
    // True while the imbuement tracker is shown, false once it is hidden.
    virtual void trackImbuements(bool Track);

public Q_SLOTS:
    void handleImbuingDialogRefreshMessage(
        zarno::protobuf::protocol::GameserverMessageImbuingDialogRefresh ImbuingDialogRefreshMessage);
    virtual void handleShowMessageDialogMessage(
        zarno::protobuf::protocol::GameserverMessageShowMessageDialog ShowMessageDialogMessage);
    void handleCloseImbuingDialogMessage(
        zarno::protobuf::protocol::GameserverMessageCloseImbuingDialog CloseImbuingDialogMessage);
    void handleDeadMessage(zarno::protobuf::protocol::GameserverMessageDead DeadMessage);
    void handleImbuementDurationsMessage(
        zarno::protobuf::protocol::GameserverMessageImbuementDurations ImbuementDurationsMessage);

Q_SIGNALS:
    void requestShowOrRefreshImbuingDialog();
    void requestCloseImbuingDialog();
    void requestShowResultDialog(QString ResultMessage);
    void sendApplyImbuement(zarno::protobuf::protocol::GameclientMessageApplyImbuement ApplyImbuementMessage);
    void sendApplyClearingCharm(
        zarno::protobuf::protocol::GameclientMessageApplyClearingCharm ApplyClearingCharmMessage);
    void sendCloseImbuingDialog(
        zarno::protobuf::protocol::GameclientMessageCloseImbuingDialog CloseImbuingDialogCharmMessage);
    void sendTrackImbuementsMessage(zarno::protobuf::protocol::GameclientMessageTrackImbuements TrackImbuementsMessage);

private:
    void storeImbuingDialogData(const zarno::protobuf::protocol::GameserverMessageImbuingDialogRefresh& Message);
    void storeImbuedObjects(const zarno::protobuf::protocol::GameserverMessageImbuementDurations& Message);

    std::shared_ptr<TImbuingStorage> m_pImbuingStorage;
    std::shared_ptr<TImbuementDurationsStorage> m_pImbuementDurationsStorage;
    std::shared_ptr<zarno::appearances::TAppearanceInstanceFactory> m_pAppearanceInstanceFactory;
    std::shared_ptr<::shared::IClockService> m_pClockService;
};

} // namespace zarno::imbuing
