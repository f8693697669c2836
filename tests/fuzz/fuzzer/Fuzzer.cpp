// fuzzer --target=NAME [--prepare=FOLDER] [libFuzzer's arguments]
// With --prepare it only writes the target's seeds, dictionary and seconds per input. Without a target it lists them
// all.

#include "platform/Files.h"
#include "tests/fuzz/FuzzTarget.h"

#include <QDir>

#include <iostream>

namespace {

/// Lives to the end, like the application: libFuzzer leaves through exit().
IFuzzTarget* g_target = nullptr;

class CAbortOnFailure : public testing::EmptyTestEventListener
{
    void OnTestPartResult(const testing::TestPartResult& result) override
    {
        if (!result.failed())
            return;
        std::cerr << result;
        std::abort();
    }
};

QString Option(const QString& name)
{
    const QString prefix = "--" + name + u'=';
    return QCoreApplication::arguments().filter(prefix).value(0).mid(prefix.size());
}

bool Prepare(const QDir& folder)
{
    QByteArray dictionary;
    for (const QString& word : g_target->Dictionary())
        dictionary += '"' + word.toUtf8().toPercentEncoding().replace('%', "\\x") + "\"\n";
    bool written = folder.mkpath("corpus") && WriteFileSafely(folder.filePath("dictionary"), dictionary + "\"0\"\n") &&
                   WriteFileSafely(folder.filePath("timeout"), QByteArray::number(g_target->TimePerInput().count()));

    int number = 0;
    for (const QByteArray& seed : g_target->Seeds())
        written = written && WriteFileSafely(folder.filePath(QString("corpus/seed-%1").arg(++number)), seed);
    return written;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "default.warning=false");
    new QApplication(*argc, *argv);
    testing::UnitTest::GetInstance()->listeners().Append(new CAbortOnFailure);

    const auto chosen = FuzzTargets().find(Option("target").toStdString());
    if (chosen == FuzzTargets().end()) {
        for (const auto& [name, create] : FuzzTargets())
            std::cout << name << std::endl;
        std::_Exit(Option("target").isEmpty() ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    g_target = chosen->second().release();
    if (const QString folder = Option("prepare"); !folder.isEmpty())
        std::_Exit(Prepare(folder) ? EXIT_SUCCESS : EXIT_FAILURE);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    g_target->Feed(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    return 0;
}
