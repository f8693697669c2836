/*
 * Rebuilds a tab bar from a list of classes, using the tab index as the index into m_classes, so
 * the two must change together.
 */
#include "app/editors/text/tables/form/ElemClassTabs.h"

CElemClassTabs::CElemClassTabs()
{
    setObjectName("classTabs");
    setExpanding(false);
}

void CElemClassTabs::SetClasses(std::vector<ElemClass> classes)
{
    if (classes == m_classes)
        return;
    const QSignalBlocker quiet(this);
    // Read while the old list still matches the tabs.
    const ElemClass selected = CurrentClass();
    while (count() > 0)
        removeTab(0);
    m_classes = std::move(classes);
    for (const ElemClass elemClass : m_classes)
        addTab(elemClass == ElemClass::Other ? tr("Other") : ElemClassName(elemClass));
    // Where this fails, the first tab, current since it was added, stays selected.
    SelectClass(selected);
    // A bar that is not on screen yet does not tell its layout that it has grown.
    updateGeometry();
}

ElemClass CElemClassTabs::CurrentClass() const
{
    // An empty bar answers X, so a first list opens on X if it has it.
    return currentIndex() < 0 ? ElemClass::X : m_classes.at(currentIndex());
}

bool CElemClassTabs::SelectClass(ElemClass elemClass)
{
    const auto found = std::ranges::find(m_classes, elemClass);
    if (found != m_classes.end())
        setCurrentIndex(static_cast<int>(found - m_classes.begin()));
    return found != m_classes.end();
}
