/*
 * Checks a typed PLC element name and keeps the type list, the status mark and the comment beside
 * it in step. Each change of the text runs Check, which looks up the types that the element can be
 * read as, compares them with those the page accepts, refreshes the other widgets and emits
 * Changed. SetElementText and SetAllowedTypes lead to the same check, so they may be called in
 * either order. The wanted type survives an invalid entry and is selected again once the list
 * offers it.
 */
#include "app/visualpanel/sheets/ElementAddressCtrl.h"

#include "app/framework/elements/PLCDataTypeHelper.h"
#include "app/visualpanel/model/ElementTag.h"
#include "datamodel/core/DataCenter.h"
#include "datamodel/core/variables/GVTFileData.h"

#include <QComboBox>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>

namespace {

constexpr int StatusExtent = 20;

QPixmap StatusPicture(const QWidget& widget, bool accepted)
{
    const QIcon icon =
        accepted ? QIcon::fromTheme("dialog-ok-apply", widget.style()->standardIcon(QStyle::SP_DialogApplyButton))
                 : QIcon::fromTheme("dialog-cancel", widget.style()->standardIcon(QStyle::SP_DialogCancelButton));
    return icon.pixmap(StatusExtent, StatusExtent);
}

} // namespace

// The data centre is held by reference and must outlive the control.
CDlgElementAddressCtrl::CDlgElementAddressCtrl(const CDataCenter& dataCenter, bool withType, QWidget* parent)
    : QWidget(parent), m_dataCenter(dataCenter), m_withType(withType), m_edit(new QLineEdit), m_types(new QComboBox),
      m_status(new QLabel), m_comment(new QLabel)
{
    m_edit->setObjectName("element");
    m_edit->setToolTip(tr("The PLC element, such as M0 or D100"));
    m_types->setObjectName("dataType");
    m_types->setToolTip(tr("The type in which the element is read"));
    m_types->setVisible(withType);
    m_types->setEnabled(false);
    m_status->setObjectName("status");
    m_status->setFixedSize(StatusExtent, StatusExtent);
    m_comment->setObjectName("comment");
    m_comment->setEnabled(false); // grey, as a comment is
    m_comment->setTextInteractionFlags(Qt::NoTextInteraction);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins({});
    grid->addWidget(m_edit, 0, 0);
    grid->addWidget(m_types, 0, 1);
    grid->addWidget(m_status, 0, 2);
    grid->addWidget(m_comment, 1, 0, 1, 3);
    grid->setColumnStretch(0, 1);
    setFocusProxy(m_edit);

    connect(m_edit, &QLineEdit::textChanged, this, &CDlgElementAddressCtrl::Check);
    // The activated signal comes only from a choice by the user. Refilling the list in
    // FillTypeList therefore neither overwrites m_dataType here nor emits a second Changed.
    connect(m_types, &QComboBox::activated, this, [this](int index) {
        m_dataType = static_cast<DataType>(m_types->itemData(index).toInt());
        emit Changed();
    });
}

void CDlgElementAddressCtrl::SetElementText(const QString& reference)
{
    const _PLCElementTag tag = g_fSplitElementTag(reference);
    // The type is set before the text, because setText runs Check, which selects m_dataType in the
    // list. An unchanged text sends no signal, so Check is then called directly.
    m_dataType = tag.type;
    if (m_edit->text() == tag.name)
        Check();
    else
        m_edit->setText(tag.name);
}

void CDlgElementAddressCtrl::SetAllowedTypes(DataTypes types)
{
    m_allowedTypes = types;
    Check();
}

QString CDlgElementAddressCtrl::GetElementText() const
{
    if (!m_withType)
        return m_elementName;
    return m_elementName + u':' + DataTypeName(m_dataType);
}

void CDlgElementAddressCtrl::Check()
{
    m_valid = false;
    const QString name = m_edit->text().trimmed().toUpper();
    m_comment->clear();
    if (!name.isEmpty()) {
        const DataTypes types = CPLCDataTypeHelper(m_dataCenter).GetAllowedTypes(name);
        if (types & m_allowedTypes) {
            m_valid = true;
            m_elementTypes = types;
        }
    }
    if (m_valid) {
        m_elementName = name;
        FillTypeList();
        QString comment;
        if (const CGVTFileData* globals = m_dataCenter.GetGVTData();
            globals && globals->FindCommentByAddress(name, comment))
            m_comment->setText(comment);
    } else {
        // m_dataType is left alone here: a half-typed name on the way to another element does not
        // lose a chosen INT.
        m_elementName.clear();
        m_types->clear();
        m_types->setEnabled(false);
    }
    // Spaces alone count as nothing typed: the mark is then cleared instead of showing a refusal.
    ShowStatus(!name.isEmpty());
    emit Changed();
}

void CDlgElementAddressCtrl::FillTypeList()
{
    m_types->clear();
    for (const DataType type : AllDataTypes) {
        if (m_elementTypes.testFlag(type) && m_allowedTypes.testFlag(type))
            m_types->addItem(DataTypeName(type), static_cast<int>(type));
    }
    // A type that is not offered gives way to the first in the list: if the element and the page
    // have WORD and INT in common, a former REAL becomes WORD.
    int selected = m_types->findData(static_cast<int>(m_dataType));
    if (selected < 0 && m_types->count() > 0) {
        selected = 0;
        m_dataType = static_cast<DataType>(m_types->itemData(0).toInt());
    }
    m_types->setCurrentIndex(selected);
    // One type leaves the list as it was: it is only switched on where there is a choice.
    if (m_types->count() > 1)
        m_types->setEnabled(true);
}

void CDlgElementAddressCtrl::ShowStatus(bool typed)
{
    if (!typed) {
        m_status->clear();
        m_status->setToolTip({});
        return;
    }
    m_status->setPixmap(StatusPicture(*this, m_valid));
    m_status->setToolTip(m_valid ? tr("The element is accepted") : tr("No element of an accepted type"));
}
