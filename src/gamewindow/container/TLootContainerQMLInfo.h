/*
 * Holds the state of one row for QML and passes its clicks on as signals. The owner fills in the
 * types through the plain setters, QML reads them as properties, and the request signals lead back
 * to the owner, which has to act on them.
 */
#pragma once

#include "protocol/types/EObjectCategory.h"

#include <QObject>

namespace zarno::gamewindow {

// One object category of the manage-loot-containers dialog: which container receives its quick-looted objects and
// which its obtained ones. 23,721 is the server's "no container" type: it is shown, but counts as not set.
class TLootContainerQMLInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString categoryName READ categoryName CONSTANT)
    Q_PROPERTY(bool isLockedByPremium READ isLockedByPremium CONSTANT)
    Q_PROPERTY(bool isLootContainerSet READ isLootContainerSet NOTIFY isLootContainerSetChanged)
    Q_PROPERTY(int lootContainerAppearanceTypeID READ lootContainerAppearanceTypeID NOTIFY
            lootContainerAppearanceTypeIDChanged)
    Q_PROPERTY(bool isObtainContainerSet READ isObtainContainerSet NOTIFY isObtainContainerSetChanged)
    Q_PROPERTY(int obtainContainerAppearanceTypeID READ obtainContainerAppearanceTypeID NOTIFY
            obtainContainerAppearanceTypeIDChanged)

public:
    using EObjectCategory = zarno::appearances::EObjectCategory;
    // Public and typed like the stored ids, so it compares with them without a conversion.
    static constexpr quint16 UnsetContainerType = 23721;

    // The category is fixed here for the row's lifetime, which is why categoryName and
    // isLockedByPremium can be CONSTANT.
    explicit TLootContainerQMLInfo(EObjectCategory Category, QObject* pParent = nullptr);
    ~TLootContainerQMLInfo() override;

    EObjectCategory category() const { return m_Category; }
    QString categoryName() const;
    bool isLockedByPremium() const;
    bool isLootContainerSet() const;
    // Hands out the raw id, including 0 and 23,721; isLootContainerSet() is the test for a real
    // container.
    int lootContainerAppearanceTypeID() const { return m_LootContainerType; }
    bool isObtainContainerSet() const;
    int obtainContainerAppearanceTypeID() const { return m_ObtainContainerType; }

    // Not a property setter: QML can read the type but has no WRITE access to it.
    void setLootContainerType(quint16 Type);
    void setObtainContainerType(quint16 Type);

public Q_SLOTS:
    void onSelectLootContainerClicked();
    void onClearLootContainerClicked();
    void onOpenLootContainerClicked();
    void onSelectObtainContainerClicked();
    void onClearObtainContainerClicked();
    void onOpenObtainContainerClicked();

Q_SIGNALS:
    void isLootContainerSetChanged();
    void lootContainerAppearanceTypeIDChanged();
    void isObtainContainerSetChanged();
    void obtainContainerAppearanceTypeIDChanged();
    // The category travels with each request, so one receiver can serve many rows without asking
    // who sent it.
    void requestSelectLootContainer(zarno::appearances::EObjectCategory Category);
    void requestClearLootContainer(zarno::appearances::EObjectCategory Category);
    void requestOpenLootContainer(zarno::appearances::EObjectCategory Category);
    void requestSelectObtainContainer(zarno::appearances::EObjectCategory Category);
    void requestClearObtainContainer(zarno::appearances::EObjectCategory Category);
    void requestOpenObtainContainer(zarno::appearances::EObjectCategory Category);

private:
    EObjectCategory m_Category;
    // 0 until the owner reports a type, so a fresh row counts as not set for both kinds.
    quint16 m_LootContainerType = 0;
    quint16 m_ObtainContainerType = 0;
};

} // namespace zarno::gamewindow
