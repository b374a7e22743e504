#include "shared/net/TZarnoUrlTools.h"

#include <QRegExp>
#include <QStringList>

namespace zarno::shared {

namespace {

// "+-_" is a range, so ",<>@[\]^" count as URL characters too.
const QRegExp NonUrlCharacter(QStringLiteral("[^a-zA-Z0-9$+-_.;:/?&=]"), Qt::CaseSensitive, QRegExp::RegExp);
const QRegExp ItemWeight(QStringLiteral("[0-9]+\\.[0-9]{2} oz"), Qt::CaseSensitive, QRegExp::RegExp);
const QRegExp DottedToken(QStringLiteral("\\S+\\.\\S+"), Qt::CaseSensitive, QRegExp::RegExp);
const QRegExp WordBoundary(QStringLiteral("\\b"), Qt::CaseSensitive, QRegExp::RegExp);

} // namespace

TZarnoUrlTools::~TZarnoUrlTools() = default;

bool TZarnoUrlTools::containsNonUrlCharacters(const QString& Text) const
{
    return NonUrlCharacter.indexIn(Text) != -1;
}

bool TZarnoUrlTools::mayContainUrl(const QString& Text) const
{
    QString Copy = Text;
    Copy.replace(ItemWeight, QStringLiteral(" weight "));
    return DottedToken.indexIn(Copy) != -1;
}

void TZarnoUrlTools::maskNonUrlCharacters(QString& Text) const
{
    Text.replace(NonUrlCharacter, QStringLiteral("?"));
}

QString TZarnoUrlTools::sanitize(const QString& Text) const
{
    if (!mayContainUrl(Text)) {
        return Text;
    }
    const QStringList Parts = Text.split(WordBoundary, Qt::KeepEmptyParts);
    QStringList Result { Parts.first() };
    for (int Index = 1; Index < Parts.size(); ++Index) {
        if (Parts[Index] != QLatin1String(".")) {
            Result.append(Parts[Index]);
            continue;
        }
        Result.last().append(Parts[Index]);
        if (Index + 1 < Parts.size()) {
            ++Index;
            Result.last().append(Parts[Index]);
            maskNonUrlCharacters(Result.last());
        }
    }
    return Result.join(QString());
}

} // namespace zarno::shared
