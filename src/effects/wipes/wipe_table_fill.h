// Fills slots 0-95 of a wipe table with their pattern objects.
#pragma once

struct SimpleWipeTable;

void FillWipeTable(SimpleWipeTable* table);
