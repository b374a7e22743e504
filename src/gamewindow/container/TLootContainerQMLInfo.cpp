/*
 * Keeps the two container types of one category row and turns the row's button clicks into request
 * signals that carry the category. It changes nothing on a click; new types come in through the
 * two setters, which notify the view.
 */
#include "gamewindow/container/TLootContainerQMLInfo.h"

#include "container/ObjectCategories.h"

namespace zarno::gamewindow {

namespace {

// Both 0, the starting value, and 23,721 count as not set: 0 and 23,721 give false, 100 gives
// true.
bool isSetContainerType(quint16 Type)
{
    return Type != 0 && Type != TLootContainerQMLInfo::UnsetContainerType;
}

} // namespace

TLootContainerQMLInfo::TLootContainerQMLInfo(EObjectCategory Category, QObject* pParent)
    : QObject(pParent)
    , m_Category(Category)
{
}

TLootContainerQMLInfo::~TLootContainerQMLInfo() = default;

QString TLootContainerQMLInfo::categoryName() const
{
    return marketCategoryName(static_cast<int>(m_Category));
}

bool TLootContainerQMLInfo::isLockedByPremium() const
{
    // Free accounts keep the default category only.
    return m_Category != EObjectCategory::DEFAULT;
}

bool TLootContainerQMLInfo::isLootContainerSet() const
{
    return isSetContainerType(m_LootContainerType);
}

bool TLootContainerQMLInfo::isObtainContainerSet() const
{
    return isSetContainerType(m_ObtainContainerType);
}

void TLootContainerQMLInfo::setLootContainerType(quint16 Type)
{
    // An unchanged type stays silent, so the owner can push the full state at each update without
    // redrawing rows.
    if (Type == m_LootContainerType)
        return;
    // Stored before the signals, because their receivers read the getters. The second signal also
    // fires when one set type replaces another and the flag stays true.
    m_LootContainerType = Type;
    Q_EMIT lootContainerAppearanceTypeIDChanged();
    Q_EMIT isLootContainerSetChanged();
}

void TLootContainerQMLInfo::setObtainContainerType(quint16 Type)
{
    if (Type == m_ObtainContainerType)
        return;
    m_ObtainContainerType = Type;
    Q_EMIT obtainContainerAppearanceTypeIDChanged();
    Q_EMIT isObtainContainerSetChanged();
}

void TLootContainerQMLInfo::onSelectLootContainerClicked()
{
    Q_EMIT requestSelectLootContainer(m_Category);
}

void TLootContainerQMLInfo::onClearLootContainerClicked()
{
    Q_EMIT requestClearLootContainer(m_Category);
}

void TLootContainerQMLInfo::onOpenLootContainerClicked()
{
    Q_EMIT requestOpenLootContainer(m_Category);
}

void TLootContainerQMLInfo::onSelectObtainContainerClicked()
{
    Q_EMIT requestSelectObtainContainer(m_Category);
}

void TLootContainerQMLInfo::onClearObtainContainerClicked()
{
    Q_EMIT requestClearObtainContainer(m_Category);
}

void TLootContainerQMLInfo::onOpenObtainContainerClicked()
{
    // Carries the row's category, which tells the receiver which row was clicked.
    Q_EMIT requestOpenObtainContainer(m_Category);
}

} // namespace zarno::gamewindow
