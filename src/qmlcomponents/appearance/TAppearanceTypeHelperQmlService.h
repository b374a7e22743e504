#pragma once

#include <QObject>
#include <QString>

#include <memory>

namespace zarno::appearances {
class TAppearancesManager;
}

namespace zarno::qmlcomponents {

// Names, descriptions and identifiers of object types for QML (root context property "AppearanceTypeHelper").
// Identifiers are taken as 16 bits.
class TAppearanceTypeHelperQmlService : public QObject
{
    Q_OBJECT

public:
    TAppearanceTypeHelperQmlService(
        std::shared_ptr<zarno::appearances::TAppearancesManager> pAppearancesManager, QObject* pParent = nullptr);
    ~TAppearanceTypeHelperQmlService() override;

    // The name with every word capitalised; empty for an unknown object type.
    Q_INVOKABLE QString getObjectAppearanceTypeNameForID(int ID) const;
    Q_INVOKABLE QString getObjectAppearanceTypeDescriptionForID(int ID) const;
    // The first object type whose name matches ignoring case; 0 when none does.
    Q_INVOKABLE int getObjectAppearanceTypeIDByName(QString Name) const;

    const std::shared_ptr<zarno::appearances::TAppearancesManager>& appearancesManager() const
    {
        return m_pAppearancesManager;
    }

private:
    std::shared_ptr<zarno::appearances::TAppearancesManager> m_pAppearancesManager;
};

} // namespace zarno::qmlcomponents
