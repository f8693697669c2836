/*
 * Builds a dialog in which every choice is a button that closes it at once, so Cancel is the only
 * standard button. The constructor makes the frame with an empty column, and SetFiles then fills
 * in the explanation and one button per file, so it has to run before the dialog is shown. Each
 * button carries the path it stands for, and a click stores that path as the choice and accepts.
 * An empty path stands for the project file throughout.
 */
#include "app/shell/project/dialogs/DlgChooseBackupFile.h"

#include "app/shell/project/dialogs/ChooseBackupFileButton.h"

#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QFileInfo>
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
    : QDialog(parent), m_buttons(new QVBoxLayout), m_explanation(CreateLabel({}, Qt::black))
{
    m_explanation->setObjectName("explanation");
    setWindowTitle(tr("Recover Project"));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    // The dialog follows its contents, which grow when SetFiles adds the buttons.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // The margins move from the dialog to the button row, so that the white area can reach the
    // edges. They must be read before the next line clears them.
    buttons->setContentsMargins(layout->contentsMargins());
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->addWidget(CreateChoices());
    layout->addWidget(buttons);
}

// Each call appends buttons and removes none.
void CDlgChooseBackupFile::SetFiles(const QString& projectFile, const std::vector<tagRecoveryCopy>& copies)
{
    using Kind = tagRecoveryCopy::Kind;
    const auto has = [&](Kind kind) { return std::ranges::count(copies, kind, &tagRecoveryCopy::kind) > 0; };
    QStringList explanation;
    if (has(Kind::AutoSaved))
        explanation << tr("The auto-saved copy may hold changes that you did not save.");
    if (has(Kind::InterruptedSave))
        explanation << tr("A save was stopped before it ended. The copy that it was writing may hold changes that the "
                          "last saved file lacks, or be incomplete.");
    if (has(Kind::KeptElsewhere))
        explanation << tr("A copy of your changes could not be written beside the project, and was kept in the "
                          "program's own folder instead.");
    // Added whatever the copies are, so the list is never empty when takeFirst runs.
    explanation << tr("Click the file to open. Each of the others is kept, with \"old_\" before its name.");
    QString text = explanation.takeFirst();
    for (const QString& sentence : explanation)
        text = tr("%1 %2", "a sentence, then the next").arg(text, sentence);
    m_explanation->setText(text);

    if (QFileInfo::exists(projectFile))
        CreateButton("projectFile", {})->SetFile(projectFile);
    // Needs an entry for every kind, since at() throws for a missing one.
    const std::map<Kind, QString> titles = {{Kind::AutoSaved, tr("Auto-saved")},
                                            {Kind::InterruptedSave, tr("Interrupted save")},
                                            {Kind::KeptElsewhere, tr("Kept elsewhere")}};
    for (std::size_t index = 0; index < copies.size(); ++index) {
        // The names run backupFile, backupFile2, backupFile3.
        const QString name = index == 0 ? QString("backupFile") : QString("backupFile%1").arg(index + 1);
        CChooseBackupFileButton* button = CreateButton(name, copies[index].path);
        button->SetTitle(titles.at(copies[index].kind), Qt::blue);
        button->SetFile(copies[index].path);
        // The newest copy gets the focus, even though the project file stands above it.
        if (index == 0)
            button->setFocus();
    }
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
    // A plain child widget does not fill its background by itself, so the white would not show
    // without this.
    choices->setAutoFillBackground(true);

    auto* layout = new QVBoxLayout(choices);
    layout->addWidget(heading);
    layout->addWidget(m_explanation);
    layout->addLayout(m_buttons);
    return choices;
}

// An empty path also gives the button its "Last saved" title. For a copy, SetFiles sets the title
// afterwards.
CChooseBackupFileButton* CDlgChooseBackupFile::CreateButton(const QString& objectName, const QString& path)
{
    auto* button = new CChooseBackupFileButton(this);
    button->setObjectName(objectName);
    if (path.isEmpty())
        button->SetTitle(tr("Last saved"), Qt::black);
    m_buttons->addWidget(button);
    // The lambda holds its own copy of the path, as the argument is gone by the time of the click.
    connect(button, &QAbstractButton::clicked, this, [this, path] {
        m_choice = path;
        accept();
    });
    return button;
}
