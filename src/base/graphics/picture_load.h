// Shared resources of picture loading, created with the back buffer: the
// load buffer, the picture pack tables, the JPEG decoder and the PNG holder;
// and the settings the loader takes from the "game" list.
#pragma once

#include <cstdint>
#include <cstdio>

class CPicture;

// Reads every existing pack index and creates the shared load resources.
// Called by CScreenBuffer::Create after the settings are read.
void LoadDwqPackTables();
// Frees what LoadDwqPackTables created. Called by CScreenBuffer::Destroy.
void FreeDwqPackTables();
// The load-error box for a picture that could not be loaded: "LOAD DWQ
// ERROR(File Not Found)\n<name>\nmode=<current mode>", caption "Error". For
// a file that exists but cannot be read, `problem` takes the place of "File
// Not Found" ("Broken File: a progressive JPEG ...").
void ShowDwqLoadError(const char* name, const char* problem = nullptr);

// Settings, set before LoadDwqPackTables: the number of pack generations
// ("dwqPackLevel", 0 = no packs; fixed once the tables are read) and the JPEG
// transform ("jpegMMX": 0 selects the floating-point one).
void SetDwqPackLevel(int level);
void SetJpegMmx(int on);
// The load-error switch ("startupLoadErrorPrintFlag" or debug mode): the box
// above is shown only while it is on.
void SetDwqLoadErrorSwitch(int on);
int DwqLoadErrorSwitch();
// Where the box finds the current mode number (none: 0).
void SetDwqModeQuery(int (*current_mode)());

// Decodes the JPEG payload of `size` bytes that lies in the load buffer into
// the picture (sized to the frame). 1 when a scan was decoded or the end of
// the image came first, 0 when there is no picture or decoder or the data
// are bad.
int DecodeJpeg(CPicture* picture, uint32_t size);

// The steps of CPicture::LoadDWQ after the picture's stream is open and its
// bytes left are set: header, payload, mask, valid rectangle. True when the
// picture is loaded; `why` names the fault otherwise. (LoadDWQ and the fuzz
// harness.)
bool LoadDwqFromStream(CPicture* picture, FILE* stream, const char** why);
