/*
 * Changes a library in two ways that end differently. The name is written only once OK has passed
 * the check, while renumbering acts on the library at once, after a question, and outlasts Cancel.
 * A caller therefore has to look at the renumbered flag however the dialog was closed.
 */
#include "app/visualpanel/images/LibraryNameDialog.h"

#include "app/framework/dialogs/OkCancel.h"
#include "app/services/Prompts.h"
#include "datamodel/core/panel/VisualPanelResourceManager.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

CDlgChangeLibraryName::CDlgChangeLibraryName(CVisualPanelImageLib& library,
                                             const CVisualPanelResourceManager& libraries, QWidget* parent)
    : QDialog(parent), m_library(library), m_libraries(libraries), m_name(new QLineEdit(library.Name))
{
    setWindowTitle(tr("Library Name"));
    m_name->setObjectName("libraryName");
    m_name->setMinimumWidth(260);
    m_name->setFocus();
    m_name->setCursorPosition(m_name->text().size());

    auto* renumber = new QPushButton(tr("&Renumber Images"));
    renumber->setObjectName("renumber");
    // Push buttons in a QDialog are auto-default, so without this Enter could press the renumber
    // button instead of OK.
    renumber->setAutoDefault(false);
    renumber->setToolTip(tr("Gives the images of the library the numbers 0, 1, 2 and on, in their order"));
    connect(renumber, &QPushButton::clicked, this, &CDlgChangeLibraryName::Renumber);

    auto* form = new QFormLayout;
    form->addRow(tr("&Name:"), m_name);
    form->addRow({}, renumber);
    LayOutWithOkCancel(*this, {form});
}

void CDlgChangeLibraryName::accept()
{
    const QString name = m_name->text().trimmed();
    // The library goes along with the name so that its own present name does not count as taken,
    // and OK without a change can go through.
    if (!m_libraries.CanNameUserLibrary(m_library, name)) {
        CMessagePrompts(this, CMessagePrompts::Title::Window)
            .Remind(tr("Please enter a name that no other library of the project has."));
        m_name->setFocus();
        return;
    }
    m_library.Name = name;
    QDialog::accept();
}

void CDlgChangeLibraryName::Renumber()
{
    if (CMessagePrompts(this, CMessagePrompts::Title::Window)
            .AskBeforeDiscarding(tr("Number the images of this library 0, 1, 2 and on?\nPanel objects that show an "
                                    "image of it keep the old number and may then show another image or none."),
                                 PromptIcon::Warning)) {
        m_library.RenumberImages();
        // Set only after a yes and not cleared again, since neither a refused name nor Cancel
        // brings the old numbers back.
        m_renumbered = true;
    }
}
