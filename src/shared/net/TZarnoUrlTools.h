#pragma once

#include <QString>

namespace zarno::shared {

// Recognises text that may hold a web address and masks characters that do not belong in one, so that a
// copied address cannot pass off look-alike letters.
class TZarnoUrlTools
{
public:
    virtual ~TZarnoUrlTools();

    virtual bool containsNonUrlCharacters(const QString& Text) const;
    // Dotted tokens other than item weights ("12.50 oz").
    virtual bool mayContainUrl(const QString& Text) const;
    virtual void maskNonUrlCharacters(QString& Text) const;
    // Masks the non-URL characters of the dotted tokens only; the rest of the text stays as it is.
    virtual QString sanitize(const QString& Text) const;
};

} // namespace zarno::shared
