#pragma once

#include "app/framework/documents/EditorView.h"
#include "app/services/Help.h"

#include <QObject>

#include <initializer_list>
#include <map>
#include <optional>

/// Which help page the windows, dialogs and forms open. Each feature fills it while it registers, beside its menus,
/// and the help service files the frame's own pages in it too; the service asks it, and shows the contents for whatever
/// none named.
class CFeatureHelp
{
public:
    struct tagPage
    {
        HelpContext context;
        /// Its Markdown, in each language's folder of help/.
        const char* topic;
    };

    /// The pages that `IHelp::WinHelp` opens at the feature's contexts.
    void AddPages(std::initializer_list<tagPage> pages);
    /// F1 in a dialog of one of these classes, or of one derived from it that has no page of its own, opens the page.
    template <typename... Dialogs>
    void AddPageOfDialogs(const char* topic)
    {
        // Without its own meta-object a class would stand for its base, and give every dialog of that the page.
        static_assert((QtPrivate::HasQ_OBJECT_Macro<Dialogs>::Value && ...),
                      "a dialog's class is known by its Q_OBJECT");
        (AddDialogPage(Dialogs::staticMetaObject, topic), ...);
    }
    /// The frame's context help opens the context's page while a window or pane of that kind is active, and does not
    /// answer the command itself.
    void AddViewPage(ViewKind kind, HelpContext context);

    /// Null where none named the context.
    const char* TopicOf(HelpContext context) const;
    /// The page of the dialog's class, or of the nearest of its bases that has one; null where none has.
    const char* TopicOfDialog(const QMetaObject& dialogClass) const;
    std::optional<HelpContext> ContextOf(ViewKind kind) const;

private:
    void AddDialogPage(const QMetaObject& dialogClass, const char* topic);

    std::map<HelpContext, const char*> m_pages;
    std::map<const QMetaObject*, const char*> m_dialogPages;
    std::map<ViewKind, HelpContext> m_viewPages;
};
