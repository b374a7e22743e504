/*
 * Looks up object types in the appearances manager for QML, by identifier or by name. The two
 * lookups by identifier share one helper that turns a missing manager or an unknown type into
 * null, which they pass on as an empty string. The lookup by name walks the manager's types
 * instead. No result is kept here, so a later call asks the manager again.
 */
#include "qmlcomponents/appearance/TAppearanceTypeHelperQmlService.h"

#include "appearances/TAppearancesManager.h"
#include "shared/text/WordCapitalization.h"

namespace zarno::qmlcomponents {

namespace {

const zarno::appearances::TAppearanceType* objectTypeOfTypeHelper(
    const zarno::appearances::TAppearancesManager* pManager, int ID)
{
    // Keeps the low 16 bits, so 65636 looks up type 100 and -1 looks up type 65535.
    const auto TypeID = static_cast<quint16>(ID);
    if (pManager == nullptr || !pManager->hasAppearanceType(zarno::appearances::EAppearanceKind::OBJECT, TypeID)) {
        return nullptr;
    }
    // The pointer leads into the manager's own data; the callers read from it at once and don't
    // store it.
    return &pManager->appearanceType(zarno::appearances::EAppearanceKind::OBJECT, TypeID);
}

} // namespace

TAppearanceTypeHelperQmlService::TAppearanceTypeHelperQmlService(
    std::shared_ptr<zarno::appearances::TAppearancesManager> pAppearancesManager, QObject* pParent)
    : QObject(pParent)
    , m_pAppearancesManager(std::move(pAppearancesManager))
{
}

TAppearanceTypeHelperQmlService::~TAppearanceTypeHelperQmlService() = default;

QString TAppearanceTypeHelperQmlService::getObjectAppearanceTypeNameForID(int ID) const
{
    const auto* pType = objectTypeOfTypeHelper(m_pAppearancesManager.get(), ID);
    return pType != nullptr ? zarno::shared::capitalizeWords(pType->name) : QString();
}

QString TAppearanceTypeHelperQmlService::getObjectAppearanceTypeDescriptionForID(int ID) const
{
    const auto* pType = objectTypeOfTypeHelper(m_pAppearancesManager.get(), ID);
    return pType != nullptr ? pType->description : QString();
}

int TAppearanceTypeHelperQmlService::getObjectAppearanceTypeIDByName(QString Name) const
{
    int Found = 0;
    if (m_pAppearancesManager == nullptr) {
        return Found;
    }
    m_pAppearancesManager->forEachAppearanceType([&Found, &Name](const zarno::appearances::TAppearanceType& Type) {
        // The stored name is compared whole, as it is before capitalising.
        if (Type.kind == zarno::appearances::EAppearanceKind::OBJECT
            && Type.name.compare(Name, Qt::CaseInsensitive) == 0) {
            Found = Type.id;
            // False ends the walk, so a later type of the same name can't replace this one.
            return false;
        }
        return true;
    });
    return Found;
}

} // namespace zarno::qmlcomponents
