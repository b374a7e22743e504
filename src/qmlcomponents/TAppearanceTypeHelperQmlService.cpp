/*
 * Holds a share in the appearances manager, so that a manager passed in lives at least as long as
 * this helper.
 */
#include "qmlcomponents/TAppearanceTypeHelperQmlService.h"

namespace zarno::qmlcomponents {

TAppearanceTypeHelperQmlService::TAppearanceTypeHelperQmlService(
    std::shared_ptr<zarno::appearances::TAppearancesManager> pAppearancesManager, QObject* pParent)
    : QObject(pParent)
    , m_pAppearancesManager(std::move(pAppearancesManager))
{
}

TAppearanceTypeHelperQmlService::~TAppearanceTypeHelperQmlService() = default;

} // namespace zarno::qmlcomponents
