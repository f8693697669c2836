#include "app/editors/ladder/dialogs/OperandComments.h"

#include "datamodel/core/Events.h"
#include "datamodel/core/elements/ElemFunctions.h"
#include "datamodel/core/variables/GVTFileData.h"
#include "platform/CodePage936.h"

#include <QLineEdit>

namespace {

constexpr int MostCommentBytes = 40;

QString CommentAddress(const QString& operand)
{
    const QString address = g_fCanonicalAddress(operand);
    return address.startsWith("PX") || address.startsWith("PY") ? address.sliced(1) : address;
}

ElemClass GetGVTListOfAddress(const QString& address)
{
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

bool StoreOperandComment(const QString& operand, const QString& comment, CGVTFileData& globals)
{
    const QString address = CommentAddress(operand);
    CGVTItem* row = globals.FindGVTItemByAddress(address);
    if (row)
        row->SetComment(comment);
    else
        globals.Add(std::make_unique<CGVTItem>(address, QString(), comment), GetGVTListOfAddress(address));
    return !row;
}

void AnnounceGVTChange(CGVTFileData& globals)
{
    globals.RefreshMap();
    CRHVEventManager::Instance().RaiseEvent(nullptr, CRHVEventGVTChanged());
}

void LimitToCommentLength(QLineEdit& edit)
{
    QObject::connect(&edit, &QLineEdit::textEdited, &edit, [&edit](const QString& text) {
        if (Cp936Length(text) > MostCommentBytes)
            edit.setText(LeftCp936(text, MostCommentBytes));
    });
}
