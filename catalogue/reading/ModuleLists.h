#pragma once

#include <pugixml.hpp>

class CDescription;
struct tagHardwareTables;

/// Reads the models with their limits, and the I/O modules, special modules and boards, from HARDWAREDEF.
void ReadModuleLists(CDescription& description, pugi::xml_node root, tagHardwareTables& tables);
