#pragma once

#include "catalogue/records/DataType.h"

#include <QString>
#include <QWidget>

class CDataCenter;
class QComboBox;
class QLabel;
class QLineEdit;

/// The field in which a property page asks for a PLC element: the name, optionally the type to read it in, a mark
/// that shows at once whether the entry is acceptable, and the element's comment from the global variable table.
///
/// It guarantees:
/// - The entry is valid only when the trimmed, upper-cased name can be read as at least one of the allowed types; the
///   type list then offers exactly those types that both the element and the page accept, in the order BOOL, WORD,
///   INT, DWORD, DINT, REAL, and one of them is selected.
/// - The field keeps what the user typed; GetElementText gives the normalised name ("M0", or "M0:BOOL" with a type).
/// - It checks on every change of the text, also one made by the program, and says so with Changed.
///
/// It is the only place where a page checks an element name: a page refuses to close while IsValid is false, with
/// its own message.
class CDlgElementAddressCtrl : public QWidget
{
    Q_OBJECT

public:
    /// With `withType` the reference carries a data type, chosen from a list; otherwise it is the name alone.
    CDlgElementAddressCtrl(const CDataCenter& dataCenter, bool withType, QWidget* parent = nullptr);

    /// Shows a reference ("D0:INT", "M5") for editing.
    void SetElementText(const QString& reference);
    /// The types that the page accepts; none accepts nothing. Checks the entry again.
    void SetAllowedTypes(DataTypes types);

    bool IsValid() const { return m_valid; }
    /// The name, and with a type ":" and its name; empty while the entry is not valid.
    QString GetElementText() const;
    DataType GetDataType() const { return m_dataType; }
    /// The types that the element of the last valid entry can be read as.
    DataTypes GetElementTypes() const { return m_elementTypes; }

    /// The field in which the name is typed, for a page to focus.
    QLineEdit& GetEdit() const { return *m_edit; }

signals:
    /// The entry or the chosen type has changed.
    void Changed();

private:
    void Check();
    void FillTypeList();
    void ShowStatus(bool typed);

    const CDataCenter& m_dataCenter;
    const bool m_withType;
    QLineEdit* m_edit;
    QComboBox* m_types;
    QLabel* m_status;
    QLabel* m_comment;
    QString m_elementName;
    DataTypes m_allowedTypes;
    DataTypes m_elementTypes;
    DataType m_dataType = DataType::None;
    bool m_valid = false;
};
