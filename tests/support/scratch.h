// A fresh folder per test, made current for the test's duration, with
// helpers to write fixture files into it.
#pragma once

#include <string>
#include <vector>
#include <cstdint>

class ScratchDir {
 public:
  ScratchDir();   // creates and enters a new empty folder
  ~ScratchDir();  // goes back and removes it
  const std::string& Path() const { return path_; }
  // Writes a file at a path relative to the folder (slashes), making folders.
  void Write(const std::string& rel, const std::string& bytes) const;
  void Write(const std::string& rel, const std::vector<uint8_t>& bytes) const;
  void MakeDir(const std::string& rel) const;

 private:
  std::string path_;
  std::string old_;
};

// The whole file as bytes in a string ("" when it cannot be read).
std::string ReadTextFile(const std::string& path);
// The whole file as bytes (none when it cannot be read).
std::vector<uint8_t> ReadBinaryFile(const std::string& path);
