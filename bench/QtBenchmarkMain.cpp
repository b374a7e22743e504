#include <QCoreApplication>

#include <benchmark/benchmark.h>

// The entry point of benchmarks whose code needs an application object (Qt's network access, timers, signals
// across threads): Google Benchmark's own main with a QCoreApplication around it.
int main(int argc, char** argv)
{
    QCoreApplication Application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
