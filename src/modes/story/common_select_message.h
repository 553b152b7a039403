// The choice screen (mode 9) in its least form: it shows the effect layers,
// the lead texts and the answers in a plain list, takes the answer under a
// click (or the time-out answer when the time limit runs out) and lets the
// script go on at the case of that answer. The full screen with its
// buttons, voices and options comes with the story screens.
#pragma once

#include "core/common_general.h"

class CCommonSelectMessage : public CCommonGeneral {
 public:
  static constexpr int kTexts = 64;
  static constexpr int kTextBytes = 256;

  explicit CCommonSelectMessage(CGameCallBack* game);

  int Calcu() override;
  int Print() override;
  int Init() override;

  // Text i (at most 254 bytes, cut on a character boundary).
  void SetChoiceText(int index, const char* text);
  void ResetChoice();
  // The answer from 1: the script goes on at its case.
  void Answer(int answer);
  // The answer under a point of the screen, from 1; 0 for none.
  int AnswerAt(int x, int y) const;

  int choiceCount = 0;   // n
  int extraCount = 0;    // k: the lead texts come first
  int timeLimit = 0;     // milliseconds of play time; below 1 none
  int remainingTime = 0;
  int timeoutAnswer = 0;
  int furtherValue = 0;
  char texts[kTexts][kTextBytes] = {};
  int answered = 0;  // the last answer, 0 none
};
