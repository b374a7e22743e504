#pragma once

#include "tutorial/TSessiondumpOutfit.h"

#include <QtGlobal>

#include <memory>
#include <vector>

class QJsonDocument;
class QJsonObject;

namespace zarno::appearances {
class TAppearanceInstance;
class TAppearanceInstanceFactory;
} // namespace zarno::appearances

namespace zarno::tutorial {

class TSessiondumpHintBase;

// The tutorial's hints of one recording, ordered by time stamp, and the outfits of its male and female character.
class TSessiondumpHints
{
public:
    TSessiondumpHints(const TSessiondumpOutfit& MaleOutfit, const TSessiondumpOutfit& FemaleOutfit);
    // Reads a hints document: its two outfits and its hints by time stamp. Throws std::invalid_argument "Invalid
    // sessiondump hints json document", "Invalid timeststamp in sessiondump hints json document" or "Invalid
    // sessiondump hint json object" at the first fault; a document that is no JSON at all comes in empty and fails.
    explicit TSessiondumpHints(const QJsonDocument& Document);
    virtual ~TSessiondumpHints();

    // The chosen outfit facing north, passed on unchanged: the factory decides which kind of instance it makes.
    virtual std::shared_ptr<zarno::appearances::TAppearanceInstance> createOutfit(
        bool Male, const std::shared_ptr<zarno::appearances::TAppearanceInstanceFactory>& pFactory) const;
    // A copy of the list; the hints themselves are shared.
    virtual std::vector<std::shared_ptr<TSessiondumpHintBase>> hints() const;
    // Keeps the list ordered by time stamp; hints of equal time stay in the order they were added.
    virtual void addHint(const std::shared_ptr<TSessiondumpHintBase>& pHint);
    // The first hint not yet finished, or none.
    virtual std::shared_ptr<TSessiondumpHintBase> getNextUnfinishedHint() const;
    // Passes over the unfinished hints due before Time (milliseconds of replay progress); one due at Time stays.
    virtual void finishHintsBefore(qint64 Time);

    // An outfit object of a hints document; throws "Invalid sessiondump hints json document" for a missing or
    // non-integer value.
    static TSessiondumpOutfit readOutfit(const QJsonObject& OutfitObject);

private:
    TSessiondumpOutfit m_MaleOutfit;
    TSessiondumpOutfit m_FemaleOutfit;
    std::vector<std::shared_ptr<TSessiondumpHintBase>> m_Hints;
};

} // namespace zarno::tutorial
