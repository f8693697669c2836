/*
 * Asks for the subroutine's name and whether its registers get comments. Initialize offers a name,
 * the field shortens what the user types, and Name and WritesComments return the result.
 */
#include "app/editors/text/wizards/SubroutinePage.h"

#include "app/editors/text/wizards/GeneratedUnit.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

CDlgSubroutinePage::CDlgSubroutinePage()
    : m_name(new QLineEdit),
      m_comments(new QCheckBox(tr("Write comments for the registers into the global variable table")))
{
    setObjectName("subroutinePage");
    SetIntroduction(tr("The wizard adds the subroutine to the project and opens it. Call it from a program with "
                       "CALL and its name."));
    m_name->setObjectName("name");
    m_comments->setObjectName("writeComments");
    auto* label = new QLabel(tr("Name of the subroutine:"));
    label->setBuddy(m_name);
    Grid().addWidget(label, 0, 0);
    Grid().addWidget(m_name, 0, 1, 1, 3);
    Grid().addWidget(m_comments, 1, 0, 1, 4);
    // A name is at most 20 bytes in the project file.
    connect(m_name, &QLineEdit::textEdited, this, [this](const QString& text) {
        // setText does not emit textEdited, so this cannot call itself. For the same reason a name
        // set by Initialize is not shortened here.
        if (const QString fitted = FitSubroutineName(text); fitted != text)
            m_name->setText(fitted);
    });
}

void CDlgSubroutinePage::Initialize(const QString& name, bool first)
{
    // Coming back to the page keeps the name that the user has typed.
    if (first)
        m_name->setText(name);
}

QString CDlgSubroutinePage::Name() const
{
    return m_name->text().trimmed();
}

bool CDlgSubroutinePage::WritesComments() const
{
    return m_comments->isChecked();
}
