#pragma once

#include "catalogue/records/Element.h"

#include <QTabBar>

#include <vector>

/// One tab for each class of elements that a table can show.
class CElemClassTabs : public QTabBar
{
    Q_OBJECT

public:
    CElemClassTabs();

    /// Raises no signal. The selected class stays selected when it still has a tab, or else the first is.
    void SetClasses(std::vector<ElemClass> classes);
    ElemClass CurrentClass() const;
    /// False when the class has no tab.
    bool SelectClass(ElemClass elemClass);

private:
    std::vector<ElemClass> m_classes;
};
