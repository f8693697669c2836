#include "app/online/monitor/plc/DlgPLCInfo.h"

#include "app/online/monitor/plc/PLCInfoReport.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QTreeWidget>

namespace {

constexpr int ModuleNameColumn = 1;
constexpr int DescriptionLines = 3;

void FillPropertyGrid(QTreeWidget& grid, const std::vector<tagInfoGroup>& groups)
{
    QFont bold = grid.font();
    bold.setBold(true);
    for (const tagInfoGroup& group : groups) {
        auto* title = new QTreeWidgetItem(&grid, {group.title});
        title->setFont(0, bold);
        title->setBackground(0, grid.palette().window());
        title->setFirstColumnSpanned(true);
        for (const auto& [name, value] : group.items)
            new QTreeWidgetItem(title, {name, value});
    }
    grid.expandAll();
    grid.resizeColumnToContents(0);
    grid.setColumnWidth(0, grid.columnWidth(0) + grid.indentation());
}

/// The properties, and below them the current one in full: the text of an error seldom fits its row.
QLayout* CreateProperties(const std::vector<tagInfoGroup>& groups)
{
    auto* grid = new QTreeWidget;
    grid->setObjectName("properties");
    grid->setColumnCount(2);
    grid->setHeaderHidden(true);
    FillPropertyGrid(*grid, groups);

    auto* description = new QLabel;
    description->setObjectName("description");
    description->setTextFormat(Qt::PlainText);
    description->setWordWrap(true);
    description->setAlignment(Qt::AlignTop);
    description->setFrameShape(QFrame::StyledPanel);
    description->setMargin(4);
    description->setTextInteractionFlags(Qt::TextSelectableByMouse);
    description->setMinimumHeight((DescriptionLines + 1) * description->fontMetrics().height());
    QObject::connect(grid, &QTreeWidget::currentItemChanged, description, [description](const QTreeWidgetItem* item) {
        description->setText(item ? item->text(0) + u'\n' + item->text(1) : QString());
    });
    grid->setCurrentItem(grid->topLevelItem(0)->child(0));

    auto* layout = new QVBoxLayout;
    layout->addWidget(grid, 1);
    layout->addWidget(description);
    return layout;
}

void AddModuleList(QBoxLayout& layout, const QString& objectName, const QString& caption, const QString& nameHeader,
                   const CPLCInfoReport::ModuleRows& rows)
{
    auto* list = new QTreeWidget;
    list->setObjectName(objectName);
    list->setRootIsDecorated(false);
    list->setHeaderLabels({CDlgPLCInfo::tr("No."), nameHeader, CDlgPLCInfo::tr("Inputs"), CDlgPLCInfo::tr("Outputs"),
                           CDlgPLCInfo::tr("Version")});
    list->header()->setStretchLastSection(false);
    list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    list->header()->setSectionResizeMode(ModuleNameColumn, QHeaderView::Stretch);
    for (const QStringList& row : rows)
        new QTreeWidgetItem(list, row);

    auto* label = new QLabel(caption);
    label->setBuddy(list);
    layout.addWidget(label);
    layout.addWidget(list);
}

} // namespace

CDlgPLCInfo::CDlgPLCInfo(const tagPLCInfo& info, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("PLC Information"));
    const CPLCInfoReport report(info);

    auto* modules = new QVBoxLayout;
    AddModuleList(*modules, "ioModules", tr("&I/O modules:"), tr("Module"), report.GetIOModules());
    AddModuleList(*modules, "specialModules", tr("&Special modules:"), tr("Module Type"), report.GetSpecialModules());
    auto* columns = new QHBoxLayout;
    columns->addLayout(CreateProperties(report.GetGroups()), 1);
    columns->addLayout(modules, 1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addWidget(buttons);
    resize(900, 620);
}
