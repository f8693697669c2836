#pragma once

#include "app/online/monitor/registers/RegisterFile.h"
#include "app/services/Prompts.h"
#include "comm/link/CommRecords.h"

#include <QDialog>

class CDataCenter;
class CVSFlexGrid;
class QLineEdit;
class QPushButton;

/// Moves a block of D registers between the PLC, a grid and a file. The link is open already.
class CReadWriteDElementsDlg : public QDialog
{
    Q_OBJECT

public:
    enum Column { Name, Value, Base, Comment };

    explicit CReadWriteDElementsDlg(const CDataCenter& dataCenter, QWidget* parent = nullptr);

    RegisterRows GetRows() const;

private:
    using Action = void (CReadWriteDElementsDlg::*)();

    void CreateGrid();
    void CreateLayout();
    QPushButton* CreateButton(const QString& objectName, const QString& text, Action action);
    void ShowRows(const RegisterRows& rows);
    void OnValueEdited(int row);

    void OnRead();
    void OnWrite();
    void OnSave();
    void OnLoad();

    /// Tells the user when the PLC model lacks the register.
    bool CheckRegister(int number);
    /// Appends to `rows` until a request fails.
    bool ReadRegisters(int first, int last, RegisterRows& rows) const;
    /// How many rows were written before a request failed.
    static size_t WriteRegisters(const RegisterRows& rows);

    const CDataCenter& m_dataCenter;
    CMessagePrompts m_prompts{this};
    QLineEdit* m_first = nullptr;
    QLineEdit* m_last = nullptr;
    CVSFlexGrid* m_grid = nullptr;
    QString m_textBeforeEdit;
};
