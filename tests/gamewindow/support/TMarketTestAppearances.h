#pragma once

#include "appearances/TAppearanceMarketProperties.h"
#include "appearances/TAppearancesManager.h"

#include <QString>

#include <map>
#include <memory>
#include <vector>

// The object types a test trades on the market or finds in the depot: each test adds its own, and every one of them
// is a market type.
class TMarketTestAppearances : public zarno::appearances::TAppearancesManager
{
public:
    // A classification above 0 makes the type upgradeable with that classification.
    void add(quint16 Id, const char* Name, bool Cumulative, zarno::appearances::EObjectCategory Category,
        quint8 Classification = 0)
    {
        zarno::appearances::TAppearanceType Type;
        Type.id = Id;
        Type.name = QString::fromLatin1(Name);
        Type.cumulative = Cumulative;
        Type.hasUpgradeClassification = Classification != 0;
        Type.upgradeClassification = Classification;
        Type.marketProperties = std::make_shared<zarno::appearances::TAppearanceMarketProperties>();
        Type.marketProperties->category = Category;
        // As in the real market data, a type shows as itself unless told otherwise.
        Type.marketProperties->showAsObjectId = Id;
        Type.objectCategory = Category;
        m_Types[Id] = Type;
    }

    // Makes the type a container.
    void setContainer(quint16 Id) { m_Types.at(Id).container = true; }

    // Gives the type a cyclopedia entry of another type.
    void setCyclopediaType(quint16 Id, quint16 CyclopediaType)
    {
        m_Types.at(Id).hasCyclopediaType = true;
        m_Types.at(Id).cyclopediaType = CyclopediaType;
    }

    const zarno::appearances::TAppearanceType& appearanceType(
        zarno::appearances::EAppearanceKind, const quint16& Id) const override
    {
        return m_Types.at(Id);
    }
    bool hasAppearanceType(zarno::appearances::EAppearanceKind, const quint16& Id) const override
    {
        return m_Types.count(Id) != 0;
    }
    std::vector<zarno::appearances::TAppearanceType> marketAppearanceTypes() const override
    {
        std::vector<zarno::appearances::TAppearanceType> Types;
        for (const auto& Entry : m_Types) {
            Types.push_back(Entry.second);
        }
        return Types;
    }

private:
    std::map<quint16, zarno::appearances::TAppearanceType> m_Types;
};
