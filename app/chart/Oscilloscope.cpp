/*
 * Adds the chart window's commands to the registry's commands, and nothing else.
 */
#include "app/chart/Oscilloscope.h"

#include "app/chart/ChartCommands.h"
#include "app/framework/documents/EditorRegistry.h"

void RegisterOscilloscope(CEditorRegistry& registry, const tagServices&)
{
    AddOscilloscopeCommands(registry.commands);
}
