#pragma once

class CLDFileData;

/// Packs every rung to the left and ends its outputs at `columns`, or as near to it as the rung allows. Only wires and
/// gaps change their length, and neither turns into the other, so the logic stays as it was.
void LayOutLadder(CLDFileData& ladder, int columns);
