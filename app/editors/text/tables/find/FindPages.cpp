/*
 * Builds the two pages of the find sheet and turns their clicks into requests. CSearchPage lays
 * out the common controls; the derived constructors add their own fields and buttons to it. A
 * click checks the texts first and emits requested only when they pass. The sheet then fetches the
 * values through ReadControls, and it brings its texts to a page through Activate.
 */
#include "app/editors/text/tables/find/FindPages.h"

#include "app/services/Prompts.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>

namespace {

constexpr int MaxTextLength = 32;
constexpr int FieldWidthInCharacters = 30;

} // namespace

CSearchPage::CSearchPage()
    : m_fields(new QFormLayout), m_buttons(new QVBoxLayout), m_matchCase(new QCheckBox(tr("Match &case"))),
      m_wholeWord(new QCheckBox(tr("&Whole words only")))
{
    auto* options = new QVBoxLayout;
    auto* columns = new QHBoxLayout(this);
    // The layouts are joined before they are filled, so that widgets belong to the page at once;
    // setTabOrder needs both of its widgets in one window.
    columns->addLayout(options, 1);
    columns->addLayout(m_buttons);
    options->addLayout(m_fields);
    m_findWhat = AddTextField(tr("Fi&nd what:"), "findWhat");

    m_matchCase->setObjectName("matchCase");
    m_wholeWord->setObjectName("wholeWord");
    options->addWidget(m_matchCase);
    options->addWidget(m_wholeWord);
    options->addStretch();

    // AddButton counts on the stretch and the Close button staying the last two items.
    m_buttons->addStretch();
    auto* close = new QPushButton(tr("Close"));
    close->setObjectName("close");
    close->setAutoDefault(false);
    m_buttons->addWidget(close);
    connect(close, &QPushButton::clicked, this, &CSearchPage::cancelled);
}

QLineEdit* CSearchPage::AddTextField(const QString& label, const QString& name)
{
    auto* field = new QLineEdit;
    field->setObjectName(name);
    field->setMaxLength(MaxTextLength);
    field->setMinimumWidth(fontMetrics().averageCharWidth() * FieldWidthInCharacters);
    m_fields->addRow(label, field);
    // Null while the find field itself is made. A later field is moved up to follow it, before the
    // options.
    if (m_findWhat)
        setTabOrder(m_findWhat, field);
    return field;
}

QPushButton* CSearchPage::AddButton(const QString& text, const QString& name, const std::function<void()>& action)
{
    constexpr int StretchAndClose = 2;
    auto* button = new QPushButton(text);
    button->setObjectName(name);
    // Enter repeats the search, whichever button has the focus.
    button->setAutoDefault(false);
    // With the stretch and Close alone the count is 2 and the button goes to 0; the next goes to 3
    // - 2 = 1, so buttons keep the order of the calls.
    m_buttons->insertWidget(m_buttons->count() - StretchAndClose, button);
    // Close moves behind the newest button in the tab order.
    setTabOrder(button, m_buttons->itemAt(m_buttons->count() - 1)->widget());
    connect(button, &QPushButton::clicked, this, action);
    return button;
}

void CSearchPage::Activate(const tagFindRequest& texts)
{
    m_findWhat->setText(texts.findWhat);
}

// Fields without a control here, such as the action, keep what the sheet put there.
void CSearchPage::ReadControls(tagFindRequest& request) const
{
    request.findWhat = GetFindWhat();
    request.matchCase = m_matchCase->isChecked();
    request.wholeWord = m_wholeWord->isChecked();
}

QString CSearchPage::GetFindWhat() const
{
    return m_findWhat->text();
}

void CSearchPage::FocusFindText()
{
    m_findWhat->setFocus();
    m_findWhat->selectAll();
}

bool CSearchPage::CheckFindText()
{
    // Blanks count as text; only an empty field is refused.
    return !GetFindWhat().isEmpty() || Refuse(tr("Enter the text to find."), *m_findWhat);
}

bool CSearchPage::Refuse(const QString& reason, QLineEdit& field)
{
    CMessagePrompts(this).Warn(reason);
    field.setFocus();
    return false;
}

// The buttons are made in the order in which the members are declared, which is also their order
// on screen.
CFindPage::CFindPage()
    : m_findUp(AddButton(tr("Find &Up"), "findUp", [this] { Find(false); })),
      m_findDown(AddButton(tr("Find &Down"), "findDown", [this] { Find(true); }))
{
    setObjectName("findPage");
    // The keys click the buttons, so both ways share the same checks.
    new QShortcut(Qt::SHIFT | Qt::Key_F3, this, m_findUp, &QPushButton::click);
    new QShortcut(Qt::Key_F3, this, m_findDown, &QPushButton::click);
}

void CFindPage::Activate(const tagFindRequest& texts)
{
    CSearchPage::Activate(texts);
    // Both pages share the dialog's one default button, so the page shown has to claim it.
    m_findDown->setDefault(true);
}

void CFindPage::Find(bool down)
{
    m_findUp->setFocus();
    if (CheckFindText())
        emit requested(FindAction::FindNext, down);
}

CReplacePage::CReplacePage()
    : m_replaceWith(AddTextField(tr("Re&place with:"), "replaceWith")),
      m_find(AddButton(tr("Find &Up"), "findUp", [this] { Find(); })),
      m_replace(AddButton(tr("&Replace"), "replace", [this] { Replace(FindAction::Replace); })),
      m_replaceAll(AddButton(tr("Replace &All"), "replaceAll", [this] { Replace(FindAction::ReplaceAll); }))
{
    setObjectName("replacePage");
}

void CReplacePage::Activate(const tagFindRequest& texts)
{
    CSearchPage::Activate(texts);
    m_replaceWith->setText(texts.replaceWith);
    m_find->setDefault(true);
    m_find->setFocus();
}

void CReplacePage::ReadControls(tagFindRequest& request) const
{
    CSearchPage::ReadControls(request);
    request.replaceWith = m_replaceWith->text();
}

void CReplacePage::EnableReplace(bool enabled)
{
    m_replace->setEnabled(enabled);
    m_replaceAll->setEnabled(enabled);
}

void CReplacePage::Find()
{
    if (CheckFindText())
        emit requested(FindAction::FindNext, false);
}

void CReplacePage::Replace(FindAction action)
{
    if (action == FindAction::Replace)
        m_replace->setFocus();
    // The checks stop at the first failure, so the user gets one warning at a time.
    if (CheckFindText() && CheckReplacement())
        emit requested(action, false);
}

bool CReplacePage::CheckReplacement()
{
    if (m_replaceWith->text().isEmpty())
        return Refuse(tr("Enter the text to put in its place."), *m_replaceWith);
    // Compared exactly, so replacing X0 by x0 passes.
    if (m_replaceWith->text() == GetFindWhat())
        return Refuse(tr("The replacement is the same as the text to find. Change one of them."), *m_replaceWith);
    return true;
}
