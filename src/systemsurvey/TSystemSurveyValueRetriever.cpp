#include "systemsurvey/TSystemSurveyValueRetriever.h"

#include "systemsurvey/TOpenGLValueRetriever.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QScreen>
#include <QSet>
#include <QSysInfo>
#include <QVersionNumber>

#include <algorithm>
#include <cstring>

#include <sys/utsname.h>

#if defined(__x86_64__) || defined(__i386__)
#include <cpuid.h>
#endif

namespace systemsurvey {

namespace {

struct TVendor
{
    const char* text;
    const char* name;
};

const TVendor VENDORS[] = { { "AMDisbetter!", "AMD" }, { "AuthenticAMD", "AMD" }, { "CentaurHauls", "Centaur" },
    { "CyrixInstead", "Cyrix" }, { "GenuineIntel", "Intel" }, { "TransmetaCPU", "Transmeta" },
    { "GenuineTMx86", "Transmeta" }, { "Geode by NSC", "National Semiconductor" }, { "NexGenDriven", "NexGen" },
    { "RiseRiseRise", "Rise" }, { "SiS SiS SiS ", "SiS" }, { "UMC UMC UMC ", "UMC" }, { "VIA VIA VIA ", "VIA" },
    { "Vortex86 SoC", " Vortex" }, { "  Shanghai  ", " Zhaoxin" }, { "HygonGenuine", "Hygon" },
    { "E2K MACHINE", "MCST Elbrus" }, { "MiSTer AO486", "ao486 CPU" }, { "bhyve bhyve ", "bhyve" },
    { " KVMKVMKVM  ", "KVM" }, { "TCGTCGTCGTCG", "QEMU" },
    { "Microsoft Hv", "Microsoft Hyper-V or Windows Virtual PC" }, { " lrpepyh  vr", "Parallels" },
    { "VMwareVMware", "VMware" }, { "XenVMMXenVMM", " Xen HVM" }, { "ACRNACRNACRN", "Project ACRN" },
    { "QNXQVMBSQG", "QNX Hypervisor" } };

const quint32 EXTENDED_LEAVES = 0x80000000;
const quint32 EXTENDED_FEATURES = 0x80000001;
const quint32 BRAND_FIRST = 0x80000002;
const quint32 BRAND_LAST = 0x80000004;

QByteArray readSmallFile(const QString& Path)
{
    QFile File(Path);
    if (!File.open(QIODevice::ReadOnly)) {
        return {};
    }
    return File.readAll();
}

// A number written in decimal or, with "0x", in hexadecimal; 0 when unreadable.
quint64 readNumber(const QString& Path)
{
    bool Ok = false;
    const quint64 Value = readSmallFile(Path).trimmed().toULongLong(&Ok, 0);
    return Ok ? Value : 0;
}

QStringList numberedEntries(const QString& Directory, const QString& Prefix)
{
    const QRegularExpression Pattern(QStringLiteral("^%1[0-9]+$").arg(Prefix));
    QStringList Entries;
    for (const QString& Name : QDir(Directory).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (Pattern.match(Name).hasMatch()) {
            Entries.append(Name);
        }
    }
    return Entries;
}

QString uevent(const QByteArray& Text, const QByteArray& Key)
{
    for (const QByteArray& Line : Text.split('\n')) {
        if (Line.startsWith(Key + '=')) {
            return QString::fromUtf8(Line.mid(Key.size() + 1)).trimmed();
        }
    }
    return {};
}

// The device's name from the PCI id list, when one is installed.
QString pciDeviceName(const QString& Root, quint32 Vendor, quint32 Device)
{
    for (const QString& Candidate :
        { QStringLiteral("usr/share/misc/pci.ids"), QStringLiteral("usr/share/hwdata/pci.ids") }) {
        QFile File(QDir(Root).filePath(Candidate));
        if (!File.open(QIODevice::ReadOnly)) {
            continue;
        }
        const QByteArray VendorKey = QByteArray::number(Vendor, 16).rightJustified(4, '0');
        const QByteArray DeviceKey = '\t' + QByteArray::number(Device, 16).rightJustified(4, '0');
        bool InVendor = false;
        while (!File.atEnd()) {
            const QByteArray Line = File.readLine();
            if (!Line.startsWith('\t') && !Line.startsWith('#')) {
                InVendor = Line.startsWith(VendorKey);
            } else if (InVendor && Line.startsWith(DeviceKey)) {
                return QString::fromUtf8(Line.mid(DeviceKey.size())).trimmed();
            }
        }
    }
    return {};
}

} // namespace

TSystemSurveyValueRetriever::TSystemSurveyValueRetriever(const QString& SystemRoot)
    : m_SystemRoot(SystemRoot)
{
}

TSystemSurveyValueRetriever::~TSystemSurveyValueRetriever() = default;

QString TSystemSurveyValueRetriever::systemPath(const QString& RelativePath) const
{
    return QDir(m_SystemRoot).filePath(RelativePath);
}

std::vector<TScreenInformation> TSystemSurveyValueRetriever::getScreenInformation() const
{
    std::vector<TScreenInformation> Screens;
    const QScreen* pPrimary = QGuiApplication::primaryScreen();
    for (const QScreen* pScreen : QGuiApplication::screens()) {
        const QRect Geometry = pScreen->geometry();
        Screens.push_back({ Geometry.right() - Geometry.left() + 1, Geometry.bottom() - Geometry.top() + 1,
            pScreen == pPrimary, static_cast<int>(pScreen->refreshRate()) });
    }
    return Screens;
}

std::array<quint32, 4> TSystemSurveyValueRetriever::cpuid(quint32 Leaf) const
{
    std::array<quint32, 4> Registers {};
#if defined(__x86_64__) || defined(__i386__)
    unsigned int Eax = 0, Ebx = 0, Ecx = 0, Edx = 0;
    __cpuid(Leaf, Eax, Ebx, Ecx, Edx);
    Registers = { Eax, Ebx, Ecx, Edx };
#else
    Q_UNUSED(Leaf)
#endif
    return Registers;
}

TCPUInformation TSystemSurveyValueRetriever::getCPUInformation() const
{
    TCPUInformation Information;
    const std::array<quint32, 4> Leaf0 = cpuid(0);
    char Vendor[12];
    std::memcpy(Vendor, &Leaf0[1], 4);
    std::memcpy(Vendor + 4, &Leaf0[3], 4);
    std::memcpy(Vendor + 8, &Leaf0[2], 4);
    Information.Vendor = vendorName(QByteArray(Vendor, 12));

    const quint32 HighestExtendedLeaf = cpuid(EXTENDED_LEAVES)[0];
    if (HighestExtendedLeaf < BRAND_LAST) {
        Information.Brand = QStringLiteral("Acquiring Brand Name not supported");
    } else {
        char Brand[49] = {};
        for (quint32 Leaf = BRAND_FIRST; Leaf <= BRAND_LAST; ++Leaf) {
            const std::array<quint32, 4> Registers = cpuid(Leaf);
            std::memcpy(Brand + (Leaf - BRAND_FIRST) * 16, Registers.data(), 16);
        }
        Information.Brand = QString::fromLatin1(Brand).simplified();
    }
    Information.Is64Bit = HighestExtendedLeaf >= EXTENDED_FEATURES && (cpuid(EXTENDED_FEATURES)[3] & (1u << 29)) != 0;
    const quint32 Features = cpuid(1)[3];
    Information.HasSSE = (Features & (1u << 25)) != 0;
    Information.HasSSE2 = (Features & (1u << 26)) != 0;
    getLogicalProcessorInformation(
        Information.NumaNodeCount, Information.PackageCount, Information.CoreCount, Information.LogicalProcessorCount);
    Information.MaximumFrequency = getMaximumProcessorFrequency();
    return Information;
}

QString TSystemSurveyValueRetriever::vendorName(const QByteArray& VendorText)
{
    // The twelve bytes may hold a shorter, zero-terminated text ("E2K MACHINE").
    const QByteArray Text
        = QByteArray(VendorText.constData(), static_cast<int>(qstrnlen(VendorText.constData(), VendorText.size())));
    for (const TVendor& Vendor : VENDORS) {
        if (Text == Vendor.text) {
            return QString::fromLatin1(Vendor.name);
        }
    }
    return QStringLiteral("Unknown Manufacturer");
}

TOpenGLInformation TSystemSurveyValueRetriever::getOpenGLInformation() const
{
    return TOpenGLValueRetriever::getOpenGLInformation();
}

QString TSystemSurveyValueRetriever::versionText(int Major, int Minor, int Micro)
{
    QString Text;
    if (Major >= 0 || Minor >= 0 || Micro >= 0) {
        Text += QString::number(Major);
    }
    if (Minor >= 0 || Micro >= 0) {
        Text += QStringLiteral(".%1").arg(Minor);
    }
    if (Micro >= 0) {
        Text += QStringLiteral(".%1").arg(Micro);
    }
    return Text;
}

TOperatingSystemInformation TSystemSurveyValueRetriever::getOperatingSystemInformation() const
{
    TOperatingSystemInformation Information;
    Information.Family = QSysInfo::kernelType();
    Information.ProductName = QSysInfo::prettyProductName();
    Information.CPUArchitecture = QSysInfo::currentCpuArchitecture();
    // The kernel's version is what the system's version number is on Windows.
    const QVersionNumber Kernel = QVersionNumber::fromString(QSysInfo::kernelVersion());
    Information.Version = versionText(Kernel.segmentCount() > 0 ? Kernel.majorVersion() : -1,
        Kernel.segmentCount() > 1 ? Kernel.minorVersion() : -1, Kernel.segmentCount() > 2 ? Kernel.microVersion() : -1);

    utsname Name {};
    if (::uname(&Name) != 0) {
        Information.OSArchitecture = QStringLiteral("unknown");
    } else {
        // The kernel's machine, so that a 32-bit process on a 64-bit system reports "x86_64".
        const QByteArray Machine(Name.machine);
        if (Machine == "x86_64") {
            Information.OSArchitecture = QStringLiteral("x86_64");
        } else if (Machine == "i386" || Machine == "i486" || Machine == "i586" || Machine == "i686") {
            Information.OSArchitecture = QStringLiteral("x86");
        } else {
            Information.OSArchitecture = QStringLiteral("other");
        }
    }
    return Information;
}

quint64 TSystemSurveyValueRetriever::getTotalPhysicalMemory() const
{
    for (const QByteArray& Line : readSmallFile(systemPath(QStringLiteral("proc/meminfo"))).split('\n')) {
        if (Line.startsWith("MemTotal:")) {
            const QList<QByteArray> Fields = Line.simplified().split(' ');
            bool Ok = false;
            const quint64 Kilobytes = Fields.size() >= 2 ? Fields[1].toULongLong(&Ok) : 0;
            return Ok ? Kilobytes * 1024 : 0;
        }
    }
    return 0;
}

void TSystemSurveyValueRetriever::getLogicalProcessorInformation(
    quint32& NumaNodeCount, quint32& PackageCount, quint32& CoreCount, quint32& LogicalProcessorCount) const
{
    NumaNodeCount = 0;
    PackageCount = 0;
    CoreCount = 0;
    LogicalProcessorCount = 0;

    NumaNodeCount = static_cast<quint32>(
        numberedEntries(systemPath(QStringLiteral("sys/devices/system/node")), QStringLiteral("node")).size());
    const QString CpuDirectory = systemPath(QStringLiteral("sys/devices/system/cpu"));
    QSet<QByteArray> Packages;
    QSet<QByteArray> Cores;
    for (const QString& Cpu : numberedEntries(CpuDirectory, QStringLiteral("cpu"))) {
        const QString Topology = QDir(CpuDirectory).filePath(Cpu + QStringLiteral("/topology/"));
        if (!QFile::exists(Topology)) {
            continue; // offline processors have no topology
        }
        const QByteArray Package = readSmallFile(Topology + QStringLiteral("physical_package_id")).trimmed();
        const QByteArray Core = readSmallFile(Topology + QStringLiteral("core_id")).trimmed();
        Packages.insert(Package);
        Cores.insert(Package + ':' + Core);
        ++LogicalProcessorCount;
    }
    PackageCount = static_cast<quint32>(Packages.size());
    CoreCount = static_cast<quint32>(Cores.size());
}

double TSystemSurveyValueRetriever::getMaximumProcessorFrequency() const
{
    quint64 MaximumKilohertz = 0;
    const QString CpuDirectory = systemPath(QStringLiteral("sys/devices/system/cpu"));
    for (const QString& Cpu : numberedEntries(CpuDirectory, QStringLiteral("cpu"))) {
        MaximumKilohertz = std::max(MaximumKilohertz,
            readNumber(QDir(CpuDirectory).filePath(Cpu + QStringLiteral("/cpufreq/cpuinfo_max_freq"))));
    }
    if (MaximumKilohertz > 0) {
        return double(MaximumKilohertz / 1000);
    }
    // Without frequency scaling (virtual machines) the processors' current speed is all there is.
    double MaximumMegahertz = 0.0;
    for (const QByteArray& Line : readSmallFile(systemPath(QStringLiteral("proc/cpuinfo"))).split('\n')) {
        if (Line.startsWith("cpu MHz")) {
            bool Ok = false;
            const double Megahertz = Line.mid(Line.indexOf(':') + 1).trimmed().toDouble(&Ok);
            if (Ok) {
                MaximumMegahertz = std::max(MaximumMegahertz, double(quint64(Megahertz)));
            }
        }
    }
    return MaximumMegahertz;
}

std::vector<TGPUInformation> TSystemSurveyValueRetriever::getGPUInformation() const
{
    std::vector<TGPUInformation> Adapters;
    const QString DrmDirectory = systemPath(QStringLiteral("sys/class/drm"));
    for (const QString& Card : numberedEntries(DrmDirectory, QStringLiteral("card"))) {
        const QString Device = QDir(DrmDirectory).filePath(Card + QStringLiteral("/device/"));
        const QByteArray Uevent = readSmallFile(Device + QStringLiteral("uevent"));
        TGPUInformation Adapter;
        Adapter.VendorID = static_cast<quint32>(readNumber(Device + QStringLiteral("vendor")));
        Adapter.DeviceID = static_cast<quint32>(readNumber(Device + QStringLiteral("device")));
        const QString Driver = uevent(Uevent, "DRIVER");
        Adapter.Name = pciDeviceName(m_SystemRoot, Adapter.VendorID, Adapter.DeviceID);
        if (Adapter.Name.isEmpty()) {
            Adapter.Name = Driver.isEmpty() ? Card : Driver;
        }
        // Larger memory is reported as the largest 32-bit value rather than cut to its low bits.
        Adapter.AdapterRAM
            = std::min<quint64>(readNumber(Device + QStringLiteral("mem_info_vram_total")), 0xFFFFFFFFull);
        if (!Driver.isEmpty()) {
            Adapter.DriverVersion = QString::fromUtf8(
                readSmallFile(systemPath(QStringLiteral("sys/module/%1/version").arg(Driver))).trimmed());
        }
        Adapters.push_back(Adapter);
    }
    return Adapters;
}

} // namespace systemsurvey
