#pragma once

#include "shared/TQtConnectionManager.h"

#include <QByteArray>
#include <QSortFilterProxyModel>
#include <QVariant>

#include <memory>

namespace zarno::game {
class IGameSession;
class TPlayerData;
} // namespace zarno::game

namespace zarno::gamewindow {

class TPassiveAbilityListDataModel;

// The passive abilities sorted by name, each row telling whether the player's current vocation can use it.
class TPassiveAbilityListDataModelSortFilterProxy : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit TPassiveAbilityListDataModelSortFilterProxy(std::shared_ptr<TPassiveAbilityListDataModel> pSourceModel);
    ~TPassiveAbilityListDataModelSortFilterProxy() override;

    void connectToGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession);

    QVariant data(const QModelIndex& Index, int Role) const override;
    quint8 currentVocation() const { return m_CurrentVocation; }

public Q_SLOTS:
    // The named role's value at the proxy row as text; empty for a row or role the source does not answer.
    QVariant getDataWithRoleName(int RowIndex, QByteArray RoleName);
    void onPlayerDataChanged();

Q_SIGNALS:
    void configChanged();

protected:
    bool lessThan(const QModelIndex& Left, const QModelIndex& Right) const override;
    bool filterAcceptsRow(int SourceRow, const QModelIndex& SourceParent) const override;

private:
    bool isUsableByCurrentVocation(const QModelIndex& ProxyIndex) const;

    std::shared_ptr<TPassiveAbilityListDataModel> m_pSourceModel;
    ::shared::TQtConnectionManager m_Connections;
    quint8 m_CurrentVocation = 0;
    quint16 m_CurrentLevel = 0;
    std::shared_ptr<zarno::game::IGameSession> m_pGameSession;
    std::shared_ptr<zarno::game::TPlayerData> m_pPlayerData;
};

} // namespace zarno::gamewindow
