#pragma once

#include "app/editors/text/wizards/LoopPage.h"
#include "app/editors/text/wizards/SubroutinePage.h"
#include "app/editors/text/wizards/WizardFrame.h"
#include "app/services/Services.h"
#include "catalogue/XMLHDSetQueryer.h"
#include "compiler/ILParser.h"

/// The check of the loop's page `index` on leaving it forward: the operands' against the model's limits, the output Y
/// with the verifier.
template <typename Settings>
WizardCheck CheckLoopPage(const Settings& settings, int index, const tagLoopLimits& limits, CVerifier* verifier)
{
    switch (index) {
    case 0:
        return ValidatePage1(settings, limits);
    case 1:
        return ValidatePage2(settings);
    case 2:
        return ValidatePage3(settings, verifier);
    default:
        return ValidatePage4(settings);
    }
}

/// The frame of the PID wizards: four pages of the loop, each checked on leaving it, then the subroutine's name.
/// A wizard over it hands `AddLoopPages` the table of its pages. Its settings have the `block`, `limits`,
/// `reverseAction`, `name` and `writeComments` that the pages and the frame share, and beside them the checks of each
/// page that `CheckLoopPage` runs, `ValidatePage1(settings, const tagLoopLimits&)` to `ValidatePage4`, and
/// `BuildILText`.
template <typename Settings>
class CLoopGuide : public CWizardFrame
{
public:
    /// What the pages hold now.
    Settings GetSettings() const
    {
        Settings settings = m_settings;
        for (int index = 0; index < std::ssize(m_pages); ++index) {
            if (WasShown(index))
                m_pages.at(index)->Read(settings);
        }
        if (WasShown(LastPage)) {
            settings.name = m_last->Name();
            settings.writeComments = m_last->WritesComments();
        }
        return settings;
    }

protected:
    static constexpr int LastPage = LoopPageCount;

    using CWizardFrame::CWizardFrame;

    /// The four pages of the loop from their table; the subroutine's page follows.
    void AddLoopPages(const LoopPages<Settings>& pages)
    {
        for (int index = 0; index < std::ssize(pages); ++index) {
            m_pages.at(index) = new CLoopPage<Settings>(pages.at(index));
            AddPage(m_pages.at(index), pages.at(index).heading);
        }
        AddPage(m_last, QCoreApplication::translate("CWizardFrame", "Subroutine"));
    }

    void InitializePage(int index, bool first) override
    {
        m_settings = GetSettings();
        if (index == LastPage)
            m_last->Initialize(m_settings.name, first);
        else
            m_pages.at(index)->Initialize(m_settings, first, Limits());
    }

    bool LeavePage(int index) override
    {
        m_settings = GetSettings();
        return Accepts(CheckLoopPage(m_settings, index, Limits(), m_services.module.GetILParser()));
    }

    std::optional<CGeneratedUnit> Finish() override
    {
        m_settings = GetSettings();
        if (const std::optional<QString> fault = SubroutineNameFault(m_settings.name, m_services.project)) {
            ShowFault({*fault, "name"});
            return std::nullopt;
        }
        return BuildILText(m_settings);
    }

    QString SubroutineName() const override { return m_last->Name(); }

private:
    tagLoopLimits Limits() const
    {
        const CXMLHDSetQueryer* hardware = m_services.module.GetHDSetQueryer();
        if (!hardware)
            return {};
        return {hardware->GetAddressLimitByName(u"D"), hardware->GetAddressLimitByName(u"U"),
                hardware->GetAddressLimitByName(u"Y", 8)};
    }

    Settings m_settings;
    std::array<CLoopPage<Settings>*, LoopPageCount> m_pages{};
    CDlgSubroutinePage* m_last = new CDlgSubroutinePage;
};
