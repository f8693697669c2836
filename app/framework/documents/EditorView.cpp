/*
 * A view joins its document's list when constructed and leaves it once, in Detach or else in the
 * destructor, which then leaves the document untouched.
 */
#include "app/framework/documents/EditorView.h"

#include "app/framework/documents/MDIDocument.h"

#include <utility>

CEditorView::CEditorView(CMDIDocument& document) : m_document(document)
{
    m_document.m_views.push_back(this);
}

CEditorView::~CEditorView()
{
    if (!m_detached)
        std::erase(m_document.m_views, this);
}

void CEditorView::Detach()
{
    if (!std::exchange(m_detached, true))
        std::erase(m_document.m_views, this);
}
