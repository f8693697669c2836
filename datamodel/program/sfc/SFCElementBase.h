#pragma once

#include "catalogue/records/ElemPosition.h"
#include "catalogue/records/Element.h"
#include "platform/Rect.h"

#include <QString>

#include <memory>

class CArchive;
class CGDIItems;
class CGVTFileData;
class CLDFileData;
class CSFCElementBase;
class QPainter;

using SFCElementPtr = std::shared_ptr<CSFCElementBase>;

enum class SFCKind : qint32 {
    InitialStep = 0,
    Step = 1,
    LadderBlock = 2,
    Transition = 3,
    Jump = 4,
    Reset = 5,
    Line = 6,
    // Reserved: no element has these kinds.
    Connector = 7,
    Unset = 8,
};

enum class SFCDrawForm { Normal, Selected, Monitor };

/// What every cell of a sequential function chart has. Lines are CSFCLine, everything else CSFCElement.
class CSFCElementBase
{
public:
    static constexpr int CellWidth = 72;
    static constexpr int CellHeight = 22;
    /// The space left of and above the first cell.
    static constexpr int Margin = 5;
    /// Steps from this number on are normal steps, those below it initial steps.
    static constexpr int FirstNormalStep = 20;

    virtual ~CSFCElementBase() = default;
    CSFCElementBase& operator=(const CSFCElementBase&) = delete;

    /// Null for a reserved or unknown kind.
    static SFCElementPtr CreateElem(SFCKind kind, tagElemPosition position, const QString& address = {});
    /// A copy with a ladder of its own; null for null.
    static SFCElementPtr CloneElem(const SFCElementPtr& element);

    static constexpr int GetMaxRows() { return 700; }
    static constexpr int GetMaxCols() { return 32; }
    static constexpr int GetItemKeyByCoordinate(tagElemPosition position, int columns = GetMaxCols())
    {
        return position.Row * columns + position.Column;
    }
    static constexpr tagElemPosition GetCoordByKey(int key, int columns = GetMaxCols())
    {
        return {key / columns, key % columns};
    }
    static tagRect GetCellRect(tagElemPosition position);

    SFCKind GetType() const { return m_kind; }
    bool IsStep() const { return m_kind == SFCKind::InitialStep || m_kind == SFCKind::Step; }
    bool IsJumpOrReset() const { return m_kind == SFCKind::Jump || m_kind == SFCKind::Reset; }
    bool HasInnerLAD() const { return IsStep() || m_kind == SFCKind::LadderBlock || m_kind == SFCKind::Transition; }
    /// Whether the address names a step. That of a ladder block is only its name.
    bool HasSoftAddr() const { return IsStep() || IsJumpOrReset(); }
    /// Whether the flow leaves the cell at its bottom.
    virtual bool IsDownConnectable() const = 0;
    /// Null unless HasInnerLAD.
    virtual CLDFileData* GetLDData() const { return nullptr; }

    // After moving an element that lies in a map, call the map's PutRightKey.
    tagElemPosition GetCoordinate() const { return m_position; }
    void SetCoordinate(tagElemPosition position) { m_position = position; }
    int GetRow() const { return m_position.Row; }
    int GetCol() const { return m_position.Column; }
    int GetItemKey(int columns = GetMaxCols()) const { return GetItemKeyByCoordinate(m_position, columns); }
    tagRect GetRect() const { return GetCellRect(m_position); }
    void MoveUp(int rows) { m_position.Row -= rows; }
    void MoveDown(int rows) { m_position.Row += rows; }
    void MoveRight(int columns) { m_position.Column += columns; }

    const QString& GetComment() const { return m_comment; }
    void SetComment(const QString& comment) { m_comment = comment; }

    /// The text as shown; with `asAddress` a step's symbol gives its address. A null table means that of SetGVTData.
    QString GetSoftAddr(bool asAddress = false, const CGVTFileData* globals = nullptr) const;
    void SetSoftAddr(const QString& address) { m_address = address; }

    /// The step as a watched element, with its value and force state.
    tagSoftAddr GetSoftAddrProp() const;
    void SetSoftAddrProp(const tagSoftAddr& watched);
    void SetForceProperty(bool forced) { m_forced = forced; }
    void SetDebugValue(const QString& value) { m_debugValue = value; }
    bool IsForced() const { return m_forced; }
    bool IsActive() const;

    void Select(bool selected) { m_selected = selected; }
    bool IsSelected() const { return m_selected; }

    /// Draws into GetRect, in the form that the selection and SetDebugStatus ask for. Comments need the neighbouring
    /// cells, so CSFCElemMap draws them.
    void Draw(QPainter& painter) const;
    void DrawNormal(QPainter& painter) const;

    /// Everything but the kind. A position outside the chart fails the archive.
    virtual void Serialize(CArchive& archive);

    /// "S" in either case, then digits.
    static bool IsStepString(const QString& text);
    /// Turns a step's symbol into its address or the other way round; false when there is no other form.
    static bool TranStepString(QString& text, bool toAddress, const CGVTFileData* globals = nullptr);

    static void SetDebugStatus(bool monitoring) { m_monitoring = monitoring; }
    static const CGDIItems* GetGDIItems() { return m_gdiItems; }
    static void SetGDIItems(const CGDIItems* items) { m_gdiItems = items; }
    /// Must be set to null again before the table goes.
    static void SetGVTData(const CGVTFileData* globals) { m_globals = globals; }

protected:
    CSFCElementBase(SFCKind kind, tagElemPosition position) : m_kind(kind), m_position(position) {}
    CSFCElementBase(const CSFCElementBase&) = default;

private:
    virtual SFCElementPtr Clone() const = 0;

    static inline bool m_monitoring = false;
    static inline const CGDIItems* m_gdiItems = nullptr;
    static inline const CGVTFileData* m_globals = nullptr;

    SFCKind m_kind;
    tagElemPosition m_position;
    QString m_address;
    QString m_comment;
    QString m_debugValue;
    bool m_forced = false;
    bool m_selected = false;
};
