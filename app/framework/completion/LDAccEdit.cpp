#include "app/framework/completion/LDAccEdit.h"

#include "app/framework/SettingDefaults.h"
#include "app/framework/completion/ACListBox.h"
#include "app/framework/completion/ACListBoxToolTip.h"
#include "datamodel/core/ConfigPersist.h"

#include <QKeyEvent>

namespace {

constexpr QPoint ListOffset(10, 20);

int FirstWordStart(const QString& text)
{
    return static_cast<int>(std::ranges::find_if_not(text, [](QChar c) { return c.isSpace(); }) - text.begin());
}

} // namespace

CLDAccEdit::CLDAccEdit(InsQueryerSource instructions, QWidget* parent)
    : QLineEdit(parent), m_list(new CACListBox(*this, std::move(instructions))),
      m_completionEnabled(CConfigPersist::ReadNumber(Setting::CompletionTips, 1) != 0)
{
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (isVisible())
            UpdateCompletion();
    });
    connect(m_list, &CACListBox::accepted, this, &CLDAccEdit::InsertCandidate);
}

void CLDAccEdit::UpdateCompletion()
{
    if (!m_completionEnabled)
        return;
    const QString line = text().mid(FirstWordStart(text())).toUpper();
    m_list->UpdateList(line, static_cast<int>(line.size()), mapToGlobal(cursorRect().topLeft()) + ListOffset);
}

void CLDAccEdit::InsertCandidate()
{
    const QString line = text();
    const int start = FirstWordStart(line);
    const auto end = std::find_if(line.begin() + start, line.end(), [](QChar c) { return c.isSpace(); });
    setSelection(start, static_cast<int>(end - line.begin()) - start);
    insert(m_list->GetSelectedText() + ' ');
}

void CLDAccEdit::keyPressEvent(QKeyEvent* event)
{
    QLineEdit::keyPressEvent(event);
    if ((event->key() == Qt::Key_Left || event->key() == Qt::Key_Right) && m_list->GetTip().isVisible())
        UpdateCompletion();
}
