#include "filesystem/Encrypt.h"
#include "platform/system/Runtime.h"
#include "utils/BuildSettings.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

int main(int argc, char* argv[]) {
    using namespace tavelo;

    benchmark::Initialize(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication application(argc, argv);

    const QTemporaryDir root;
    Desktop desktop;
    const Runtime runtime({{}, root.filePath("storage"), root.filePath("config"), {}}, desktop);
    Encrypt::ENCRYPTION_KEY = BuildSettings::configured().encryptionKey;

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
