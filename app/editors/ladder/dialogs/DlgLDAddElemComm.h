#pragma once

#include <QDialog>

class CLDDoc;
class QLineEdit;

/// Edits the comments of one element's operands in the global variable table.
class CDlgLDAddElemComm : public QDialog
{
    Q_OBJECT

public:
    /// System registers, module words and local words are left out: their comments are not the table's to change.
    CDlgLDAddElemComm(const QStringList& addresses, CLDDoc& document, QWidget* parent = nullptr);

    void accept() override;

private:
    QString LabelOf(const QString& address) const;

    CLDDoc& m_document;
    std::vector<std::pair<QString, QLineEdit*>> m_rows;
};
