#pragma once

#include <QDialog>

#include <optional>

class CCurveStyleFields;
class CDataCenter;
class COscilloAxisY;
class CQMCFieldSelector;
class IPlcLink;
class QComboBox;
class QLineEdit;

/// Fills a curve with a trace that the PLC logged into ranges of its D registers: one value per register (two for
/// 32-bit types), spaced by the logging interval from time 0, the ranges one after another. OK reads the PLC and
/// closes only when every value came; a failure leaves what was read in the curve and the dialog open.
class CDlgOscDataImportFromPLC : public QDialog
{
    Q_OBJECT

public:
    /// Registers in one request.
    static constexpr int ChunkRegisters = 32;

    /// `lastRegister` is the main module's last D register.
    CDlgOscDataImportFromPLC(COscilloAxisY& curve, const CDataCenter& dataCenter, int lastRegister, IPlcLink& link,
                             QWidget* parent = nullptr);
    ~CDlgOscDataImportFromPLC() override;

    CQMCFieldSelector& Selector() const { return *m_selector; }

    /// Why the ranges cannot be read as that type; nothing when they can.
    static std::optional<QString> CheckRanges(const std::vector<std::pair<int, int>>& ranges, bool wide,
                                              int lastRegister);

    void accept() override;

private:
    QWidget* BuildFields();
    QString ChosenType() const;
    /// False when the PLC failed; the failure has been shown. The dialog may be gone when it returns.
    bool ReadTrace(const std::vector<std::pair<int, int>>& ranges, int interval);

    COscilloAxisY& m_curve;
    int m_lastRegister;
    IPlcLink& m_link;
    QLineEdit* m_title;
    QLineEdit* m_element;
    QComboBox* m_type;
    QLineEdit* m_interval;
    CQMCFieldSelector* m_selector;
    CCurveStyleFields* m_style = nullptr;
};
