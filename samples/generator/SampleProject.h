#pragma once

#include "app/shell/project/ModuleContext.h"
#include "app/shell/project/ProjectCenter.h"
#include "samples/generator/SampleSource.h"

#include <QTemporaryDir>

/// A project that is built from a sample's source, in a folder of its own. Every failure throws.
class CSampleProject
{
public:
    explicit CSampleProject(const std::vector<tagSampleSection>& source);

    void SaveTo(const QString& path);

private:
    void Add(const tagSampleSection& section);
    void SetDescription(const tagSampleSection& section);
    void AddVariables(const tagSampleSection& section);
    void AddMonitorRows(const tagSampleSection& section);
    void SetDataBlock(const tagSampleSection& section);
    void AddProgram(const tagSampleSection& section);
    void AddLocals(const tagSampleSection& section);
    void Convert(tagFileProp unit, FileType language);
    void Compile();

    template <typename Data>
    Data& Table(FileType type);

    QTemporaryDir m_folder;
    CModuleContext m_module;
    std::unique_ptr<CProjectCenter> m_project;
    /// The id of each program, in the source's order, with the language that it is to have.
    std::vector<std::pair<int, FileType>> m_programs;
};
