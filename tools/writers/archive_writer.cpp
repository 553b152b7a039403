/*
 * Builds an archive in memory and holds the helpers that read and write whole files. A folder tree
 * becomes a sorted list of sections, and each section becomes a run of blocks (head, folder,
 * names, hash, offset table) with its files' data behind them. Each block begins with its own byte
 * length, so it has to be finished before it is appended.
 */
#include "writers/archive_writer.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "base/files/pack_archive.h"
#include "host/host_text.h"
#include "host/sjis.h"

namespace {

void Put64(std::vector<uint8_t>& b, size_t at, uint64_t v) {
  if (b.size() < at + 8) b.resize(at + 8);
  for (int i = 0; i < 8; ++i) b[at + static_cast<size_t>(i)] = static_cast<uint8_t>(v >> (8 * i));
}

void Put32(std::vector<uint8_t>& b, size_t at, uint32_t v) {
  if (b.size() < at + 4) b.resize(at + 4);
  for (int i = 0; i < 4; ++i) b[at + static_cast<size_t>(i)] = static_cast<uint8_t>(v >> (8 * i));
}

// Stamps the block's full length into its first 8 bytes, then appends it. The block must be
// complete by then, padding included, and must keep bytes 0 to 7 free.
void Append(std::vector<uint8_t>& out, std::vector<uint8_t>& block) {
  Put64(block, 0, block.size());
  out.insert(out.end(), block.begin(), block.end());
}

}  // namespace

std::vector<uint8_t> BuildArchive(const std::vector<ArchiveSection>& sections) {
  // Build each section's bytes first; the header needs their offsets.
  std::vector<std::vector<uint8_t>> bodies;
  std::vector<uint64_t> data_starts;  // offset of file data within each section
  for (const ArchiveSection& s : sections) {
    const uint64_t m = s.files.size();
    std::vector<uint8_t> out;
    std::vector<uint8_t> head(64, 0);
    Put64(head, 32, m);
    Append(out, head);

    // The text starts at byte 64 and ends with a zero, then the block is padded to a multiple of
    // 8: a 6-byte folder gives 64 + 6 + 1 = 71, padded to 72.
    std::vector<uint8_t> folder(64, 0);
    folder.insert(folder.end(), s.folder.begin(), s.folder.end());
    folder.push_back(0);
    while (folder.size() % 8) folder.push_back(0);
    Append(out, folder);

    std::vector<uint8_t> names(64 + 8 * m, 0);
    // Name offsets count from here, the end of the offset list, not from the start of the block;
    // for 2 files that is 64 + 16 = 80.
    const uint32_t strings = static_cast<uint32_t>(names.size());
    Put32(names, 24, strings);
    std::vector<uint8_t> area;
    for (uint64_t k = 0; k < m; ++k) {
      Put32(names, static_cast<size_t>(64 + 8 * k), static_cast<uint32_t>(area.size()));
      area.insert(area.end(), s.files[k].name.begin(), s.files[k].name.end());
      area.push_back(0);
    }
    names.insert(names.end(), area.begin(), area.end());
    while (names.size() % 8) names.push_back(0);
    Append(out, names);

    // 1024 chain heads, overflow after them.
    struct Entry {
      uint32_t hash, index;
      int32_t next;
      bool used;
    };
    std::vector<Entry> entries(1024, Entry{0, 0, -1, false});
    for (uint64_t k = 0; k < m; ++k) {
      char lowered[1024];
      SjisLowerCopy(lowered, sizeof(lowered), s.files[k].name.c_str());
      const uint32_t h = static_cast<uint32_t>(PackNameHash(lowered));
      // The low 10 bits pick the chain head. Hashes 0x005 and 0x405 both pick 5: the first fills
      // entry 5, the second becomes entry 1024 and entry 5 points to it.
      size_t j = h & 0x3FF;
      if (!entries[j].used) {
        entries[j] = Entry{h, static_cast<uint32_t>(k), -1, true};
        continue;
      }
      while (entries[j].next >= 0) j = static_cast<size_t>(entries[j].next);
      entries[j].next = static_cast<int32_t>(entries.size());
      entries.push_back(Entry{h, static_cast<uint32_t>(k), -1, true});
    }
    std::vector<uint8_t> hash(64 + 16 * entries.size(), 0);
    Put32(hash, 24, static_cast<uint32_t>(entries.size()));
    for (size_t j = 0; j < entries.size(); ++j) {
      Put32(hash, 64 + 16 * j, entries[j].hash);
      Put32(hash, 64 + 16 * j + 4, entries[j].index);
      Put32(hash, 64 + 16 * j + 8, static_cast<uint32_t>(entries[j].used ? entries[j].next : -1));
    }
    Append(out, hash);

    std::vector<uint8_t> table(72 + 8 * m, 0);
    uint64_t off = 0;
    // There is one offset more than there are files, so a file's size is the next offset less its
    // own: sizes 10 and 5 give 0, 10, 15.
    for (uint64_t k = 0; k <= m; ++k) {
      Put64(table, static_cast<size_t>(64 + 8 * k), off);
      if (k < m) off += s.files[k].data.size();
    }
    // The data follows this table directly, so the table's length is also the distance from its
    // start to the first file.
    Put64(table, 24, table.size());
    Put64(table, 32, off);
    Append(out, table);
    data_starts.push_back(out.size());
    for (const ArchiveFile& f : s.files) out.insert(out.end(), f.data.begin(), f.data.end());
    bodies.push_back(std::move(out));
  }

  std::vector<uint8_t> header(64 + 8 * sections.size(), 0);
  Put64(header, 24, sections.size());
  // Section offsets count from the start of the archive, so the first section begins right after
  // the header.
  uint64_t pos = header.size();
  for (size_t i = 0; i < bodies.size(); ++i) {
    Put64(header, 64 + 8 * i, pos);
    pos += bodies[i].size();
  }
  std::vector<uint8_t> out;
  Append(out, header);
  for (auto& b : bodies) out.insert(out.end(), b.begin(), b.end());
  return out;
}

