#include "app/hardware/boards/BoardForms.h"

#include "app/hardware/boards/SerialBoardForms.h"
#include "app/hardware/boards/TypeNumber5Form.h"
#include "app/hardware/forms/ModuleFormFactory.h"

void RegisterBoardForms(CModuleForms& forms)
{
    forms.Add<CQLHDSetviewRS232>(ModuleFormKind::Rs232Board);
    forms.Add<CQLHDSetViewRS485>(ModuleFormKind::Rs485Board);
    forms.Add<CQLHDSetViewGM>(ModuleFormKind::TypeNumber5);
}
