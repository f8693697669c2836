#pragma once

// The content of a project file before it is enciphered: the product head, the project's head, then each unit's entry
// and its own archive form.

#include "app/shell/project/file/ProjectContent.h"

#include <optional>

/// Nothing when a unit cannot store itself.
std::optional<QByteArray> EncodeProject(const tagProjectContent& content);

/// Takes any bytes. What it gives has all the tables that a project needs, and no id twice.
std::optional<tagProjectContent> DecodeProject(const QByteArray& bytes, CDataCenter& dataCenter);

/// The head alone, which tells which project the bytes are of, without loading a unit.
std::optional<tagProjectHead> DecodeProjectHead(const QByteArray& bytes);

/// Whether the bytes begin like a project whose forms this program cannot know.
bool IsProjectOfNewerGeneration(const QByteArray& bytes);