std::vector<ArchiveSection> SectionsFromTree(const std::string& src_dir) {
  namespace fs = std::filesystem;
  std::vector<ArchiveSection> sections;
  std::vector<fs::path> dirs;
  for (auto it = fs::recursive_directory_iterator(src_dir); it != fs::recursive_directory_iterator(); ++it)
    if (it->is_directory()) dirs.push_back(it->path());
  // Directory iteration has no set order; sorting makes the same tree give the same section order.
  std::sort(dirs.begin(), dirs.end());
  for (const fs::path& d : dirs) {
    ArchiveSection s;
    std::string rel = fs::relative(d, src_dir).generic_string();
    std::replace(rel.begin(), rel.end(), '/', '\\');
    s.folder = HostUtf8ToSjis(rel);
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(d))
      if (e.is_regular_file()) files.push_back(e.path());
    std::sort(files.begin(), files.end());
    for (const fs::path& f : files) {
      ArchiveFile af;
      af.name = HostUtf8ToSjis(f.filename().string());
      ReadFileBytes(f.string(), &af.data);
      s.files.push_back(std::move(af));
    }
    if (!s.files.empty()) sections.push_back(std::move(s));
  }
  return sections;
}

bool WriteFileBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::error_code ec;
  const std::filesystem::path parent = std::filesystem::path(path).parent_path();
  if (!parent.empty()) std::filesystem::create_directories(parent, ec);
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  bool ok = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  // The file is closed even after a short write, and a failing close counts as a failure, since
  // buffered bytes may reach the disk only then.
  return std::fclose(f) == 0 && ok;
}

bool ReadFileBytes(const std::string& path, std::vector<uint8_t>* bytes) {
  FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return false;
  bytes->clear();
  uint8_t buf[65536];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof(buf), f)) > 0) bytes->insert(bytes->end(), buf, buf + n);
  std::fclose(f);
  return true;
}
