#pragma once

#include "app/framework/undo/UndoCommand.h"
#include "datamodel/program/sfc/SFCElemList.h"

class CSFCDoc;

class CSFCAddCommand : public UNDO::Command
{
public:
    CSFCAddCommand(CSFCDoc& document, CSFCElemList elements) : m_document(document), m_elements(std::move(elements)) {}

    bool Execute() override;
    /// Closes the windows of the elements' ladders.
    bool Undo() override;

private:
    CSFCDoc& m_document;
    CSFCElemList m_elements;
};

class CSFCClearCommand : public CSFCAddCommand
{
public:
    using CSFCAddCommand::CSFCAddCommand;

    bool Execute() override { return CSFCAddCommand::Undo(); }
    bool Undo() override { return CSFCAddCommand::Execute(); }
};

/// Both row commands fail below the last row that is in use.
class CSFCAddRowCommand : public UNDO::Command
{
public:
    CSFCAddRowCommand(CSFCDoc& document, int row) : m_document(document), m_row(row) {}

    bool Execute() override;
    bool Undo() override;

private:
    CSFCDoc& m_document;
    int m_row;
};

/// The windows of the row's ladders stay open.
class CSFCDelRowCommand : public UNDO::Command
{
public:
    CSFCDelRowCommand(CSFCDoc& document, int row) : m_document(document), m_row(row) {}

    bool Execute() override;
    bool Undo() override;

private:
    CSFCDoc& m_document;
    int m_row;
    CSFCElemList m_removed;
};

/// Exchanges an element for a changed copy of it.
class CSFCModifyCommand : public UNDO::Command
{
public:
    CSFCModifyCommand(CSFCDoc& document, SFCElementPtr oldElement, SFCElementPtr newElement)
        : m_document(document), m_old(std::move(oldElement)), m_new(std::move(newElement))
    {}

    bool Execute() override { return Swap(m_old, m_new); }
    bool Undo() override { return Swap(m_new, m_old); }

private:
    bool Swap(const SFCElementPtr& leaving, const SFCElementPtr& coming);

    CSFCDoc& m_document;
    SFCElementPtr m_old;
    SFCElementPtr m_new;
};
