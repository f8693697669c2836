#pragma once

#include <QDialog>

class QLineEdit;

/// Asks for the text of a ladder's comment line.
class CLDDlgLDComment : public QDialog
{
    Q_OBJECT

public:
    explicit CLDDlgLDComment(QWidget* parent = nullptr);

    QString GetComment() const;
    void SetComment(const QString& comment);

    void accept() override;

private:
    QLineEdit* m_comment;
};
