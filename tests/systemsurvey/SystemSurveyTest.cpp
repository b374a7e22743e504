/*
 * Checks what the survey reports about processor, memory, graphics adapters, screens and operating
 * system. The fixture's tests write proc, sys and usr files below a temporary root, construct a
 * retriever on that root and then query it, with CPUID answered from a map; their results
 * therefore do not depend on the machine. The last test queries the real machine and mostly
 * asserts bounds instead of exact values.
 */
#include "support/TLogCapture.h"
#include "systemsurvey/TSystemSurveyValueRetriever.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstring>
#include <map>

namespace {

TEST(SystemSurvey, VendorTable)
{
    // Vendor texts match byte for byte, so padding blanks and the closing NUL count, and one
    // changed letter or another case gives "Unknown Manufacturer". The length 12 keeps that NUL in
    // the array. The leading blanks in " Zhaoxin" and " Xen HVM" belong to the expected names.
    const std::pair<QByteArray, const char*> Cases[] = { { "GenuineIntel", "Intel" }, { "AuthenticAMD", "AMD" },
        { "  Shanghai  ", " Zhaoxin" }, { QByteArray("E2K MACHINE\0", 12), "MCST Elbrus" }, { " KVMKVMKVM  ", "KVM" },
        { "XenVMMXenVMM", " Xen HVM" }, { "GenuineIntex", "Unknown Manufacturer" },
        { "genuineintel", "Unknown Manufacturer" } };
    for (const auto& [Text, Name] : Cases) {
        EXPECT_EQ(systemsurvey::TSystemSurveyValueRetriever::vendorName(Text), QString::fromLatin1(Name))
            << Text.data();
    }
}

TEST(SystemSurvey, VersionText)
{
    using R = systemsurvey::TSystemSurveyValueRetriever;
    EXPECT_EQ(R::versionText(10, 0, 19045), "10.0.19045");
    // A part of -1 is left out, while 0 is a real part and stays: 10, 0, -1 gives "10.0".
    EXPECT_EQ(R::versionText(10, 0, -1), "10.0");
    EXPECT_EQ(R::versionText(6, -1, -1), "6");
    EXPECT_EQ(R::versionText(-1, -1, -1), "");
}

// A processor whose CPUID leaves the test sets, on a system tree the test writes.
class TFakeMachine : public systemsurvey::TSystemSurveyValueRetriever
{
public:
    explicit TFakeMachine(const QString& Root)
        : TSystemSurveyValueRetriever(Root)
    {
    }
    std::map<quint32, std::array<quint32, 4>> leaves;

protected:
    std::array<quint32, 4> cpuid(quint32 Leaf) const override
    {
        // A leaf that the test has not set reads as four zero registers. The array holds EAX, EBX,
        // ECX and EDX in this order.
        const auto It = leaves.find(Leaf);
        return It == leaves.end() ? std::array<quint32, 4> {} : It->second;
    }
};

// Packs four characters into a register value in memory order, the way CPUID delivers text. pText
// must have at least four bytes.
quint32 word(const char* pText)
{
    quint32 Value = 0;
    std::memcpy(&Value, pText, 4);
    return Value;
}

class SystemSurveyMachine : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_Root.isValid()); }

    // Path must be relative: QDir::filePath returns an absolute path unchanged, and the file would
    // land outside the temporary root. A failed ASSERT leaves only this function, so callers wrap
    // the call in ASSERT_NO_FATAL_FAILURE to stop as well.
    void write(const QString& Path, const QByteArray& Data)
    {
        const QString Full = QDir(m_Root.path()).filePath(Path);
        QDir().mkpath(QFileInfo(Full).path());
        QFile File(Full);
        ASSERT_TRUE(File.open(QIODevice::WriteOnly));
        File.write(Data);
    }

    // Describes one logical processor. An empty MaxKilohertz writes no frequency file, so the
    // retriever has to cope with its absence.
    void cpu(int Index, int Package, int Core, const QByteArray& MaxKilohertz)
    {
        const QString Base = QStringLiteral("sys/devices/system/cpu/cpu%1/").arg(Index);
        ASSERT_NO_FATAL_FAILURE(write(Base + "topology/physical_package_id", QByteArray::number(Package) + "\n"));
        ASSERT_NO_FATAL_FAILURE(write(Base + "topology/core_id", QByteArray::number(Core) + "\n"));
        if (!MaxKilohertz.isEmpty()) {
            ASSERT_NO_FATAL_FAILURE(write(Base + "cpufreq/cpuinfo_max_freq", MaxKilohertz + "\n"));
        }
    }

    QTemporaryDir m_Root;
};

