/*
 * Answers questions about a chart's cells and names, and passes address changes, renames and
 * searches on to each element and its inner ladder. Names are compared as normalized addresses, so
 * a symbol and its address count as the same step. Loaded content is taken over only when the
 * whole archive has been read without failure.
 */
#include "datamodel/program/sfc/SFCFileData.h"

#include "datamodel/core/DataCenter.h"
#include "datamodel/core/ErrorCenter.h"
#include "datamodel/core/elements/ElemFunctions.h"
#include "datamodel/program/InstructionText.h"
#include "datamodel/program/ladder/LDFileData.h"

#include <QSet>

namespace {

/// The names that new elements of a kind are offered.
struct tagNumbering
{
    SFCKind kind;
    const char* prefix;
    // Both ends are valid numbers; the search in GetFirstUnuseID includes the last.
    int first;
    int last;
};

constexpr tagNumbering Numberings[] = {
    {SFCKind::InitialStep, "S", 0, CSFCElementBase::FirstNormalStep - 1},
    {SFCKind::Step, "S", CSFCElementBase::FirstNormalStep, 1000},
    {SFCKind::LadderBlock, "LAD", 0, 10000},
};

/// A jump or a reset only refers to its address.
bool OwnsAddress(const CSFCElementBase& element)
{
    return element.IsStep() || element.GetType() == SFCKind::LadderBlock;
}

/// One text for all spellings of a step's address or a block's name: "s020" is "S20".
QString Normalized(const QString& address)
{
    return g_fCanonicalAddress(address).toUpper();
}

} // namespace

const CGVTFileData* CSFCFileData::Globals() const
{
    // Without a data centre this is null, and TranStepString then falls back on the table of
    // SetGVTData.
    return m_dataCenter ? m_dataCenter->GetGVTData() : nullptr;
}

SFCElementPtr CSFCFileData::GetUpElement(tagElemPosition position) const
{
    return m_elements.Lookup({position.Row - 1, position.Column});
}

SFCElementPtr CSFCFileData::GetDownElement(tagElemPosition position) const
{
    return m_elements.Lookup({position.Row + 1, position.Column});
}

SFCElementPtr CSFCFileData::GetLeftElement(tagElemPosition position) const
{
    // Lookup has to check the position: column -1 of row 3 would give key 95, which is the last
    // cell of row 2.
    return m_elements.Lookup({position.Row, position.Column - 1});
}

SFCElementPtr CSFCFileData::GetFirstBlockbyName(const QString& name) const
{
    QString address = name;
    // The result can be ignored: on false the text stays as it was, which is right for a block
    // name or a plain address.
    CSFCElementBase::TranStepString(address, true, Globals());
    address = Normalized(address);
    // The map runs by row, then column, so of several matches the topmost wins, then the leftmost.
    for (const auto& [key, element] : m_elements) {
        if (OwnsAddress(*element) && Normalized(element->GetSoftAddr(true, Globals())) == address)
            return element;
    }
    return nullptr;
}

int CSFCFileData::GetFirstUnuseID(SFCKind kind, const CGVTFileData* globals) const
{
    const auto* numbering = std::ranges::find(Numberings, kind, &tagNumbering::kind);
    // Transitions, jumps, resets and lines are not numbered.
    if (numbering == std::end(Numberings))
        return -1;

    // Gathering the names once spares a walk over the chart for each candidate number.
    QSet<QString> used;
    for (const auto& [key, element] : m_elements) {
        if (OwnsAddress(*element))
            used.insert(Normalized(element->GetSoftAddr(true, globals)));
    }
    for (int number = numbering->first; number <= numbering->last; ++number) {
        // With S20 and S22 in use, a new step gets 21. The prefixes are in upper case to match
        // what Normalized returns.
        if (!used.contains(numbering->prefix + QString::number(number)))
            return number;
    }
    return -1;
}

