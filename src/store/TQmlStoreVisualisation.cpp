/*
 * Presents picture data to QML: the kind, an image name, appearance ids, outfit colours and the
 * gender to show. The data numbers the genders 1 and 2 while QML sees EQmlGender with 0 and 1, so
 * the getters and the setter translate between the two. Setting a gender also switches the id from
 * appearanceTypeForGenderToShow(), and one signal announces both.
 */
#include "store/TQmlStoreVisualisation.h"

#include "shared/text/ColorCodes.h"

namespace zarno::store {

namespace {

// The numbering inside m_Visualisation. A plain cast from EQmlGender would be wrong: FEMALE is 1
// there, which means male here.
constexpr int StoreGenderMale = 1;
constexpr int StoreGenderFemale = 2;

} // namespace

TQmlStoreVisualisation::TQmlStoreVisualisation(QObject* pParent)
    : QObject(pParent)
{
}

TQmlStoreVisualisation::TQmlStoreVisualisation(const TStoreVisualisation& Visualisation, QObject* pParent)
    : QObject(pParent)
    , m_Visualisation(Visualisation)
{
}

TQmlStoreVisualisation::~TQmlStoreVisualisation() = default;

TQmlStoreVisualisation::EQmlVisualisationType TQmlStoreVisualisation::visualisationType() const
{
    const int Kind = m_Visualisation.kind;
    // Kinds 0 to 4 pass; a 7, for example, is treated as an image identifier.
    return Kind >= VISUALISATION_IMAGE_IDENTIFIER && Kind <= VISUALISATION_BOTH_GENDER_OUTFITS
        ? static_cast<EQmlVisualisationType>(Kind)
        : VISUALISATION_IMAGE_IDENTIFIER;
}

QString TQmlStoreVisualisation::imageIdentifier() const
{
    return m_Visualisation.imageIdentifier;
}

int TQmlStoreVisualisation::appearanceTypeID() const
{
    return m_Visualisation.appearanceTypeId;
}

QColor TQmlStoreVisualisation::headColor() const
{
    // The stored number is a colour code, not RGB, so this and the other colour getters convert it
    // on each read.
    return zarno::shared::createColorFromEightBitHSV(m_Visualisation.headColor);
}

QColor TQmlStoreVisualisation::torsoColor() const
{
    return zarno::shared::createColorFromEightBitHSV(m_Visualisation.torsoColor);
}

QColor TQmlStoreVisualisation::legsColor() const
{
    return zarno::shared::createColorFromEightBitHSV(m_Visualisation.legsColor);
}

QColor TQmlStoreVisualisation::detailColor() const
{
    return zarno::shared::createColorFromEightBitHSV(m_Visualisation.detailColor);
}

bool TQmlStoreVisualisation::hasAddon1() const
{
    return m_Visualisation.firstAddOn;
}

bool TQmlStoreVisualisation::hasAddon2() const
{
    return m_Visualisation.secondAddOn;
}

int TQmlStoreVisualisation::femaleAppearanceTypeID() const
{
    return m_Visualisation.femaleAppearanceTypeId;
}

int TQmlStoreVisualisation::maleAppearanceTypeID() const
{
    return m_Visualisation.maleAppearanceTypeId;
}

TQmlStoreVisualisation::EQmlGender TQmlStoreVisualisation::genderToShow() const
{
    // Whatever is not 1 counts as female, including 0.
    return m_Visualisation.genderToShow == StoreGenderMale ? MALE : FEMALE;
}

int TQmlStoreVisualisation::appearanceTypeForGenderToShow() const
{
    // Has to use the same test as genderToShow(), or the id and the reported gender could
    // disagree.
    return m_Visualisation.genderToShow == StoreGenderMale ? m_Visualisation.maleAppearanceTypeId
                                                           : m_Visualisation.femaleAppearanceTypeId;
}

void TQmlStoreVisualisation::setGenderToShow(EQmlGender Gender)
{
    // Compares translated values, so choosing FEMALE while 0 is stored is no change: the 0 stays
    // and no signal goes out.
    if (Gender == genderToShow()) {
        return;
    }
    m_Visualisation.genderToShow = Gender == FEMALE ? StoreGenderFemale : StoreGenderMale;
    // Emitted after the new value is stored, because directly connected listeners read the getters
    // at once.
    Q_EMIT genderToShowChanged();
}

} // namespace zarno::store
