// What a save slot file asks of the game while it writes and reads a slot:
// the bodies of the records, the extension entries, the version, the header
// name and the thumbnail size. The game object implements it; the slot file
// knows nothing else of the game.
#pragma once

class CSlotGame {
 public:
  virtual int SaveGameState(char* chunk) = 0;
  virtual int SaveMiniCG(char* chunk) = 0;
  virtual int SaveGameVar(char* chunk) = 0;
  virtual int SaveEffect(char* chunk) = 0;
  virtual int SaveEffectFileName(char* chunk) = 0;
  virtual int SaveMessage(char* chunk) = 0;
  virtual int SaveOmakeClass(char* chunk) = 0;
  virtual int SaveCutin(char* chunk) = 0;
  virtual int ReadInfoChunk(const char* chunk) = 0;
  virtual int LoadGameState(const char* chunk) = 0;
  virtual int LoadGameVar(const char* chunk) = 0;
  virtual int LoadEffect(const char* chunk) = 0;
  virtual int LoadEffectFileName(const char* chunk) = 0;
  virtual int LoadMessage(const char* chunk) = 0;
  virtual int LoadOmakeClass(const char* chunk) = 0;
  virtual int LoadCutin(const char* chunk) = 0;
  virtual int GetExtChunkCount() = 0;
  virtual int GetExtChunkSize(int index) = 0;
  virtual int SaveExtChunk(char* buffer, int index) = 0;
  virtual int LoadExtChunk(const char* buffer, int index) = 0;
  virtual int GetVersion() = 0;
  virtual const char* GetSaveHeaderName() = 0;
  virtual void GetMiniCGSize(int* size) = 0;
  virtual int IsCutInUsed() = 0;
  // 1 when the game keeps an extras-class record in its slots.
  virtual int SavesOmakeClass() = 0;

 protected:
  ~CSlotGame() = default;
};
