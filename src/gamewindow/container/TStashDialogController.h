/*
 * Declares a dialog controller that offers the stash to QML through properties and takes clicks
 * and session signals through slots. The filter setters, the storage signals and price changes
 * lead to the same private rebuild, which replaces m_Content as a whole and announces it. Storage,
 * handler and action provider are taken from the session and change with it, while the
 * constructor's services stay for the controller's lifetime. Pointers read from the content
 * property stay valid until the next replacement.
 */
#pragma once

#include "gamewindow/shell/TDialogControllerBase.h"
#include "gamewindow/shell/TMessageDialogController.h"
#include "shared/TQtConnectionManager.h"

#include <QStringList>

#include <memory>

namespace zarno::appearances {
class TAppearancesManager;
}

namespace zarno::config {
class TClientOptions;
}

namespace zarno::container {
class TContainerGameActionProvider;
class TContainerProtocolMessageHandler;
class TStashStorage;
} // namespace zarno::container

namespace zarno::game {
class IGameSession;
class TTraderStorage;
} // namespace zarno::game

namespace zarno::input {
class IGameAction;
class TMouseInputToGameActionMapper;
} // namespace zarno::input

namespace zarno::gamewindow {

class TQmlObjectCategory;

// The supply stash of the primary session: one entry per stored object type and tier, filtered by market category,
// by the trader who buys it and by name. The client keeps stash counts only while the dialog is open: closing it
// empties them.
class TStashDialogController : public TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(uint freeSlots READ freeSlots NOTIFY freeSlotsChanged)
    Q_PROPERTY(bool hasUnlimitedSize READ hasUnlimitedSize NOTIFY freeSlotsChanged)
    Q_PROPERTY(QList<QObject*> stashContent READ stashContent NOTIFY displaydStashContentChanged)
    Q_PROPERTY(QStringList categoryFilterModel READ categoryFilterModel NOTIFY categoryFilterModelChanged)
    Q_PROPERTY(QStringList traderFilterModel READ traderFilterModel NOTIFY traderFilterModelChanged)
    Q_PROPERTY(QString nameFilter READ nameFilter WRITE setNameFilter NOTIFY nameFilterChanged)
    Q_PROPERTY(
        int categoryFilterIndex READ categoryFilterIndex WRITE setCategoryFilterIndex NOTIFY categoryFilterIndexChanged)
    Q_PROPERTY(int traderFilterIndex READ traderFilterIndex WRITE setTraderFilterIndex NOTIFY traderFilterIndexChanged)

public:
    // The category of every type, in front of the category list.
    static constexpr int AllCategories = 255;

    // The shared services are kept as given and checked for null where they are used, so a missing
    // one disables its feature.
    TStashDialogController(std::shared_ptr<zarno::input::TMouseInputToGameActionMapper> pMouseInputToGameActionMapper,
        std::shared_ptr<zarno::appearances::TAppearancesManager> pAppearancesManager,
        std::shared_ptr<zarno::game::TTraderStorage> pTraderStorage,
        std::shared_ptr<zarno::config::TClientOptions> pClientOptions, QQmlEngine* pQmlEngine, QQuickItem* pParentItem);
    ~TStashDialogController() override;

    // The primary session, or null when there is none.
    void setGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession);
    std::shared_ptr<zarno::game::IGameSession> gameSession() const { return m_pGameSession; }
    // Decides what a click on a stash slot does.
    const std::shared_ptr<zarno::input::TMouseInputToGameActionMapper>& mouseInputToGameActionMapper() const
    {
        return m_pMouseInputToGameActionMapper;
    }

    // 0 without a session, the same as for a full stash.
    uint freeSlots() const;
    bool hasUnlimitedSize() const;
    // Copies the list but not the entries: the controller still owns them, and callers must not
    // delete or keep them.
    QList<QObject*> stashContent() const { return m_Content; }
    QStringList categoryFilterModel() const { return m_CategoryModel; }
    QStringList traderFilterModel() const { return m_TraderModel; }
    const QString& nameFilter() const { return m_NameFilter; }
    void setNameFilter(const QString& NameFilter);
    // A position in categoryFilterModel, not a category identifier.
    int categoryFilterIndex() const { return m_CategoryIndex; }
    void setCategoryFilterIndex(int Index);
    int traderFilterIndex() const { return m_TraderIndex; }
    void setTraderFilterIndex(int Index);

public Q_SLOTS:
    // Opens the dialog, or refreshes it when it is already open.
    void showDialog() override;
    // Discards the counts along with the view.
    void closeDialog() override;
    void closeButtonClicked();
    // Takes the slot's type and the raw Qt button and modifier values, as QML delivers them.
    void slotClicked(int TypeID, int MouseButtonRaw, int KeyboardModifiersRaw);
    void requestOpenManageQuickLootDialog();
    void onRequestShowStashMessageDialog(QString Message);
    // Rebuilds categories and entries from the storage's present counts.
    void onStashContentChanged();
    // Reacts to opening the market; null and other actions are ignored.
    void handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);
    // The notifier of both freeSlots and hasUnlimitedSize.
    void freeSlotsChanged();
    // The property declaration above refers to this exact spelling, so the two must be changed
    // together.
    void displaydStashContentChanged();
    void categoryFilterModelChanged();
    void traderFilterModelChanged();
    void nameFilterChanged();
    void categoryFilterIndexChanged();
    void traderFilterIndexChanged();

protected:
    void createDialogItem() override;

private:
    void rebuildCategoryModel();
    void rebuildTraderModel();
    // Builds the entries from the counts and the three filters.
    void rebuildContent();
    // Takes ownership of the passed entries and deletes the previous ones.
    void replaceContent(QList<QObject*> Content);
    int selectedCategory() const;
    QString selectedTrader() const;
    // Expects a TQMLItemSlotData, although the parameter is a plain QObject.
    void addLootValueMark(QObject* pEntry, quint16 TypeId) const;

    // A single dialog for the stash's messages; it closes together with the stash.
    TMessageDialogController m_MessageDialog;
    ::shared::TQtConnectionManager m_SessionConnections;
    std::shared_ptr<zarno::input::TMouseInputToGameActionMapper> m_pMouseInputToGameActionMapper;
    std::shared_ptr<zarno::appearances::TAppearancesManager> m_pAppearancesManager;
    std::shared_ptr<zarno::game::TTraderStorage> m_pTraderStorage;
    std::shared_ptr<zarno::config::TClientOptions> m_pClientOptions;
    std::shared_ptr<zarno::game::IGameSession> m_pGameSession;
    // This and the next two pointers come from m_pGameSession and are reset with it, so they are
    // null without a session.
    std::shared_ptr<zarno::container::TStashStorage> m_pStashStorage;
    std::shared_ptr<zarno::container::TContainerProtocolMessageHandler> m_pContainerHandler;
    std::shared_ptr<zarno::container::TContainerGameActionProvider> m_pActionProvider;
    // Owns its raw pointers; replaceContent and the destructor free them.
    QList<QObject*> m_Content;
    // Runs parallel to m_CategoryModel: the same index gives the identifier here and the shown
    // text there.
    QList<std::shared_ptr<TQmlObjectCategory>> m_Categories;
    QStringList m_CategoryModel;
    // The bare names used for lookups, parallel to the translated texts in m_TraderModel.
    QStringList m_TraderNames;
    QStringList m_TraderModel;
    QString m_NameFilter;
    int m_CategoryIndex = 0;
    // 0 turns the trader filter off.
    int m_TraderIndex = 0;
};

} // namespace zarno::gamewindow
