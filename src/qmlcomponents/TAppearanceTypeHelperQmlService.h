#pragma once

#include <QObject>

#include <memory>

namespace zarno::appearances {
class TAppearancesManager;
}

namespace zarno::qmlcomponents {

// Answers the QML documents' questions about appearance types ("AppearanceTypeHelper" in the root context).
// A child of the QML engine.
class TAppearanceTypeHelperQmlService : public QObject
{
    Q_OBJECT

public:
    TAppearanceTypeHelperQmlService(
        std::shared_ptr<zarno::appearances::TAppearancesManager> pAppearancesManager, QObject* pParent);
    ~TAppearanceTypeHelperQmlService() override;

    const std::shared_ptr<zarno::appearances::TAppearancesManager>& appearancesManager() const
    {
        return m_pAppearancesManager;
    }

private:
    std::shared_ptr<zarno::appearances::TAppearancesManager> m_pAppearancesManager;
};

} // namespace zarno::qmlcomponents
