/*
 * Edits the comments that the global variable table holds for an element's operands, one text
 * field per address. The constructor builds the fields from the first MaxOperands addresses and
 * keeps each address beside its field in m_rows. On OK, accept() reads m_rows back and passes all
 * the pairs to StoreOperandComments in one call; until then the table is not written. The dialog
 * keeps a reference to the document, which must outlive it, and the data center must already hold
 * a global table.
 */
#include "app/editors/ladder/dialogs/DlgLDAddElemComm.h"

#include "app/editors/ladder/dialogs/OperandComments.h"
#include "app/editors/ladder/document/LDDoc.h"
#include "app/framework/SettingDefaults.h"
#include "app/framework/dialogs/OkCancel.h"
#include "catalogue/records/Instruction.h"
#include "datamodel/core/DataCenter.h"
#include "datamodel/core/variables/GVTFileData.h"
#include "datamodel/core/variables/LVTData.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QRegularExpression>

namespace {

constexpr int DialogWidth = 380;
constexpr int BaseHeight = 60;
constexpr int RowHeight = 50;

} // namespace

CDlgLDAddElemComm::CDlgLDAddElemComm(const QStringList& addresses, CLDDoc& document, QWidget* parent)
    : QDialog(parent), m_document(document)
{
    setWindowTitle(tr("Element Comments"));
    const CGVTFileData& globals = *document.Services().module.GetDataCenter().GetGVTData();
    auto* form = new QFormLayout;
    form->setRowWrapPolicy(QFormLayout::WrapAllRows);
    for (const QString& address : addresses.mid(0, MaxOperands)) {
        // An address that stands twice gets one row, or the second would undo what was typed into the first.
        const bool listed = std::ranges::count(m_rows, address, &std::pair<QString, QLineEdit*>::first) > 0;
        // The list was cut to MaxOperands before this test, so a skipped address still uses up a
        // place. SD5 gets no row, while D5 does.
        if (listed || address.contains(QRegularExpression("SD|[UV#]")))
            continue;
        auto* edit = new QLineEdit(OperandComment(address, globals));
        edit->setObjectName(QString("comment%1").arg(m_rows.size()));
        LimitToCommentLength(*edit);
        // A form label with a field takes a single & as a shortcut mark, so one inside a symbol is
        // doubled to be shown.
        form->addRow(LabelOf(address).replace("&", "&&"), edit);
        m_rows.emplace_back(address, edit);
    }

    auto* buttons = CreateOkCancel(*this);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form, 1);
    layout->addWidget(buttons);
    // Three rows give a height of 60 + 3 * 50 = 210.
    resize(DialogWidth, BaseHeight + RowHeight * static_cast<int>(m_rows.size()));
}

void CDlgLDAddElemComm::accept()
{
    std::vector<std::pair<QString, QString>> comments;
    for (const auto& [address, edit] : m_rows)
        comments.emplace_back(address, edit->text());
    StoreOperandComments(comments, m_document.Services());
    QDialog::accept();
}

QString CDlgLDAddElemComm::LabelOf(const QString& address) const
{
    const CLVTData* locals = m_document.GetLVTData();
    const CGVTFileData& globals = *m_document.Services().module.GetDataCenter().GetGVTData();
    QString symbol;
    // A local name hides a global one for the same address. M0 with the symbol Start is labelled
    // "M0(Start)：".
    if (IsShowingSymbols() && !(locals && locals->FindNameByAddress(address, symbol)))
        globals.FindNameByAddress(address, symbol);
    return symbol.isEmpty() ? tr("%1：").arg(address) : tr("%1(%2)：").arg(address, symbol);
}
