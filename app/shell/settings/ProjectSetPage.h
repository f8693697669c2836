#pragma once

#include "app/shell/project/ProjectQuestions.h"
#include "catalogue/Almanac.h"

#include <QSpinBox>

class CProjectSession;
class QCheckBox;
struct tagServices;

/// The copy that the settings sheet works on.
struct tagProjectSetEdit
{
    tagProjectSet settings;
    tagProjectProperties properties;
};

/// What the pages of one sheet share.
struct tagSheetContext
{
    tagProjectSetEdit& work;
    const tagServices& services;
    CProjectSession& session;
    /// Of the series chosen on the first page. They are the sheet's own, so Cancel leaves the project's as they were.
    tagModuleQueryers queryers;

    const CXMLHDSetQueryer& Series() const;
    tagProjectSet Defaults() const;
};

/// A number whose arrows stop at its limits. A typed number beyond them stays, so that it can be refused aloud.
class CRangeField : public QSpinBox
{
    Q_OBJECT

public:
    CRangeField(const QString& objectName, int digits);

    void SetLimits(int least, int most);
    bool IsWithinLimits() const { return !cleanText().isEmpty() && value() >= m_least && value() <= m_most; }
    QString LimitsMessage() const;

    void stepBy(int steps) override;

private:
    int m_least = 0;
    int m_most = 0;
};

/// A page of the settings sheet. It writes to the working copy when the user leaves it or presses OK.
class CProjectSetPage : public QWidget
{
    Q_OBJECT

public:
    explicit CProjectSetPage(tagSheetContext& context) : m_context(context) {}

    /// False when the page cannot be shown.
    virtual bool OnSetActive() { return true; }
    /// False, after the reason has been shown, when the page must stay.
    virtual bool OnKillActive() = 0;

protected:
    tagProjectSet& Settings() const { return m_context.work.settings; }
    /// Shows the message, selects the field's text, and gives false.
    bool Refuse(QWidget& field, const QString& message);
    bool CheckLimits(CRangeField& field) { return field.IsWithinLimits() || Refuse(field, field.LimitsMessage()); }

    /// A check box for one bit of the option word; StoreOptions writes them all.
    QCheckBox* CreateOption(quint16 bit, const QString& objectName, const QString& text);
    void StoreOptions();

    tagSheetContext& m_context;

private:
    std::vector<std::pair<quint16, QCheckBox*>> m_options;
};
