/*
 * Declares the picture data that offers and products hand to QML. Both embed it by value and give
 * out its address, so it lives as long as they do. QML may write the gender; genderToShowChanged
 * then tells it to read both the gender and the appearance id that depends on it.
 */
#pragma once

#include "protocol/types/TStoreVisualisation.h"

#include <QColor>
#include <QObject>
#include <QString>

namespace zarno::store {

// How a store offer or product is pictured, for QML. Only the gender to show changes during its life.
class TQmlStoreVisualisation : public QObject
{
    Q_OBJECT
    Q_PROPERTY(EQmlVisualisationType visualisationType READ visualisationType CONSTANT)
    Q_PROPERTY(QString imageIdentifier READ imageIdentifier CONSTANT)
    Q_PROPERTY(int appearanceTypeID READ appearanceTypeID CONSTANT)
    Q_PROPERTY(QColor headColor READ headColor CONSTANT)
    Q_PROPERTY(QColor torsoColor READ torsoColor CONSTANT)
    Q_PROPERTY(QColor legsColor READ legsColor CONSTANT)
    Q_PROPERTY(QColor detailColor READ detailColor CONSTANT)
    Q_PROPERTY(bool hasAddon1 READ hasAddon1 CONSTANT)
    Q_PROPERTY(bool hasAddon2 READ hasAddon2 CONSTANT)
    Q_PROPERTY(int femaleAppearanceTypeID READ femaleAppearanceTypeID CONSTANT)
    Q_PROPERTY(int maleAppearanceTypeID READ maleAppearanceTypeID CONSTANT)
    Q_PROPERTY(EQmlGender genderToShow READ genderToShow WRITE setGenderToShow NOTIFY genderToShowChanged)
    Q_PROPERTY(int appearanceTypeForGenderToShow READ appearanceTypeForGenderToShow NOTIFY genderToShowChanged)

public:
    // The values must match the stored kind numbers, which visualisationType() casts directly.
    // They have to stay contiguous, and a kind added at the end also needs the upper bound there
    // moved.
    enum EQmlVisualisationType {
        VISUALISATION_IMAGE_IDENTIFIER = 0,
        VISUALISATION_MOUNT = 1,
        VISUALISATION_OUTFIT = 2,
        VISUALISATION_OBJECT = 3,
        VISUALISATION_BOTH_GENDER_OUTFITS = 4,
    };
    Q_ENUM(EQmlVisualisationType)

    enum EQmlGender {
        // Differs from the numbering in the stored data, so convert through genderToShow() and
        // setGenderToShow() instead of casting.
        MALE = 0,
        FEMALE = 1,
    };
    Q_ENUM(EQmlGender)

    explicit TQmlStoreVisualisation(QObject* pParent = nullptr);
    explicit TQmlStoreVisualisation(const TStoreVisualisation& Visualisation, QObject* pParent = nullptr);
    ~TQmlStoreVisualisation() override;

    EQmlVisualisationType visualisationType() const;
    QString imageIdentifier() const;
    int appearanceTypeID() const;
    QColor headColor() const;
    QColor torsoColor() const;
    QColor legsColor() const;
    QColor detailColor() const;
    bool hasAddon1() const;
    bool hasAddon2() const;
    int femaleAppearanceTypeID() const;
    int maleAppearanceTypeID() const;
    EQmlGender genderToShow() const;
    // Picks the male or the female id by the current gender. appearanceTypeID() is a separate
    // stored id that does not follow the gender.
    int appearanceTypeForGenderToShow() const;

public Q_SLOTS:
    // moc records parameter types as written, so the enum is spelled with its full name.
    void setGenderToShow(zarno::store::TQmlStoreVisualisation::EQmlGender Gender);

Q_SIGNALS:
    void genderToShowChanged();

private:
    // A private copy: a gender chosen on this object changes neither the offer's data nor another
    // visualisation.
    TStoreVisualisation m_Visualisation;
};

} // namespace zarno::store
