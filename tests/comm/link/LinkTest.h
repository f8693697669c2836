/*
 * Gives the link tests a simulated PLC with an open UDP link to it, plus shorthand for calling it.
 * Wait and Send make synchronous calls and return their result, while CReceiver collects the
 * events of asynchronous ones. The cancel hook is set through a static function and would outlast
 * a test, so the fixture's destructor clears it while the objects it may refer to in the fixture
 * still exist.
 */
#pragma once

#include "comm/link/CommEvents.h"
#include "comm/link/CommInterface.h"
#include "platform/Files.h"
#include "tests/simulator/link/SimulatedLink.h"
#include "tests/support/TestSupport.h"

#include <QTemporaryDir>

using Link = CCommInterface;
using Result = __EnumCommResult;
using Type = __EnumPLCDataType;

/// Calls a PLC_ function and waits for it.
Result Wait(auto function, auto... records)
{
    return function(false, 0, 3, 500, nullptr, records...);
}

/// The same with an input record that is written in place.
template <typename Input, typename... Output>
Result Send(Result (*function)(bool, int, quint32, quint32, QObject*, const Input*, Output*...),
            const std::type_identity_t<Input>& input)
{
    // A braced record is accepted because type_identity_t keeps Input from being deduced from it.
    // The pack expands to one null pointer for each output parameter.
    return Wait(function, &input, static_cast<Output*>(nullptr)...);
}

/// Bytes without a period, so that a block in the wrong place shows.
inline QByteArray Noise(qsizetype size)
{
    // The generator starts from its default seed at each call, so equal sizes give equal bytes and
    // a test may call this again for comparison.
    std::minstd_rand random;
    QByteArray bytes(size, 0);
    std::ranges::generate(bytes, [&random] { return static_cast<char>(random() >> 8); });
    return bytes;
}

class CReceiver : public QObject
{
public:
    std::vector<std::pair<int, int>> progress;
    std::vector<quint32> finished;
    std::function<void(const CCommFinishedEvent&)> onFinished;

    [[nodiscard]] bool AwaitFinished(std::size_t count) const
    {
        return WaitUntil([&] { return finished.size() >= count; });
    }

private:
    void customEvent(QEvent* event) override
    {
        if (const auto* step = CCommProgressEvent::From(event))
            progress.emplace_back(step->TotalFrames(), step->SentFrames());
        if (const auto* end = CCommFinishedEvent::From(event)) {
            // Recorded before the handler runs, so the handler finds its own event in the list.
            finished.push_back(end->WParam());
            if (onFinished)
                onFinished(*end);
        }
    }
};

/// An open UDP link to a simulated PLC, patient enough that a busy machine causes no repeats.
class CLinkTest : public testing::Test
{
protected:
    CLinkTest() : m_link(Patient(UdpConfigFor(m_plc))) {}
    ~CLinkTest() override { Link::SetCancelHook({}); }

    static __CommConfigInfo_struct Patient(__CommConfigInfo_struct config)
    {
        config.timeoutMs = 10'000;
        return config;
    }

    static void Reconnect(const __CommConfigInfo_struct& config)
    {
        // A failed assertion leaves only this function; the calling test goes on.
        ASSERT_TRUE(Link::OpenCommumicator(false) && Link::SetConfigurationOfCommumicator(&config) &&
                    Link::OpenCommumicator(true));
    }

    Result Download(PlcCommand command, const QByteArray& bytes)
    {
        EXPECT_TRUE(WriteFileSafely(m_file, bytes));
        return Send(Link::PLC_DownloadProgram, {command, m_file});
    }

    std::optional<QByteArray> Upload(PlcCommand command)
    {
        const QString file = m_folder.filePath("上载.ql_");
        return Send(Link::PLC_UploadProgram, {command, file}) == Result::Done ? ReadWholeFile(file, FileBound::Project)
                                                                              : std::nullopt;
    }

    QByteArray LastRequest() const { return m_plc.Commands().back().request; }

    QTemporaryDir m_folder;
    const QString m_file = m_folder.filePath("part.ql_");
    // Declared before m_link, whose configuration is made from it, and therefore destroyed after
    // it.
    CSimulatedPlc m_plc;
    COpenLink m_link;
};