TEST_F(SystemSurveyMachine, ProcessorFromCpuidAndTopology)
{
    // Processors 0 and 1 are two threads of one core. The distinct pairs of package and core are
    // (0,0), (0,1) and (1,0), which makes 3 cores in 2 packages for 4 logical processors. Core ids
    // alone would give 2, since processor 3 reuses id 0 in another package.
    ASSERT_NO_FATAL_FAILURE(cpu(0, 0, 0, "3600000"));
    ASSERT_NO_FATAL_FAILURE(cpu(1, 0, 0, "3600000"));
    ASSERT_NO_FATAL_FAILURE(cpu(2, 0, 1, "4200000"));
    ASSERT_NO_FATAL_FAILURE(cpu(3, 1, 0, ""));
    // The directory cpufreq starts with "cpu" like those of the processors, but must not be
    // counted as a fifth one.
    ASSERT_NO_FATAL_FAILURE(write("sys/devices/system/cpu/cpufreq/policy0/dummy", ""));
    ASSERT_NO_FATAL_FAILURE(write("sys/devices/system/node/node0/cpulist", "0-3\n"));
    TFakeMachine Machine(m_Root.path());
    // CPUID spreads the vendor text over EBX, EDX and ECX, so "ntel", its last part, stands before
    // "ineI" here.
    Machine.leaves[0] = { 0x16, word("Genu"), word("ntel"), word("ineI") };
    // Bits 25 and 26 of EDX stand for SSE and SSE2; bit 29 in leaf 0x80000001 below stands for
    // 64-bit mode.
    Machine.leaves[1] = { 0, 0, 0, (1u << 25) | (1u << 26) };
    Machine.leaves[0x80000000] = { 0x80000004, 0, 0, 0 };
    Machine.leaves[0x80000001] = { 0, 0, 0, 1u << 29 };
    // Three leaves of 16 bytes carry the text, so 48 bytes are copied; the array's unset rest is
    // zero and ends the text early. The runs of blanks are there to be trimmed and collapsed.
    const char Brand[49] = "  Intel(R)  Core(TM) i7-9700   CPU @ 3.00GHz";
    for (quint32 Leaf = 0; Leaf < 3; ++Leaf) {
        std::array<quint32, 4> Registers {};
        std::memcpy(Registers.data(), Brand + Leaf * 16, 16);
        Machine.leaves[0x80000002 + Leaf] = Registers;
    }

    systemsurvey::TCPUInformation Cpu = Machine.getCPUInformation();
    EXPECT_EQ(Cpu.Vendor, "Intel");
    EXPECT_EQ(Cpu.Brand, "Intel(R) Core(TM) i7-9700 CPU @ 3.00GHz");
    EXPECT_TRUE(Cpu.Is64Bit);
    EXPECT_TRUE(Cpu.HasSSE);
    EXPECT_TRUE(Cpu.HasSSE2);
    EXPECT_EQ(Cpu.NumaNodeCount, 1u);
    EXPECT_EQ(Cpu.PackageCount, 2u);
    EXPECT_EQ(Cpu.CoreCount, 3u);
    EXPECT_EQ(Cpu.LogicalProcessorCount, 4u);
    // The highest of the processors' values counts, turned from kHz into MHz: 4200000 / 1000.
    EXPECT_EQ(Cpu.MaximumFrequency, 4200.0);

    // Without the brand leaves, and without the feature leaf.
    Machine.leaves[0x80000000] = { 0x80000003, 0, 0, 0 };
    // Leaf 0x80000000 names the highest extended leaf. At 0x80000003 the last brand leaf is out of
    // reach, but the feature leaf 0x80000001 is not.
    Cpu = Machine.getCPUInformation();
    EXPECT_EQ(Cpu.Brand, "Acquiring Brand Name not supported");
    EXPECT_TRUE(Cpu.Is64Bit);
    Machine.leaves[0x80000000] = { 0x80000000, 0, 0, 0 };
    // The feature leaf is still in the map with its bit set, but lies above the reported highest
    // leaf and is therefore not used.
    EXPECT_FALSE(Machine.getCPUInformation().Is64Bit);
}

