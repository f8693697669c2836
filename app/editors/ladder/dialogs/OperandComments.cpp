/*
 * Reads and writes the comments of operands in the global variable table. Both directions turn the
 * operand into the same table address first, so a comment stored for PX3 is found again for X3.
 * Storing runs through one batch function, which changes the rows, refreshes the map, marks the
 * project and raises the event last, so that listeners meet a finished table.
 */
#include "app/editors/ladder/dialogs/OperandComments.h"

#include "app/services/Services.h"
#include "datamodel/core/DataCenter.h"
#include "datamodel/core/Events.h"
#include "datamodel/core/elements/ElemFunctions.h"
#include "datamodel/core/variables/GVTFileData.h"
#include "platform/CodePage936.h"

#include <QLineEdit>

namespace {

// Bytes in code page 936, where a Chinese character takes two: 20 of those fit, or 40 ASCII
// characters.
constexpr int MostCommentBytes = 40;

QString CommentAddress(const QString& operand)
{
    const QString address = g_fCanonicalAddress(operand);
    return address.startsWith("PX") || address.startsWith("PY") ? address.sliced(1) : address;
}

ElemClass GetGVTListOfAddress(const QString& address)
{
    // New rows for LM, V and Z addresses are filed in the list for other elements.
    const ElemClass list = CGVTFileData::ListOf(address);
    return list == ElemClass::LM || list == ElemClass::V || list == ElemClass::Z ? ElemClass::Other : list;
}

} // namespace

QString OperandComment(const QString& operand, const CGVTFileData& globals)
{
    QString comment;
    globals.FindCommentByAddress(CommentAddress(operand), comment);
    return comment;
}

void StoreOperandComment(const QString& operand, const QString& comment, const tagServices& services)
{
    StoreOperandComments({{operand, comment}}, services);
}

void StoreOperandComments(const std::vector<std::pair<QString, QString>>& comments, const tagServices& services)
{
    CGVTFileData* globals = services.module.GetDataCenter().GetGVTData();
    // Without a table nothing is stored, and no event is raised.
    if (!globals)
        return;
    for (const auto& [operand, comment] : comments) {
        const QString address = CommentAddress(operand);
        if (CGVTItem* row = globals->FindGVTItemByAddress(address))
            row->SetComment(comment);
        else
            globals->Add(std::make_unique<CGVTItem>(address, QString(), comment), GetGVTListOfAddress(address));
    }
    globals->RefreshMap();
    // An empty batch leaves the project unmarked, though the event still goes out.
    if (!comments.empty())
        services.project.SetModifiedFlag(true);
    CRHVEventManager::Instance().RaiseEvent(nullptr, CRHVEventGVTChanged());
}

bool IsSystemElement(const QString& address)
{
    return address.contains(u"SM") || address.contains(u"SD") || address.contains(u'U');
}

void LimitToCommentLength(QLineEdit& edit)
{
    // textEdited comes from the user's typing and not from setText(), so the cut below does not
    // trigger itself, and text set by the program is not cut.
    QObject::connect(&edit, &QLineEdit::textEdited, &edit, [&edit](const QString& text) {
        if (Cp936Length(text) > MostCommentBytes)
            edit.setText(LeftCp936(text, MostCommentBytes));
    });
}
