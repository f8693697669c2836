#pragma once

#include "catalogue/records/Module.h"

#include <QCoreApplication>

class CHDSetData;
struct tagServices;

/// Adds, moves and removes the modules of the open project, for the project tree and the hardware editor alike.
/// The named U words follow their modules. Every change marks the project modified and refreshes the tree.
class CModuleEditor
{
    Q_DECLARE_TR_FUNCTIONS(CModuleEditor)

public:
    explicit CModuleEditor(const tagServices& services) : m_services(services) {}

    /// Takes the catalogue's id. False, after the limit has been shown, when the main module has no room for it.
    bool AddModule(quint16 typeId);
    /// The same, before the module in that slot.
    bool InsertModule(quint16 typeId, int slot);

    /// `step` is -1 for up and 1 for down. The main module stays first.
    bool CanMoveModule(int slot, int step) const;
    void MoveModule(int slot, int step);

    /// Asks first.
    bool RemoveModule(int slot);

    /// For another model of the same series: the built-in modules are exchanged, the others stay with their settings.
    void ReplaceMainModule(const tagModule& main);

    /// How many U blocks the modules before the slot take.
    int CountUBlocks(int slot) const;

private:
    CHDSetData& Hardware() const;
    std::vector<tagModule>& Modules() const;
    /// Empty when the main module takes one more of the kind.
    QString LimitMessage(const tagModule& module) const;
    std::vector<tagModule> ExpansionModules() const;
    void ExchangeUBlocks(int first, int upperCount, int lowerCount);
    void ResetRecordsOfAbsentBoards();
    void Renumber();
    void AfterChange();

    const tagServices& m_services;
};
