#pragma once

#include "datamodel/program/sfc/SFCElementBase.h"

/// Strokes from the middle of a cell to any of its four edges. A single horizontal stroke belongs to a selection, a
/// parallel (double) one to a simultaneous branch.
class CSFCLine final : public CSFCElementBase
{
public:
    explicit CSFCLine(tagElemPosition position, bool up = false, bool down = false, bool left = false,
                      bool right = false, bool parallel = false);
    CSFCLine(const CSFCLine&) = default;

    bool IsUpConnect() const { return m_up; }
    bool IsDownConnect() const { return m_down; }
    bool IsLeftConnect() const { return m_left; }
    bool IsRightConnect() const { return m_right; }
    bool IsParallel() const { return m_parallel; }
    void SetUpConnect(bool connected) { m_up = connected; }
    void SetDownConnect(bool connected) { m_down = connected; }
    void SetLeftConnect(bool connected) { m_left = connected; }
    void SetRightConnect(bool connected) { m_right = connected; }

    bool IsDownConnectable() const override { return m_down; }
    void Serialize(CArchive& archive) override;

private:
    SFCElementPtr Clone() const override { return std::make_shared<CSFCLine>(*this); }

    bool m_up;
    bool m_down;
    bool m_left;
    bool m_right;
    bool m_parallel;
};

/// Null unless the element is a line.
inline std::shared_ptr<CSFCLine> AsSFCLine(const SFCElementPtr& element)
{
    return std::dynamic_pointer_cast<CSFCLine>(element);
}
