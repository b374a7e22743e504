#include "ClientStageDir.h"
#include "player/premium/EPremiumFeature.h"
#include "player/tables/DamageTypeNames.h"
#include "shared/SharedQmlNames.h"
#include "shared/net/ImageUrls.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QResource>
#include <QTextStream>
#include <QTranslator>

#include <map>
#include <set>

namespace {

// A picture path as the code writes it, and the first source file that names it.
using TNamedPictures = std::map<QString, QString>;

const QString PictureSourceRoot = QStringLiteral(CLIENT_SOURCE_DIR);

// "qrc:/images/a.png", ":/images/a.png", ":images/a.png" and "/images/a.png" all name the resource path
// "/images/a.png"; relative names (file patterns, files on disk) are no resource pictures.
QString pictureResourcePath(const QString& Literal)
{
    QString Path = Literal;
    if (Path.startsWith(QLatin1String("qrc:"))) {
        Path.remove(0, 4);
    } else if (Path.startsWith(QLatin1Char(':'))) {
        Path.remove(0, 1);
    } else if (!Path.startsWith(QLatin1Char('/'))) {
        return {};
    }
    return Path.startsWith(QLatin1Char('/')) ? Path : QLatin1Char('/') + Path;
}

// Every quoted picture path outside comment lines of the QML documents, the QML module's files and the sources.
TNamedPictures namedPictures()
{
    static const QRegularExpression Quoted(QStringLiteral(R"re("([^"\s]+\.(?:png|jpg|jpeg|gif|svg))")re"));
    TNamedPictures Named;
    for (const char* pFolder : { "qml", "qmlcomponents", "src" }) {
        QDirIterator Files(PictureSourceRoot + QLatin1Char('/') + QLatin1String(pFolder),
            { "*.qml", "*.js", "*.cpp", "*.h" }, QDir::Files, QDirIterator::Subdirectories);
        while (Files.hasNext()) {
            QFile File(Files.next());
            if (!File.open(QIODevice::ReadOnly | QIODevice::Text)) {
                ADD_FAILURE() << "cannot read " << qPrintable(File.fileName());
                continue;
            }
            QTextStream Lines(&File);
            while (!Lines.atEnd()) {
                const QString Line = Lines.readLine();
                if (Line.trimmed().startsWith(QLatin1String("//"))) {
                    continue;
                }
                auto Matches = Quoted.globalMatch(Line);
                while (Matches.hasNext()) {
                    const QString Path = pictureResourcePath(Matches.next().captured(1));
                    if (!Path.isEmpty()) {
                        Named.emplace(Path, File.fileName().mid(PictureSourceRoot.size() + 1));
                    }
                }
            }
        }
    }
    return Named;
}

// The paths a template stands for, filled in by the code's own functions; empty for an unknown template.
std::vector<QString> expandPictureTemplate(const QString& Template)
{
    std::vector<QString> Paths;
    if (Template == QLatin1String("/images/inventory-%1.png")) {
        for (const auto& [Slot, Name] : zarno::shared::INVENTORY_SLOT_NAMES) {
            Paths.push_back(zarno::shared::inventorySlotImagePath(Slot));
        }
    } else if (Template == QLatin1String("/images/monster-icon-%1-resist.png")) {
        // Named after the English display names of the damage types, 0 to 11.
        for (int DamageType = 0; DamageType < 12; ++DamageType) {
            Paths.push_back(zarno::shared::damageTypeResistIconPath(zarno::game::damageTypeName(DamageType)));
        }
    } else if (Template == QLatin1String("/images/prey-bonus-%1%2.png")) {
        for (int BonusType = 0; BonusType < 5; ++BonusType) {
            Paths.push_back(zarno::shared::preyBonusIconPath(BonusType, false));
            Paths.push_back(zarno::shared::preyBonusIconPath(BonusType, true));
        }
    }
    return Paths;
}

class PictureResourceTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        ASSERT_TRUE(QResource::registerResource(QStringLiteral(CLIENT_STAGE_DIR "/bin/graphics_resources.rcc")))
            << "the staged graphics resource is missing";
        static QTranslator English;
        ASSERT_TRUE(English.load(QStringLiteral(CLIENT_STAGE_DIR "/bin/client.en.qm")));
        QCoreApplication::installTranslator(&English);
    }
};

} // namespace

// Every picture a view or the code names is in the staged resources (the graphics resource file and the program's
// own), readable as a picture; a template's paths are all there, and a pressed "-down" picture stands beside every
// "-up" one, since the bars swap them while a button is held.
TEST_F(PictureResourceTest, EveryNamedPictureIsInTheResources)
{
    const TNamedPictures Named = namedPictures();
    // The scan itself works: it finds pictures of each way of writing them.
    for (const char* pKnown : { "/cursors/cursor-default.png", "/images/title.jpg", "/images/icon-yes.png",
             "/images/icon-map-house-status.png" }) {
        EXPECT_EQ(Named.count(QString::fromLatin1(pKnown)), 1u) << "the scan missed " << pKnown;
    }
    std::set<QString> Missing;
    const auto require = [&Missing](const QString& Path, const QString& NamedIn) {
        if (QImage(QLatin1Char(':') + Path).isNull()) {
            Missing.insert(Path + QStringLiteral(" (named in ") + NamedIn + QLatin1Char(')'));
        }
    };
    for (const auto& [Path, NamedIn] : Named) {
        if (Path.contains(QLatin1Char('%'))) {
            const std::vector<QString> Paths = expandPictureTemplate(Path);
            if (Paths.empty()) {
                ADD_FAILURE() << "no expansion is known for the picture template " << qPrintable(Path) << " of "
                              << qPrintable(NamedIn);
            }
            for (const QString& Expanded : Paths) {
                require(Expanded, NamedIn);
            }
            continue;
        }
        require(Path, NamedIn);
        if (Path.endsWith(QLatin1String("-up.png"))) {
            require(Path.chopped(7) + QStringLiteral("-down.png"), NamedIn);
        }
    }
    for (const QString& Path : Missing) {
        ADD_FAILURE() << "missing picture " << qPrintable(Path);
    }
}

// The premium panel draws each advertised feature with the cell of its number: both icon strips hold a cell for every
// feature the server may name, so none shows the missing-cell red.
TEST_F(PictureResourceTest, PremiumIconStripsHoldEveryFeature)
{
    for (const char* pStrip :
        { ":/images/premium/premium-icons-20x20.png", ":/images/premium/premium-icons-32x32.png" }) {
        const QImage Strip(QString::fromLatin1(pStrip));
        ASSERT_FALSE(Strip.isNull()) << pStrip;
        EXPECT_GE(Strip.width() / Strip.height(), zarno::game::LAST_PREMIUM_FEATURE + 1) << pStrip;
    }
}
