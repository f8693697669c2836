#pragma once

#include "app/editors/ladder/document/LDClip.h"
#include "app/editors/ladder/document/LDInserter.h"

#include <QCoreApplication>

class CLDDoc;

/// Puts a clip into a document's ladder. Every instruction is verified anew: the clip may come from a project with
/// another PLC model or other symbols.
class CLDPaster
{
    Q_DECLARE_TR_FUNCTIONS(CLDPaster)

public:
    /// `target` is where the clip's top left cell goes.
    CLDPaster(CLDDoc& document, const tagLDClip& clip, tagElemPosition target);

    bool Fits() const;
    void MakeRoom(CLDEdit& edit, bool openRows) const;
    /// Tells the user of each element that is refused, and goes on as long as the user wants.
    void PasteElements(CLDEdit& edit);
    tagElemPosition GetLastCell() const { return m_lastCell; }

private:
    tagElemPosition TargetOf(tagElemPosition source) const;
    bool PasteElement(CLDEdit& edit, const CLDElement& element, tagElemPosition cell);
    bool PasteInstruction(CLDEdit& edit, const CLDElement& element, tagElemPosition cell);
    bool Passes(std::optional<LDRefusal> refusal) const;
    bool GoesOnWithout(const CLDElement& element);

    CLDDoc& m_document;
    const tagLDClip& m_clip;
    const tagElemPosition m_target;
    const tagLDCellBlock m_block;
    const tagLDInsertOptions m_options;
    tagElemPosition m_lastCell;
    bool m_asking = true;
};
