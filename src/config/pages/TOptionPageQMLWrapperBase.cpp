/*
 * Gives the options pages their shared tools: translation between list positions and values by way
 * of display texts, and thin accessors for single options. The accessors keep calls on
 * TClientOptions in this file, so the row templates in the header can work with a forward
 * declaration of that class.
 */
#include "config/pages/TOptionPageQMLWrapperBase.h"

#include "config/TClientOptions.h"

namespace zarno::config {

uint TOptionPageQMLWrapperBase::listIndexOfValue(const QStringList& ListModel, const QString& ValueText)
{
    const int Index = ListModel.indexOf(ValueText);
    return Index < 0 ? 0u : static_cast<uint>(Index);
}

int TOptionPageQMLWrapperBase::valueOfListIndex(const QStringList& ListModel, int Index, const std::vector<int>& Values,
    const std::function<QString(int)>& ValueText)
{
    // Checked first because QStringList::at requires a valid index; an empty list therefore always
    // ends here.
    if (Index < 0 || Index >= ListModel.size()) {
        return 0;
    }
    for (const int Value : Values) {
        if (ValueText(Value) == ListModel.at(Index)) {
            return Value;
        }
    }
    return 0;
}

bool TOptionPageQMLWrapperBase::readBool(const TClientOptions& Options, EClientOption Option)
{
    return Options.getBoolOption(Option);
}

void TOptionPageQMLWrapperBase::writeBool(TClientOptions& Options, EClientOption Option, bool Value)
{
    Options.setBoolOption(Option, Value);
}

int TOptionPageQMLWrapperBase::readInt(const TClientOptions& Options, EClientOption Option)
{
    return Options.getIntOption(Option);
}

void TOptionPageQMLWrapperBase::writeInt(TClientOptions& Options, EClientOption Option, int Value)
{
    Options.setIntOption(Option, Value);
}

} // namespace zarno::config
