// Shared resources of picture loading, created with the back buffer: the
// load buffer, the picture pack tables, the JPEG decoder and the PNG holder.
#pragma once

// Reads every existing pack index and creates the shared load resources.
// Called by CScreenBuffer::Create after the settings are read.
void LoadDwqPackTables();
// Frees what LoadDwqPackTables created. Called by CScreenBuffer::Destroy.
void FreeDwqPackTables();
// The load-error box for a picture that was found nowhere.
void ShowDwqLoadError(const char* name);
