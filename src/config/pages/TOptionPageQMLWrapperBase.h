#pragma once

#include "config/EClientOption.h"

#include <QObject>
#include <QStringList>

#include <functional>
#include <utility>
#include <vector>

namespace zarno::config {

class TClientOptions;

// Base of the options pages: a page holds an editable copy of one group of options for a QML document, reads
// the copy from an options object and writes it back, so that the dialog's edits reach the options only on
// Apply.
class TOptionPageQMLWrapperBase : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    virtual void readFromClientOptions(const TClientOptions& Options) = 0;
    virtual void writeToClientOptions(TClientOptions& Options) = 0;

protected:
    template <typename TPage> using TBoolRows = std::vector<std::pair<EClientOption, bool TPage::*>>;
    template <typename TPage> using TUIntRows = std::vector<std::pair<EClientOption, uint TPage::*>>;

    template <typename TPage>
    static void readBoolRows(const TClientOptions& Options, TPage& Page, const TBoolRows<TPage>& Rows);
    template <typename TPage>
    static void writeBoolRows(TClientOptions& Options, const TPage& Page, const TBoolRows<TPage>& Rows);
    template <typename TPage>
    static void readUIntRows(const TClientOptions& Options, TPage& Page, const TUIntRows<TPage>& Rows);
    template <typename TPage>
    static void writeUIntRows(TClientOptions& Options, const TPage& Page, const TUIntRows<TPage>& Rows);

    // The index rule of the combo boxes over display texts: the position of the value's text, 0 when absent.
    static uint listIndexOfValue(const QStringList& ListModel, const QString& ValueText);
    // The first of Values (in their enumeration order) whose text is entry Index of the list; 0 when the index is
    // out of range or no value matches.
    static int valueOfListIndex(const QStringList& ListModel, int Index, const std::vector<int>& Values,
        const std::function<QString(int)>& ValueText);

    static bool readBool(const TClientOptions& Options, EClientOption Option);
    static void writeBool(TClientOptions& Options, EClientOption Option, bool Value);
    static int readInt(const TClientOptions& Options, EClientOption Option);
    static void writeInt(TClientOptions& Options, EClientOption Option, int Value);
};

template <typename TPage>
void TOptionPageQMLWrapperBase::readBoolRows(const TClientOptions& Options, TPage& Page, const TBoolRows<TPage>& Rows)
{
    for (const auto& [Option, Member] : Rows) {
        Page.*Member = readBool(Options, Option);
    }
}

template <typename TPage>
void TOptionPageQMLWrapperBase::writeBoolRows(TClientOptions& Options, const TPage& Page, const TBoolRows<TPage>& Rows)
{
    for (const auto& [Option, Member] : Rows) {
        writeBool(Options, Option, Page.*Member);
    }
}

template <typename TPage>
void TOptionPageQMLWrapperBase::readUIntRows(const TClientOptions& Options, TPage& Page, const TUIntRows<TPage>& Rows)
{
    for (const auto& [Option, Member] : Rows) {
        Page.*Member = static_cast<uint>(readInt(Options, Option));
    }
}

template <typename TPage>
void TOptionPageQMLWrapperBase::writeUIntRows(TClientOptions& Options, const TPage& Page, const TUIntRows<TPage>& Rows)
{
    for (const auto& [Option, Member] : Rows) {
        writeInt(Options, Option, static_cast<int>(Page.*Member));
    }
}

} // namespace zarno::config
