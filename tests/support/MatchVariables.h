#pragma once

// The module's match variables as the program starts with them: no match type, no points, no rows recorded, no
// dealer yet, no hand under way. Each test starts from there, whatever the test before it left.
void resetMatchVariables();
