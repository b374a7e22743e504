#pragma once

#include <QObject>

namespace zarno::store {

// How a store offer is pictured. Native code makes it and hands it to QML, which reads its enumerations.
class TQmlStoreVisualisation : public QObject
{
    Q_OBJECT

public:
    enum EQmlVisualisationType {
        VISUALISATION_IMAGE_IDENTIFIER = 0,
        VISUALISATION_MOUNT = 1,
        VISUALISATION_OUTFIT = 2,
        VISUALISATION_OBJECT = 3,
        VISUALISATION_BOTH_GENDER_OUTFITS = 4,
    };
    Q_ENUM(EQmlVisualisationType)

    enum EQmlGender {
        MALE = 0,
        FEMALE = 1,
    };
    Q_ENUM(EQmlGender)

    explicit TQmlStoreVisualisation(QObject* pParent = nullptr);
    ~TQmlStoreVisualisation() override;
};

} // namespace zarno::store
