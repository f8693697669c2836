#pragma once

#include "app/editors/ladder/document/LDDoc.h"
#include "datamodel/program/sfc/SFCFileData.h"

class CSFCView;

/// The document of the chart editor. It makes every change of the chart an undo step, and keeps track of the windows
/// that show its elements' ladders. Those have histories of their own, and close with the chart.
class CSFCDoc : public CLDDoc
{
    Q_OBJECT

public:
    explicit CSFCDoc(const tagServices& services);

    void SetFileData(std::shared_ptr<CProFileData> data) override;
    void OnCloseDocument() override;

    CSFCFileData& GetChart() const { return static_cast<CSFCFileData&>(*GetFileData()); }
    CSFCElemMap& GetSFCElemMap() const { return GetChart().GetSFCElemMap(); }
    int GetLastRow() const { return GetSFCElemMap().GetLastRow(); }
    /// Whether an element stands in the row or below it.
    bool ReachesRow(int row) const { return !GetSFCElemMap().empty() && row >= 0 && row <= GetLastRow(); }
    CSFCView* GetSFCView() const;
    const CGVTFileData* GetGlobals() const;

    /// Less strict than IsEditable: an element's properties can be changed while the chart is monitored.
    bool AcceptsCommands() const;
    bool ExecuteChartCommand(std::unique_ptr<UNDO::Command> command);
    void Undo() override;
    void Redo() override;

    bool InsertRow(int row);
    bool DeleteRow(int row);
    void ClearElements(const CSFCElemList& elements);
    /// `newElement` is a changed copy of the old one.
    bool SwapElement(const SFCElementPtr& oldElement, const SFCElementPtr& newElement);
    /// Replaces what stands in their cells. Elements outside the chart are left out.
    void PlaceElements(CSFCElemList elements);
    void InsertTreeInstruction(const QString& text) override;

    /// An initial or a normal step, as its number says; it is not placed yet.
    SFCElementPtr CreateStep(QString address, const QString& comment, tagElemPosition position) const;
    /// Writes a step as its symbol or its address, whichever is being shown; true when the text changed.
    bool ConvertAddressForm(QString& text) const;
    void SetAddressingWay(bool symbols) override;

    // The ladders of the elements. A window is known by its document; null stands for none.
    CLDDoc* GetInnerLadderWindow(const SFCElementPtr& element) const;
    CLDDoc* ActivateInnerLadder(const SFCElementPtr& element);
    CLDDoc* OpenInnerLadder(const SFCElementPtr& element);
    CLDDoc* OpenInnerLadderAt(int key) { return OpenInnerLadder(GetSFCElemMap().Lookup(key)); }
    bool CloseInnerLadder(const SFCElementPtr& element);
    void CloseInnerLadders(const CSFCElemList& elements);
    void CloseAllInnerLadders();

    // Only addresses are replaced, each as an undo step of its own. A refusal has been shown.
    LDReplaceResult ReplaceInElement(tagElemPosition position, const QString& find, const QString& replacement);
    int ReplaceAll(const tagLDQuery& query, const QString& replacement);

    void SetUpdateFlag() override;
    void SetMonitorMode(bool monitoring) override;
    bool CollectMonitorElements(CMonitElemBuff& buffer) override;
    bool UpdateMonitorValues(const CMonitElemBuff& buffer) override;
    void RepaintMonitor() override { SetUpdateFlag(); }

private:
    void UpdateChartViews() { UpdateAllViews(GetLVTView()); }
    void OnInnerLadderClosed(const CLDDoc* ladder);
    /// Why the element cannot be given that address; empty when it can.
    QString AddressRefusal(const CSFCElementBase& element, const QString& address, const QString& replacement) const;
    CSFCElemList GetVisibleSteps() const;

    /// By element and not by cell, since rows move under an open window.
    std::map<SFCElementPtr, QPointer<CLDDoc>> m_ladderWindows;
};
