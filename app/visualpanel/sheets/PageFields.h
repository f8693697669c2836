#pragma once

#include "catalogue/records/DataType.h"
#include "platform/Color.h"

#include <QCoreApplication>
#include <QString>

class CControl;
class CControlLabel;
class CControlShape;
class CDlgTabPage;
class CDlgTabSheet;
class CXColorButton;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QWidget;

/// The small fields that the property pages share, and the refusals of the object sheets' general pages.
class CPageFields
{
    Q_DECLARE_TR_FUNCTIONS(CPageFields)

public:
    /// The element types that a word-sized or double-word integer may be read as.
    static constexpr DataTypes IntegerTypes = DataType::Word | DataType::Int | DataType::DWord | DataType::DInt;
    /// Those and REAL.
    static constexpr DataTypes NumberTypes = IntegerTypes | DataType::Real;

    static QLineEdit* Edit(const QString& objectName, const QString& text);
    static QCheckBox* Check(const QString& objectName, const QString& text, bool checked);
    static QComboBox* Combo(const QString& objectName);
    /// A line or two that says what the page's current choice does.
    static QLabel* PageHint(const QString& objectName, const QString& text);
    /// The label of a field, whose mnemonic goes to the field.
    static QLabel* BuddyLabel(const QString& text, QWidget* field);
    static CXColorButton* ColorButton(const QString& objectName, tagColor color);

    /// Items of `first` to `last` milliseconds in steps of `step`, each shown in seconds through `pattern` ("%1 s");
    /// the item data are the milliseconds.
    static void AddTimes(QComboBox& list, int first, int last, int step, const QString& pattern);
    /// A time in seconds, with one decimal, or two where a tenth does not hold it: "0.5", "1.0", "0.05".
    static QString Seconds(int milliseconds);
    /// The blinking times that lamps and texts offer, in steps of half a second.
    static constexpr int ShortestBlink = 500;
    static constexpr int LongestBlink = 10000;
    /// Items of the blinking times, each shown in seconds; the item data are the milliseconds.
    static void AddBlinkingTimes(QComboBox& list);
    /// Selects the item of that data; the first when none has it.
    static void SelectData(QComboBox& list, int data);
    /// The data of the selected item, or `none` without a selection.
    static int SelectedData(const QComboBox& list, int none = -1);

    /// The refusals that several kinds' pages share.
    static QString ReadElementRefused();
    static QString WriteElementRefused();
    /// The first item of the lists of blinking.
    static QString NoBlinking();
    /// The image page and the label page of an object that shows states.
    static void AddStatePages(CDlgTabSheet& sheet, CControl& object, CControlShape& shape, CControlLabel& labels,
                              int stateCount);
    /// "%1 s", for the time lists.
    static QString SecondsPattern();
};
