#include "app/shell/project/dialogs/DlgChooseBackupFile.h"

#include "app/shell/project/dialogs/ChooseBackupFileButton.h"
#include "app/shell/project/file/ProjectPaths.h"

#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QLabel>

namespace {

QLabel* CreateLabel(const QString& text, QColor color)
{
    auto* label = new QLabel(text);
    label->setWordWrap(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
    return label;
}

} // namespace

CDlgChooseBackupFile::CDlgChooseBackupFile(QWidget* parent)
    : QDialog(parent), m_projectButton(CreateButton("projectFile", RecoveryChoice::ProjectFile)),
      m_backupButton(CreateButton("backupFile", RecoveryChoice::Backup)), m_explanation(CreateLabel({}, Qt::black))
{
    m_explanation->setObjectName("explanation");
    setWindowTitle(tr("Recover Project"));
    m_projectButton->SetTitle(tr("Last saved"), Qt::black);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    buttons->setContentsMargins(layout->contentsMargins());
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->addWidget(CreateChoices());
    layout->addWidget(buttons);
}

void CDlgChooseBackupFile::SetFiles(const QString& projectFile, const QString& backupFile)
{
    m_projectButton->SetFile(projectFile);
    const bool autoSaved = backupFile == BackupPathOf(projectFile);
    const QString offered = autoSaved ? tr("The auto-saved copy may hold changes that you did not save.")
                                      : tr("A save was stopped before it ended. The copy that it was writing may "
                                           "hold changes that the last saved file lacks, or be incomplete.");
    const QString choice = tr("Click the file to open; the other is kept beside it, with \"old_\" before its name.");
    m_explanation->setText(tr("%1 %2", "what the copy is, then what to do").arg(offered, choice));
    m_backupButton->SetTitle(autoSaved ? tr("Auto-saved") : tr("Interrupted save"), Qt::blue);
    m_backupButton->SetFile(backupFile);
    m_backupButton->setFocus();
}

QWidget* CDlgChooseBackupFile::CreateChoices()
{
    constexpr int headingPixels = 15;
    QLabel* heading = CreateLabel(tr("This project was not closed properly."), Qt::red);
    QFont font = heading->font();
    font.setWeight(QFont::Medium);
    font.setPixelSize(headingPixels);
    heading->setFont(font);

    auto* choices = new QWidget(this);
    QPalette palette = choices->palette();
    palette.setColor(QPalette::Window, Qt::white);
    choices->setPalette(palette);
    choices->setAutoFillBackground(true);

    auto* layout = new QVBoxLayout(choices);
    layout->addWidget(heading);
    layout->addWidget(m_explanation);
    layout->addWidget(m_projectButton);
    layout->addWidget(m_backupButton);
    return choices;
}

CChooseBackupFileButton* CDlgChooseBackupFile::CreateButton(const QString& objectName, RecoveryChoice choice)
{
    auto* button = new CChooseBackupFileButton(this);
    button->setObjectName(objectName);
    connect(button, &QAbstractButton::clicked, this, [this, choice] {
        m_choice = choice;
        accept();
    });
    return button;
}