TEST_F(SystemSurveyMachine, MemoryFrequencyFallbackAndAdapters)
{
    ASSERT_NO_FATAL_FAILURE(write("proc/meminfo", "MemTotal:       16318480 kB\nMemFree:         1000 kB\n"));
    ASSERT_NO_FATAL_FAILURE(
        write("proc/cpuinfo", "processor\t: 0\ncpu MHz\t\t: 2894.563\nprocessor\t: 1\ncpu MHz\t\t: 3101.9\n"));
    ASSERT_NO_FATAL_FAILURE(write("sys/class/drm/card0/device/vendor", "0x8086\n"));
    ASSERT_NO_FATAL_FAILURE(write("sys/class/drm/card0/device/device", "0x3e92\n"));
    ASSERT_NO_FATAL_FAILURE(write("sys/class/drm/card0/device/uevent", "DRIVER=i915\nPCI_SLOT_NAME=0000:00:02.0\n"));
    // A connector's directory also starts with card0, but is no adapter; two adapters are expected
    // below.
    ASSERT_NO_FATAL_FAILURE(write("sys/class/drm/card0-HDMI-A-1/status", "connected\n"));
    ASSERT_NO_FATAL_FAILURE(write("sys/class/drm/card1/device/vendor", "0x1002\n"));
    ASSERT_NO_FATAL_FAILURE(write("sys/class/drm/card1/device/device", "0x73bf\n"));
    ASSERT_NO_FATAL_FAILURE(write("sys/class/drm/card1/device/uevent", "DRIVER=amdgpu\n"));
    ASSERT_NO_FATAL_FAILURE(write("sys/class/drm/card1/device/mem_info_vram_total", "17163091968\n"));
    ASSERT_NO_FATAL_FAILURE(write("sys/module/amdgpu/version", "5.11.32\n"));
    // Below 8086 the list has 3e91 but not 3e92, so the first adapter finds its vendor and no
    // device.
    ASSERT_NO_FATAL_FAILURE(write("usr/share/misc/pci.ids",
        "# comment\n1002  Advanced Micro Devices, Inc. [AMD/ATI]\n"
        "\t73bf  Navi 21 [Radeon RX 6800/6800 XT / 6900 XT]\n"
        "8086  Intel Corporation\n\t3e91  Other\n"));
    const TFakeMachine Machine(m_Root.path());

    EXPECT_EQ(Machine.getTotalPhysicalMemory(), 16318480ull * 1024);
    // No cpufreq files exist here, so the value comes from proc/cpuinfo: the highest is 3101.9,
    // cut to 3101 and not rounded.
    EXPECT_EQ(Machine.getMaximumProcessorFrequency(), 3101.0);

    const std::vector<systemsurvey::TGPUInformation> Adapters = Machine.getGPUInformation();
    ASSERT_EQ(Adapters.size(), 2u);
    EXPECT_EQ(Adapters[0].Name, "i915") << "not in the id list: the driver names it";
    EXPECT_EQ(Adapters[0].VendorID, 0x8086u);
    EXPECT_EQ(Adapters[0].DeviceID, 0x3e92u);
    EXPECT_EQ(Adapters[0].AdapterRAM, 0u);
    EXPECT_TRUE(Adapters[0].DriverVersion.isEmpty());
    EXPECT_EQ(Adapters[1].Name, "Navi 21 [Radeon RX 6800/6800 XT / 6900 XT]");
    // 17163091968 bytes do not fit into 32 bits, so the size is capped at the largest 32-bit value
    // instead of wrapping.
    EXPECT_EQ(Adapters[1].AdapterRAM, 0xFFFFFFFFull);
    EXPECT_EQ(Adapters[1].DriverVersion, "5.11.32");

    const TFakeMachine Nothing(QDir(m_Root.path()).filePath("missing"));
    // The counts start at 9, so zeros afterwards show that the call wrote all four even though the
    // root does not exist.
    quint32 Numa = 9, Packages = 9, Cores = 9, Logical = 9;
    Nothing.getLogicalProcessorInformation(Numa, Packages, Cores, Logical);
    EXPECT_EQ(Numa + Packages + Cores + Logical, 0u);
    EXPECT_EQ(Nothing.getTotalPhysicalMemory(), 0u);
    EXPECT_EQ(Nothing.getMaximumProcessorFrequency(), 0.0);
    EXPECT_TRUE(Nothing.getGPUInformation().empty());
}

TEST(SystemSurvey, LiveMachine)
{
    const systemsurvey::TSystemSurveyValueRetriever Retriever;
    EXPECT_GT(Retriever.getTotalPhysicalMemory(), 0u);

    const systemsurvey::TOperatingSystemInformation System = Retriever.getOperatingSystemInformation();
    EXPECT_EQ(System.Family, "linux");
    EXPECT_TRUE(QRegExp("[0-9]+(\\.[0-9]+){0,2}").exactMatch(System.Version)) << System.Version.toStdString();
    EXPECT_FALSE(System.CPUArchitecture.isEmpty());
#if defined(__x86_64__)
    EXPECT_EQ(System.OSArchitecture, "x86_64");
    const systemsurvey::TCPUInformation Cpu = Retriever.getCPUInformation();
    EXPECT_NE(Cpu.Vendor, "Unknown Manufacturer");
    EXPECT_TRUE(Cpu.Is64Bit);
    EXPECT_TRUE(Cpu.HasSSE2);
    EXPECT_GE(Cpu.LogicalProcessorCount, 1u);
#endif

    const std::vector<systemsurvey::TScreenInformation> Screens = Retriever.getScreenInformation();
    ASSERT_FALSE(Screens.empty());
    EXPECT_TRUE(Screens.front().IsPrimary);
    EXPECT_GT(Screens.front().Width, 0);

    // The capture must exist before the query to catch its message. Either outcome passes, but a
    // missing context has to leave the version empty, the texture size 0 and a line in the log.
    testsupport::TLogCapture Log;
    const systemsurvey::TOpenGLInformation OpenGL = Retriever.getOpenGLInformation();
    if (OpenGL.Version.isEmpty()) {
        EXPECT_EQ(OpenGL.MaxTextureSize, 0);
        EXPECT_TRUE(Log.contains("TOpenGLValueRetriever::getOpenGLInformation: Failed to create a GL context."));
    } else {
        EXPECT_GT(OpenGL.MaxTextureSize, 0);
    }
}

} // namespace
