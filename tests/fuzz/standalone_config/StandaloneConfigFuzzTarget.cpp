// The older client's configuration file as a fuzzer writes it, through the import road: decoded as the import
// decodes a file (UTF-8 when valid, else Windows-1252), converted line by line, and the results copied into the one
// set of options that every input imports into, as the client imports into the options it runs with. The converter
// runs without appearance data, as it does before the appearances are loaded. Nothing may crash.

#include "config/TClientOptions.h"
#include "config/TStandAloneClientConfigConverter.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QTextStream>

#include <cstddef>
#include <cstdint>

namespace {

struct TImportBase
{
    TImportBase()
    {
        if (QCoreApplication::instance() == nullptr) {
            static int ArgumentCount = 1;
            static char Name[] = "standalone_config_fuzz";
            static char* Arguments[] = { Name, nullptr };
            new QCoreApplication(ArgumentCount, Arguments); // lives as long as the process
        }
        QLoggingCategory::setFilterRules(QStringLiteral("zarno.config.warning=false\nzarno.config.info=false"));
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t Size)
{
    static const TImportBase Base;
    const QByteArray Bytes(reinterpret_cast<const char*>(pData), static_cast<int>(Size));
    zarno::config::TStandAloneClientConfigConverter Converter(nullptr);
    QString Content = zarno::config::TStandAloneClientConfigConverter::decodeFileContent(Bytes);
    QTextStream Stream(&Content, QIODevice::ReadOnly);
    Converter.convert(Stream);

    // One set of options for all inputs, as the client imports into the options it runs with: every import
    // replaces all that the last one copied in, so nothing of an earlier input remains.
    static zarno::config::TClientOptions Options;
    Options.copyOptionValuesFrom(Converter.clientOptions());
    Options.setChatOptions(Converter.chatOptions());
    Options.setWhiteBlacklistOptions(Converter.whiteBlacklistOptions());
    Options.setHotkeyOptions(Converter.hotkeyOptions());
    return 0;
}
