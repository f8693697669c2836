#include "platform/Files.h"
#include "tests/fuzz/FuzzTarget.h"

#include <QDir>

namespace {

using Target = std::pair<const std::string, FuzzTargetFactory>;

class Replay : public testing::TestWithParam<Target>
{};

TEST_P(Replay, SeedsAreAcceptedAndFindingsDoNoHarm)
{
    const auto& [name, create] = GetParam();
    const std::unique_ptr<IFuzzTarget> target = create();
    for (const QByteArray& seed : target->Seeds()) {
        SCOPED_TRACE(seed.toPercentEncoding(" ").toStdString());
        EXPECT_TRUE(target->Feed(seed));
        target->Feed(seed.left(seed.size() / 2));
    }

    const QDir findings(SourcePath("tests/fuzz/findings/" + QString::fromStdString(name)));
    for (const QFileInfo& finding : findings.entryInfoList(QDir::Files)) {
        SCOPED_TRACE(finding.fileName().toStdString());
        target->Feed(ReadWholeFile(finding.filePath(), FileBound::Project).value());
    }
}

INSTANTIATE_TEST_SUITE_P(Targets, Replay, testing::ValuesIn(FuzzTargets()),
                         [](const testing::TestParamInfo<Target>& target) { return target.param.first; });

} // namespace
