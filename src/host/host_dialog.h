// Message boxes and diagnostic output: the program's only ways of telling the
// user about bad data. Texts are Shift-JIS, as the data hold them.
#pragma once

#include <string>
#include <vector>

enum EHostBoxKind { kHostBoxOk = 0, kHostBoxYesNo = 1 };
enum EHostBoxAnswer { kHostIdOk = 1, kHostIdYes = 6, kHostIdNo = 7 };

// Shows a box and returns the answer. The headless backend prints it to
// standard error and answers the default (OK, or No for a question).
int HostMessageBox(const char* caption, const char* text, EHostBoxKind kind = kHostBoxOk);

// A line for a developer watching the program (the debugger output of the
// original); kept in a short history and, in debug runs, echoed to stderr.
void HostDebugOutput(const char* text);

// One shown box, as recorded for tests and headless runs.
struct HostBoxRecord {
  std::string caption;
  std::string text;
  EHostBoxKind kind;
};

// Boxes shown since the last call of HostTakeBoxes (most recent last).
std::vector<HostBoxRecord> HostTakeBoxes();
std::vector<std::string> HostTakeDebugLines();

// The backend's message box; null selects the headless recorder.
using HostMessageBoxFn = int (*)(const char* caption_utf8, const char* text_utf8, EHostBoxKind kind);
void HostSetMessageBoxBackend(HostMessageBoxFn fn);
// Headless boxes are also printed to stderr unless switched off (tests that
// provoke many boxes turn it off to keep their logs short).
void HostSetBoxEcho(bool echo);
void HostSetDebugEcho(bool echo);

// A line about a problem with the data (a file that cannot be read and why),
// written to standard error as "zav: TEXT" (Shift-JIS text shown as UTF-8).
// Fuzz harnesses, which provoke millions, switch the echo off.
void HostProblemLine(const std::string& text);
void HostSetProblemEcho(bool echo);
// The same, but a text given before in this run is not written again.
void HostProblemLineOnce(const std::string& text);
