/*
 * Stores and loads lists of chart elements, each written after its kind so that loading can create
 * the right object before filling it, and shifts elements on the grid.
 */
#include "datamodel/program/sfc/SFCElemList.h"

#include "platform/Archive.h"

namespace {

void TransferElement(CArchive& archive, SFCElementPtr& element)
{
    if (archive.IsStoring())
        archive.Write<SFCKind>(element->GetType());
    else
        element = CSFCElementBase::CreateElem(archive.Read<SFCKind>(), {});

    // Creation may yield null for a kind that was read; the archive is then marked as failed.
    if (element)
        element->Serialize(archive);
    else
        archive.Fail();
}

} // namespace

void CSFCElemList::Serialize(CArchive& archive)
{
    CSFCElemList elements = *this;
    archive.TransferList(elements, [&](SFCElementPtr& element) { TransferElement(archive, element); });
    if (archive.Ok())
        swap(elements);
}

void CSFCElemList::MoveAllElements(int rowsUp, int columnsLeft)
{
    const auto moved = [](int coordinate, int distance) {
        // Moving up by 3 takes row 5 to row 2 but leaves row 2 where it is.
        return coordinate < distance ? coordinate : coordinate - distance;
    };
    for (const SFCElementPtr& element : *this)
        element->SetCoordinate({moved(element->GetRow(), rowsUp), moved(element->GetCol(), columnsLeft)});
}