bool CSFCFileData::SetAddressingWay(AddressWay way, const CGVTFileData* globals)
{
    bool changed = false;
    for (const auto& [key, element] : m_elements) {
        QString address = element->GetSoftAddr();
        // The translation works on a copy of the text, so the element changes only if it succeeds.
        if (element->HasSoftAddr() && CSFCElementBase::TranStepString(address, way == AddressWay::Addresses, globals)) {
            element->SetSoftAddr(address);
            changed = true;
        }
        // The compound assignment does not short-circuit, so each ladder is converted even after
        // an earlier change.
        if (CLDFileData* ladder = element->GetLDData())
            changed |= ladder->SetAddressingWay(way, tagSymbolScope{globals, &m_locals});
    }
    return changed;
}

bool CSFCFileData::ReplaceSubName(const QString& oldName, const QString& newName)
{
    bool changed = false;
    for (const auto& [key, element] : m_elements) {
        if (CLDFileData* ladder = element->GetLDData())
            changed |= ladder->ReplaceSubName(oldName, newName);
    }
    return changed;
}

bool CSFCFileData::FindInProg(const QString& caption, const QString& text, bool matchCase, bool wholeWord,
                              const CSFCElementBase*)
{
    // A hit shows the element's text, so an encrypted unit reports none.
    if (IsDataCrypted())
        return false;
    bool found = false;
    for (const auto& [key, element] : m_elements) {
        if (InstructionMatches(element->GetSoftAddr(), text, matchCase, wholeWord)) {
            FileHit(*element, caption);
            found = true;
        }
        if (CLDFileData* ladder = element->GetLDData())
            found |= ladder->FindInProg(caption, text, matchCase, wholeWord, element.get());
    }
    return found;
}

void CSFCFileData::FileHit(const CSFCElementBase& element, const QString& caption)
{
    // The text counts from 1 and ChartCell from 0: the cell in row 0, column 3 reads "row 1,
    // column 4".
    CErrorCenter::AddMessage({.Text = tr("%1, row %2, column %3: %4")
                                          .arg(caption, QString::number(element.GetRow() + 1),
                                               QString::number(element.GetCol() + 1), element.GetSoftAddr()),
                              .Page = MessagePage::Search,
                              .UnitName = caption,
                              .Kind = PositionKind::SfcCell,
                              .ChartCell = element.GetCoordinate(),
                              .Cell = {-1, -1}});
}

void CSFCFileData::Serialize(CArchive& archive)
{
    // These copies carry the present content when storing and receive the new content when
    // loading.
    CLVTData locals = m_locals;
    CSFCElemList elements = m_elements.GetAllElements();
    // The order of these calls is the stored layout, so a change here affects both directions.
    CProFileData::Serialize(archive);
    TransferMark(archive, "SFC 1");
    locals.Serialize(archive);
    elements.Serialize(archive);
    if (archive.IsStoring() || !archive.Ok())
        return;

    m_locals = std::move(locals);
    m_elements.RemoveAll();
    // Of two elements with the same position, the later one stays.
    for (const SFCElementPtr& element : elements)
        m_elements.SetAt(element);
}

// Symbols are resolved first, so switching a step between symbol and address does not change what
// is written for its name. An element's comment is left out, except that of a line, which comes
// with its Serialize.
void CSFCFileData::StoreBuildInput(CArchive& archive)
{
    archive.WriteText(GetPassword());
    m_locals.StoreBuildInput(archive);
    for (const auto& [key, element] : m_elements) {
        archive.Write<qint32>(key);
        archive.Write<SFCKind>(element->GetType());
        archive.WriteText(element->GetSoftAddr(true, Globals()));
        // A line has no ladder, so its strokes are written instead.
        if (const CLDFileData* ladder = element->GetLDData())
            ladder->StoreGridBuildInput(archive, {Globals(), &m_locals});
        else if (element->GetType() == SFCKind::Line)
            element->Serialize(archive);
    }
}
