#pragma once

#include "tests/fuzz/FuzzTarget.h"

// Files.
std::unique_ptr<IFuzzTarget> CreateProjectTarget();
std::unique_ptr<IFuzzTarget> CreateUnitTarget();
std::unique_ptr<IFuzzTarget> CreateLibraryTarget();
std::unique_ptr<IFuzzTarget> CreateRegisterFileTarget();
std::unique_ptr<IFuzzTarget> CreatePictureTarget();

// What a PLC has stored.
std::unique_ptr<IFuzzTarget> CreateHardwareTarget();
std::unique_ptr<IFuzzTarget> CreateUploadTarget();

// What a peer answers.
std::unique_ptr<IFuzzTarget> CreateLinkTarget();
std::unique_ptr<IFuzzTarget> CreateModbusTarget();

// What the user types or pastes.
std::unique_ptr<IFuzzTarget> CreateLineTarget();
std::unique_ptr<IFuzzTarget> CreateProgramTarget();
std::unique_ptr<IFuzzTarget> CreateClipboardTarget();
