#pragma once

#include "app/visualpanel/sheets/ShapeButton.h"
#include "catalogue/records/DataType.h"

#include <QDialog>
#include <QString>
#include <QWidget>

#include <memory>
#include <vector>

class CControl;
class CDataCenter;
class CDlgElementAddressCtrl;
class CDlgTabSheet;
class QDialogButtonBox;
class QTabWidget;
class QTimer;

/// The notifications that the pages of one sheet send each other through CDlgTabSheet::NotifyPages. The codes are
/// agreed between the pages of one kind, so two may share a number.
namespace PageNotification {
/// The numeric object's accepted data types changed; the value is 0.
constexpr int DataTypesChanged = 1;
/// The number of the object's states changed (a word lamp's); the value is the new count.
constexpr int StateCountChanged = 1;
/// The numeric object's sample text changed; the value is 0.
constexpr int SampleTextChanged = 2;
} // namespace PageNotification

/// What the pages of an object sheet need besides the object: the project, against which element names are checked,
/// and the image libraries' chooser. Every object sheet has a data centre.
struct tagSheetServices
{
    const CDataCenter* dataCenter = nullptr;
    CShapeButton::Chooser chooseImage;
};

/// One page of a property sheet. It edits the data that it was built on (an object, or a part of it) and writes into
/// it only when asked to apply.
///
/// A page guarantees to its sheet:
/// - Validate(true) changes nothing that the user sees outside the sheet; on refusal the page itself has shown a
/// message
///   box that says why, and has put the focus on the field at fault.
/// - Validate(false) writes its values into the edited data; it is only called after every page passed Validate(true).
class CDlgTabPage : public QWidget
{
    Q_OBJECT

public:
    /// `caption` is the text of the page's tab.
    CDlgTabPage(CDlgTabSheet& sheet, const QString& caption);

    CDlgTabSheet& GetSheet() const { return m_sheet; }

    /// With `checkOnly` checks the input, and may update values derived from it in the edited copy (and tell the other
    /// pages through CDlgTabSheet::NotifyPages); otherwise writes it into the edited data. False refuses.
    virtual bool Validate(bool checkOnly) = 0;
    /// Another page of the same sheet announces a change; the codes are agreed between the pages of one kind.
    virtual void OnSiblingChanged(int code, int value);
    /// While the page is the current one, a few times a second: for tool buttons whose check state follows the data.
    virtual void UpdateControls();

protected:
    /// Shows why the input is refused, as an error box over the page, and puts the user on the field at fault. False.
    bool Refuse(QWidget& field, const QString& message);
    /// A field for a PLC element of the sheet's project, showing `reference`.
    CDlgElementAddressCtrl* CreateElementControl(const QString& objectName, bool withType, DataTypes allowed,
                                                 const QString& reference);

private:
    CDlgTabSheet& m_sheet;
};

/// A modal property sheet: tabbed pages with OK and Cancel.
///
/// It guarantees:
/// - The user never leaves a page whose Validate(true) refuses: neither the mouse, the keys of the tab bar, its wheel,
///   nor Ctrl+Tab and Ctrl+Shift+Tab switch away from it.
/// - OK first checks every page in order and stays open at the first refusal, showing that page; nothing is applied
///   then. Only when all pass does it apply them: the last page first, then the others in order. Should one refuse now,
///   the sheet stays open and the pages applied before keep their values in the edited data.
/// - exec() returns Accepted only after every page has been applied. Cancel writes nothing.
/// - The sheet owns its pages and deletes each once, with itself.
///
/// A sheet of one kind derives from it, keeps its own typed pointer to what it edits and adds its pages in its
/// constructor with AddPage. An object sheet edits a copy of the object, which its caller swaps in after OK.
class CDlgTabSheet : public QDialog
{
    Q_OBJECT

public:
    /// The pages that every object sheet ends with, after the kind's own.
    enum class CommonPage {
        /// Only for an object whose enable or visibility may follow the PLC.
        Security,
        /// Only for an object that another object of its panel refers to.
        Relevance,
        Profile,
    };

    /// `object` is the object being edited, or null for a sheet that edits no object (the panel's own).
    explicit CDlgTabSheet(CControl* object, QWidget* parent = nullptr);
    /// An object sheet whose pages ask for elements or images.
    CDlgTabSheet(CControl* object, tagSheetServices services, QWidget* parent = nullptr);
    ~CDlgTabSheet() override;

    CControl* GetObject() const { return m_object; }
    const tagSheetServices& GetServices() const { return m_services; }

    /// Appends a page; the sheet takes it.
    CDlgTabPage& AddPage(std::unique_ptr<CDlgTabPage> page);
    int GetPageCount() const { return static_cast<int>(m_pages.size()); }
    CDlgTabPage& GetPage(int index) const { return *m_pages.at(index); }
    int GetCurrentPage() const;

    /// Calls OnSiblingChanged on every page except `sender`, in page order.
    void NotifyPages(CDlgTabPage* sender, int code, int value);
    /// Shows the page at `index` and gives it the focus, without checking the page that was shown.
    void ShowPage(int index);
    /// Goes to the page at `index` when the current page accepts its input; false when it refused.
    bool SwitchToPage(int index);

    /// The common pages that an object sheet gets, in order.
    static std::vector<CommonPage> CommonPagesFor(const CControl& object);

    /// "<name> (<kind>) Properties", with "???" for an object without a name.
    void SetObjectCaption(const QString& kindName);

    int exec() override;
    void accept() override;

protected:
    /// Makes a common page over the edited object.
    virtual std::unique_ptr<CDlgTabPage> CreateCommonPage(CommonPage kind);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void AppendCommonPages();
    bool HandleTabBarEvent(QEvent* event);
    void Cycle(int step);

    CControl* m_object;
    tagSheetServices m_services;
    QTabWidget* m_tabs;
    QDialogButtonBox* m_buttons;
    QTimer* m_idle;
    std::vector<CDlgTabPage*> m_pages;
    bool m_commonPagesAdded = false;
};
