#pragma once

#include <QTranslator>

namespace gametest {

// Translates every text identifier to "<identifier>" (or to a text with the placeholders it needs), so tests see
// that a text went through the translator. Installed for the whole test program before the first table is
// built, since the static tables keep the names of their first use.
class TTestTranslator : public QTranslator
{
public:
    QString translate(
        const char* Context, const char* SourceText, const char* Disambiguation, int Number) const override;
    bool isEmpty() const override { return false; }
};

} // namespace gametest
