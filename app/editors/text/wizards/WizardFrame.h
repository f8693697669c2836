#pragma once

#include "app/editors/text/wizards/GeneratedUnit.h"
#include "app/services/Help.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QStackedWidget;
struct tagServices;

/// A wizard that writes one instruction-list subroutine into the open project. It leads the user through its pages
/// with Back and Next, checks each page on leaving it forward, and on Finish adds the subroutine, writes the comments
/// of its registers into the global variable table when asked, and opens it.
///
/// Nothing reaches the project before Finish, and nothing at all when the wizard is cancelled or the subroutine
/// cannot be added. Enter does nothing: only the buttons move on.
class CWizardFrame : public QDialog
{
    Q_OBJECT

public:
    CWizardFrame(const tagServices& services, HelpContext help, QWidget* parent);

    int CurrentPage() const { return m_current; }

protected:
    /// Pages in their order, each with the heading that it shows above itself.
    void AddPage(QWidget* page, const QString& heading);
    /// Shows the first page; call it once every page is added.
    void Start();

    /// Runs each time the page is shown going forward, and at the start; not on Back. `first` at its first showing.
    virtual void InitializePage(int index, bool first) = 0;
    /// Whether the user may leave the page forward; it has shown its fault when not.
    virtual bool LeavePage(int index) = 0;
    /// The last page's checks, then the subroutine; nothing when the page refuses.
    virtual std::optional<CGeneratedUnit> Finish() = 0;
    virtual QString SubroutineName() const = 0;
    virtual QString CancelQuestion() const = 0;

    /// Whether the page has been shown, and so holds values of its own.
    bool WasShown(int index) const { return m_initialized.at(index); }

    /// Shows the fault, gives its field the keyboard with its text selected, and says whether the page may go on.
    bool Accepts(const WizardCheck& check);
    void ShowFault(const tagWizardFault& fault);

    const tagServices& m_services;

    void keyPressEvent(QKeyEvent* event) override;
    void reject() override;

private:
    void ShowPage(int index, bool initialize);
    void OnBack();
    void OnNext();
    void OnFinish();
    /// The lowest subroutine number that is free, or nothing.
    std::optional<int> FreeSubroutineNumber() const;
    /// False when the project has no room for it after all.
    bool CreateSubroutine(const CGeneratedUnit& unit, int number);

    HelpContext m_help;
    QLabel* m_heading;
    QStackedWidget* m_pages;
    QStringList m_headings;
    std::vector<bool> m_initialized;
    QPushButton* m_back;
    QPushButton* m_next;
    int m_current = 0;
};
