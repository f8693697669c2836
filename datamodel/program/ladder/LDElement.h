#pragma once

#include "catalogue/records/CompileResult.h"
#include "catalogue/records/ElemPosition.h"
#include "catalogue/records/Element.h"
#include "datamodel/core/variables/Symbols.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class CArchive;
class CDataCenter;
class CForceTable;
class CGDIItems;
class CLDElement;
class CSoftAddrMap;
class QPainter;

using LDElementPtr = std::shared_ptr<CLDElement>;

enum class LDViewMode { Edit = 0, Monitor = 1 };

constexpr bool IsContactKind(ElemKind kind)
{
    return kind == ElemKind::LD || kind == ElemKind::LDI || kind == ElemKind::LDP || kind == ElemKind::LDF;
}

constexpr bool IsOutputKind(ElemKind kind)
{
    return kind == ElemKind::Out || kind == ElemKind::Box;
}

constexpr bool IsLineKind(ElemKind kind)
{
    return kind == ElemKind::HorizontalLine || kind == ElemKind::VerticalLine;
}

/// One contact, coil, box, line or comment of a ladder. It knows nothing of its neighbours: whether it is in series or
/// in parallel follows from where it stands.
class CLDElement
{
public:
    static constexpr int ColumnCount = 32;
    static constexpr int LastColumn = ColumnCount - 1;
    /// Network start rows are stored in 16 bits.
    static constexpr int LastRow = 0xFFFF;

    /// `text` is the operand of a contact or coil, the whole line of a box or compare, or a comment line's comment.
    /// The width follows from it.
    explicit CLDElement(ElemKind kind, tagElemPosition position = {0, 0}, QString text = {});

    static constexpr int KeyOf(tagElemPosition position) { return position.Row * KeysPerRow + position.Column; }

    ElemKind GetType() const { return m_kind; }
    bool IsOutput() const { return IsOutputKind(m_kind); }
    bool IsCallIns() const;

    // An element that lies in a ladder is found by its position: move it through the ladder, or take it out first.
    tagElemPosition GetPosition() const { return m_position; }
    int GetRow() const { return m_position.Row; }
    int GetCol() const { return m_position.Column; }
    int GetKey() const { return KeyOf(m_position); }
    void SetPosition(tagElemPosition position) { m_position = position; }
    void MoveUp(int rows) { m_position.Row -= rows; }
    void MoveDown(int rows) { m_position.Row += rows; }

    /// In cells.
    int GetWidth() const { return m_width; }
    /// The first column right of the element.
    int GetEndCol() const { return m_position.Column + m_width; }
    /// Takes the width that the text asks for, as far as the grid allows.
    void FitWidthToText();

    /// Whether a vertical line runs from the element's left edge to the next row.
    bool HasVLine() const { return m_verticalLink || m_kind == ElemKind::VerticalLine; }
    void SetVLine(bool linked) { m_verticalLink = linked; }
    void ClearVLine() { m_verticalLink = false; }

    const QString& GetText() const { return m_text; }
    /// Keeps the width, and asks for the operand list to be made anew.
    void SetText(const QString& text);
    /// Takes the text and its width from a verified instruction.
    void SetVerifyResult(const tagCompileResult& result, bool symbols);
    QString GetInsFromVerifyResult(const tagCompileResult& result, bool symbols) const;

    /// Contacts and compares answer in their LD form; lines and comment lines with nothing.
    QString GetInstructionName() const;
    QString GetWholeInstruction() const;
    QStringList GetOperands() const;
    /// The text with its operands in that form.
    QString GetTextAs(AddressWay way, const tagSymbolScope& scope) const;
    bool DoFind(const QString& text, bool matchCase, bool wholeWord) const;

    /// An element with this flag is drawn in the comment colours and is not watched. It is still compiled.
    bool GetCommentFlag() const { return m_commentFlag; }
    void SetCommentFlag(bool shown);

    // Monitoring. The operand list is made on demand, while the re-create flag is set.
    bool GetCreateListFlg() const { return m_recreate; }
    void SetRecreateFlag(bool recreate) { m_recreate = recreate; }
    /// One record per operand, in address form. An operand that stays the same keeps its value.
    void ReCreateAddrList(const tagCompileResult& result, const CDataCenter& dataCenter);
    void ClearSoftAddrList() { m_softAddrs.clear(); }
    std::vector<tagSoftAddr>& GetSoftAddrList() { return m_softAddrs; }
    const std::vector<tagSoftAddr>& GetSoftAddrList() const { return m_softAddrs; }
    void AddSoftrAddrToMap(CSoftAddrMap& map) const;
    void AddSoftrAddrToList(std::vector<tagSoftAddr>& list) const;
    /// Takes the operands' values and force states; true when one changed. The map and the table, which may be null,
    /// number X and Y in decimal.
    bool GetAddrListFromMap(const CSoftAddrMap& values, const CForceTable* forceTable);

    /// Draws into the element's cells, shifted by minus `dx` and `dy`. The tables may be null.
    void Draw(QPainter& painter, LDViewMode mode, const CLVTData* locals, const CGVTFileData* globals, int dx,
              int dy) const;
    void DrawVLine(QPainter& painter, int dx, int dy) const;

    /// Everything but the kind. A position outside the grid fails the archive.
    void Serialize(CArchive& archive);

    static const CGDIItems* GetGDIItems() { return m_gdiItems; }
    static void SetGDIItems(const CGDIItems* items) { m_gdiItems = items; }

    // The grid's measures in pixels, shared by all ladders. From the top, a cell holds the text band, the graphic
    // band, one line for the live value and the comment lines.
    static inline int m_nGridWidth = 0;
    static inline int m_nGridHeight = 0;
    static inline int m_nGridText = 0;
    static inline int m_nGridGraph = 0;
    static inline int m_nGridBlank = 0;
    static inline int m_nLeftMargin = 0;
    static inline int m_nCharWidth = 0;
    static inline int m_nCharHeight = 0;

    /// Non-zero while the units of an imported project are read.
    static inline int m_nCusGraphFlg = 0;

private:
    static constexpr int KeysPerRow = 100;

    bool HoldsWholeLine() const { return m_kind == ElemKind::Box || m_kind == ElemKind::Compare; }
    bool HoldsOperandOnly() const;
    int WidthOfText() const;

    static inline const CGDIItems* m_gdiItems = nullptr;

    ElemKind m_kind;
    tagElemPosition m_position;
    QString m_text;
    int m_width = 1;
    bool m_verticalLink = false;
    bool m_commentFlag = false;
    bool m_recreate = true;
    std::vector<tagSoftAddr> m_softAddrs;
};

class CLDHLine : public CLDElement
{
public:
    explicit CLDHLine(tagElemPosition position = {0, 0}) : CLDElement(ElemKind::HorizontalLine, position) {}
};

/// Stands for a vertical line in a cell that holds nothing else. It conducts nothing sideways.
class CLDVLine : public CLDElement
{
public:
    explicit CLDVLine(tagElemPosition position = {0, 0}) : CLDElement(ElemKind::VerticalLine, position) {}
};
