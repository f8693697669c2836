/*
 * Three maps lead from a help context, a dialog class or a kind of window to its help. A view page
 * names only a context, so finding its topic takes two steps, ContextOf and then TopicOf. The maps
 * store the topic pointers as given, so the texts must outlive this object.
 */
#include "app/framework/documents/FeatureHelp.h"

void CFeatureHelp::AddPages(std::initializer_list<tagPage> pages)
{
    for (const auto& [context, topic] : pages) {
        // try_emplace keeps the first entry when a context comes twice; the assertion reports that
        // only in builds that have assertions enabled.
        [[maybe_unused]] const bool added = m_pages.try_emplace(context, topic).second;
        Q_ASSERT_X(added, "CFeatureHelp::AddPages", "a help context is filed twice");
    }
}

void CFeatureHelp::AddDialogPage(const QMetaObject& dialogClass, const char* topic)
{
    [[maybe_unused]] const bool added = m_dialogPages.try_emplace(&dialogClass, topic).second;
    Q_ASSERT_X(added, "CFeatureHelp::AddDialogPage", "a dialog is filed twice");
}

void CFeatureHelp::AddViewPage(ViewKind kind, HelpContext context)
{
    [[maybe_unused]] const bool added = m_viewPages.try_emplace(kind, context).second;
    Q_ASSERT_X(added, "CFeatureHelp::AddViewPage", "a kind of window is filed twice");
}

const char* CFeatureHelp::TopicOf(HelpContext context) const
{
    const auto found = m_pages.find(context);
    return found != m_pages.end() ? found->second : nullptr;
}

const char* CFeatureHelp::TopicOfDialog(const QMetaObject& dialogClass) const
{
    // A dialog of a family, such as an object's property sheet, shares the page of the family.
    for (const QMetaObject* kind = &dialogClass; kind; kind = kind->superClass()) {
        // The walk starts at the class itself, so its own page wins over that of a base.
        if (const auto found = m_dialogPages.find(kind); found != m_dialogPages.end())
            return found->second;
    }
    return nullptr;
}

std::optional<HelpContext> CFeatureHelp::ContextOf(ViewKind kind) const
{
    const auto found = m_viewPages.find(kind);
    return found != m_viewPages.end() ? std::optional(found->second) : std::nullopt;
}
