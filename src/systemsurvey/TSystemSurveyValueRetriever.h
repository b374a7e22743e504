#pragma once

#include "systemsurvey/TCPUInformation.h"
#include "systemsurvey/TGPUInformation.h"
#include "systemsurvey/TOpenGLInformation.h"
#include "systemsurvey/TOperatingSystemInformation.h"
#include "systemsurvey/TScreenInformation.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <vector>

namespace systemsurvey {

// Answers questions about the machine: screens, processor, OpenGL, operating system, memory and graphics
// adapters. Every call asks the system afresh (CPUID, /proc, /sys and Qt); nothing is cached or sent.
// Values the system does not tell are 0 or empty.
class TSystemSurveyValueRetriever
{
public:
    explicit TSystemSurveyValueRetriever(const QString& SystemRoot = QStringLiteral("/"));
    virtual ~TSystemSurveyValueRetriever();

    virtual std::vector<TScreenInformation> getScreenInformation() const;
    virtual TCPUInformation getCPUInformation() const;
    virtual TOpenGLInformation getOpenGLInformation() const;
    virtual TOperatingSystemInformation getOperatingSystemInformation() const;
    // Bytes of installed physical memory; 0 when unknown.
    virtual quint64 getTotalPhysicalMemory() const;
    virtual void getLogicalProcessorInformation(
        quint32& NumaNodeCount, quint32& PackageCount, quint32& CoreCount, quint32& LogicalProcessorCount) const;
    // Megahertz; 0 when unknown.
    virtual double getMaximumProcessorFrequency() const;
    virtual std::vector<TGPUInformation> getGPUInformation() const;

    // The manufacturer's name for the twelve vendor characters of CPUID leaf 0.
    static QString vendorName(const QByteArray& VendorText);
    // "major.minor.micro", leaving out the trailing numbers that are unknown (negative).
    static QString versionText(int Major, int Minor, int Micro);

protected:
    // EAX, EBX, ECX, EDX of a CPUID leaf (all 0 where there is no CPUID).
    virtual std::array<quint32, 4> cpuid(quint32 Leaf) const;
    // A path below the system root ("/" on a live system; tests give a directory of their own).
    QString systemPath(const QString& RelativePath) const;

private:
    QString m_SystemRoot;
};

} // namespace systemsurvey
