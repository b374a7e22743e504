// A clientoptions.json as a fuzzer writes it, of any layout version, through the start-up road: load (migration
// included), save, then a second start that loads the saved file and saves again. Nothing may crash, and the
// second save must equal the first: a file the client wrote itself means the same on every start. The hotkey
// options read straight from the text must mean what Qt's JSON tree of the same text means.

#include "FuzzInput.h"
#include "TLeakCheckPause.h"
#include "config/ClientOptionsFileText.h"
#include "config/TClientOptions.h"
#include "config/hotkeys/HotkeyOptionsJson.h"
#include "shared/io/TFileSystemHelper.h"
#include "shared/io/TZarnoFileSystemHelper.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QTemporaryDir>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace {

struct TOptionsBase
{
    TOptionsBase()
    {
        if (QCoreApplication::instance() == nullptr) {
            static int ArgumentCount = 1;
            static char Name[] = "client_options_fuzz";
            static char* Arguments[] = { Name, nullptr };
            new QCoreApplication(ArgumentCount, Arguments); // lives as long as the process
        }
        QLoggingCategory::setFilterRules(
            QStringLiteral("zarno.config.warning=false\nzarno.config.info=false\nzarno.shared.warning=false"));
        pHelper = std::make_shared<zarno::shared::TZarnoFileSystemHelper>(
            QDir(Directory.path()), std::make_shared<::shared::TFileSystemHelper>());
        QDir().mkpath(confPath());
    }

    QString confPath() const { return Directory.path() + QStringLiteral("/conf"); }
    QString optionsPath() const { return confPath() + QStringLiteral("/clientoptions.json"); }

    // Every file of a run goes: kept-aside copies and backups would pile up over millions of runs.
    void clear() const
    {
        QDir Conf(confPath());
        for (const QString& Name : Conf.entryList(QDir::Files | QDir::Hidden)) {
            Conf.remove(Name);
        }
    }

    // The client's start: the options load their file as they are made. A further load here would only repeat
    // that load at the cost of a whole one.
    QByteArray startAndSave() const
    {
        zarno::config::TClientOptions Options(pHelper);
        Options.saveToJsonFile();
        QFile Saved(optionsPath());
        return Saved.open(QIODevice::ReadOnly) ? Saved.readAll() : QByteArray();
    }

    // Each run saves the options twice, each save synced to disk with a kept copy of the file before it.
    QTemporaryDir Directory { fuzz::memoryBackedFolderTemplate("client_options_fuzz") };
    std::shared_ptr<zarno::shared::TZarnoFileSystemHelper> pHelper;
};

// Whenever the text reader takes the hotkey options, Qt must read the same from the same text.
void checkTextReaderAgainstQt(const QByteArray& Text)
{
    const auto Split = zarno::config::readClientOptionsFileText(Text);
    if (!Split) {
        return;
    }
    const QJsonObject Hotkeys
        = QJsonDocument::fromJson(Text).object().value(QStringLiteral("hotkeyOptions")).toObject();
    if (zarno::config::hotkeyOptionsFromJson(Hotkeys) != Split->hotkeyOptions) {
        std::fprintf(stderr, "the hotkey options read from the text differ from Qt's reading\n");
        std::abort();
    }
}

// Whether an object of the text names a member twice. Qt 5.15's JSON parser leaks the earlier value of a repeated
// member, and the options file is parsed inside the options store, so only such texts run with the leak checks
// paused. A name with an escape or a byte outside ASCII counts as repeated, since Qt compares decoded names.
bool hasRepeatedMember(const QByteArray& Text)
{
    std::vector<std::pair<char, std::set<QByteArray>>> Open;
    for (int Index = 0; Index < Text.size(); ++Index) {
        const char Character = Text[Index];
        if (Character == '{' || Character == '[') {
            Open.emplace_back(Character, std::set<QByteArray>());
        } else if ((Character == '}' || Character == ']') && !Open.empty()) {
            Open.pop_back();
        } else if (Character == '"') {
            const int Start = ++Index;
            while (Index < Text.size() && Text[Index] != '"') {
                Index += Text[Index] == '\\' ? 2 : 1;
            }
            const QByteArray Name = Text.mid(Start, Index - Start);
            int Next = Index + 1;
            while (Next < Text.size() && QChar::isSpace(static_cast<uchar>(Text[Next]))) {
                ++Next;
            }
            const bool IsName = Next < Text.size() && Text[Next] == ':' && !Open.empty() && Open.back().first == '{';
            const bool Plain = std::all_of(Name.begin(), Name.end(),
                [](char Byte) { return Byte != '\\' && static_cast<uchar>(Byte) < 0x80; });
            if (IsName && (!Plain || !Open.back().second.insert(Name).second)) {
                return true;
            }
        }
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t Size)
{
    static const TOptionsBase Base;
    Base.clear();
    {
        QFile File(Base.optionsPath());
        if (!File.open(QIODevice::WriteOnly)) {
            std::abort();
        }
        File.write(reinterpret_cast<const char*>(pData), static_cast<qint64>(Size));
    }
    const QByteArray Text(reinterpret_cast<const char*>(pData), static_cast<int>(Size));
    std::optional<fuzz::TLeakCheckPause> Pause;
    if (hasRepeatedMember(Text)) {
        Pause.emplace();
    }
    checkTextReaderAgainstQt(Text);
    const QByteArray FirstSave = Base.startAndSave();
    const QByteArray SecondSave = Base.startAndSave();
    if (FirstSave.isEmpty() || FirstSave != SecondSave) {
        std::fprintf(stderr, "the second start saved %d bytes that differ from the first save's %d\n",
            SecondSave.size(), FirstSave.size());
        std::abort();
    }
    return 0;
}
