#pragma once

#include <QObject>

namespace zarno::qmlcomponents {

class TOutfitColorQmlType;
class TOutfitPresetQmlType;
class TWorldMapCoordinateQmlType;
class TWorldMapSubfieldCoordinateQmlType;

// Constructors of the module's value types for QML (singleton "ZarnoObjects"). Every object made here has no
// parent and belongs to the script engine; native code uses the static ones directly.
class TZarnoObjectCreatorQmlService : public QObject
{
    Q_OBJECT

public:
    explicit TZarnoObjectCreatorQmlService(QObject* pParent = nullptr);
    ~TZarnoObjectCreatorQmlService() override;

    Q_INVOKABLE zarno::qmlcomponents::TWorldMapSubfieldCoordinateQmlType* worldMapSubfieldCoordinate(
        int x = 0, int y = 0, int z = 0) const;
    Q_INVOKABLE zarno::qmlcomponents::TWorldMapCoordinateQmlType* worldMapCoordinate(
        int x = 0, int y = 0, int z = 0) const;
    // Each index is the argument's low byte, at most 133.
    Q_INVOKABLE static zarno::qmlcomponents::TOutfitColorQmlType* createOutfitColor(
        int HeadIndex = 0, int TorsoIndex = 0, int LegsIndex = 0, int DetailIndex = 0);
    Q_INVOKABLE static zarno::qmlcomponents::TOutfitPresetQmlType* outfitPreset();
};

} // namespace zarno::qmlcomponents
