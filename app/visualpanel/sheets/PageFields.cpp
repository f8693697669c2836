/*
 * Makes and fills the small widgets that property pages have in common, so that names, texts and
 * time formats come out alike. The widgets are returned without a parent, and the page's layout
 * has to take them over. Time lists keep milliseconds as item data and seconds as text, which is
 * why selection goes by data and not by text.
 */
#include "app/visualpanel/sheets/PageFields.h"

#include "app/visualpanel/sheets/ColorButton.h"
#include "app/visualpanel/sheets/ImagePage.h"
#include "app/visualpanel/sheets/LabelPage.h"
#include "app/visualpanel/sheets/TabSheet.h"
#include "platform/Numbers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>

QLineEdit* CPageFields::Edit(const QString& objectName, const QString& text)
{
    auto* edit = new QLineEdit(text);
    edit->setObjectName(objectName);
    return edit;
}

QCheckBox* CPageFields::Check(const QString& objectName, const QString& text, bool checked)
{
    auto* box = new QCheckBox(text);
    box->setObjectName(objectName);
    box->setChecked(checked);
    return box;
}

QComboBox* CPageFields::Combo(const QString& objectName)
{
    auto* list = new QComboBox;
    list->setObjectName(objectName);
    list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return list;
}

QLabel* CPageFields::PageHint(const QString& objectName, const QString& text)
{
    auto* hint = new QLabel(text);
    hint->setObjectName(objectName);
    hint->setWordWrap(true);
    return hint;
}

QLabel* CPageFields::BuddyLabel(const QString& text, QWidget* field)
{
    auto* label = new QLabel(text);
    label->setBuddy(field);
    return label;
}

CXColorButton* CPageFields::ColorButton(const QString& objectName, tagColor color)
{
    auto* button = new CXColorButton;
    button->setObjectName(objectName);
    button->SetColor(color);
    return button;
}

void CPageFields::AddTimes(QComboBox& list, int first, int last, int step, const QString& pattern)
{
    // `last` is included only when whole steps from `first` reach it: 100 to 1000 by 400 gives
    // 100, 500 and 900. `step` must be above zero, or the loop does not end.
    for (int milliseconds = first; milliseconds <= last; milliseconds += step)
        list.addItem(pattern.arg(Seconds(milliseconds)), milliseconds);
}

void CPageFields::AddBlinkingTimes(QComboBox& list)
{
    AddTimes(list, ShortestBlink, LongestBlink, 500, SecondsPattern());
}

QString CPageFields::Seconds(int milliseconds)
{
    // 1500 is a whole number of tenths and gives "1.5"; 1250 is not and gives "1.25".
    return FormatFixed(milliseconds / 1000.0, milliseconds % 100 == 0 ? 1 : 2);
}

void CPageFields::SelectData(QComboBox& list, int data)
{
    // findData gives -1 when nothing matches; the maximum raises that to 0, the first item, but
    // leaves -1 for an empty list.
    list.setCurrentIndex(std::max(list.findData(data), list.count() > 0 ? 0 : -1));
}

int CPageFields::SelectedData(const QComboBox& list, int none)
{
    return list.currentIndex() < 0 ? none : list.currentData().toInt();
}

QString CPageFields::ReadElementRefused()
{
    return tr("The element to read is missing or of a type that this object cannot show. Enter an element such as "
              "M0 or D100.");
}

QString CPageFields::WriteElementRefused()
{
    return tr("The element to write is missing or of a type that this object cannot write. Enter an element such as "
              "M0 or D100.");
}

QString CPageFields::SecondsPattern()
{
    return tr("%1 s");
}

QString CPageFields::NoBlinking()
{
    return tr("No blinking");
}

void CPageFields::AddStatePages(CDlgTabSheet& sheet, CControl& object, CControlShape& shape, CControlLabel& labels,
                                int stateCount)
{
    sheet.AddPage(std::make_unique<CDlgControlShape>(sheet, shape, object, stateCount));
    // The label page keeps a reference to `labels`, which must therefore outlive the page.
    sheet.AddPage(std::make_unique<CDlgControlLabel>(sheet, labels, stateCount));
}
