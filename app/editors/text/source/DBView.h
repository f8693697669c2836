#pragma once

#include "app/editors/text/source/TextBaseView.h"

/// The editor of the data block: the initial values of D registers, a line for each register or run of registers.
class CDBView : public CTextBaseView
{
    Q_OBJECT

public:
    explicit CDBView(CMDIDocument& document);

    ViewKind GetViewKind() const override { return ViewKind::DataBlock; }
    void OnActivated() override;
    void OnDeactivated() override { LayOutAllLines(); }

private:
    std::vector<tagStyledWord> StyleLine(const QString& line) const override;
    bool VerifyLine(const QString& line, QString& message, tagCompileResult& result) override;
    QString FormatLine(const tagCompileResult& result) const override;
    void ShowContextMenu(QPoint position) override;

    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void OnTypedChar(QChar character);
    void LayOutAllLines();
    QString TableCommentOf(const QString& address) const;

    bool m_afterBlank = false;
};
