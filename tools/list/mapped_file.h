#pragma once
// A file's bytes, mapped read-only: a file of many megabytes costs no copy
// and no read until its pages are shown.  Another program may change the
// file meanwhile; Changed() tells, and Remap() shows it as it is now.
#include <cstddef>
#include <string>
#include <string_view>

#include "base/status.h"
#include "common/files/file_checks.h"

namespace velt::list {

class MappedFile {
 public:
  MappedFile() = default;
  MappedFile(const MappedFile&) = delete;
  MappedFile& operator=(const MappedFile&) = delete;
  MappedFile(MappedFile&& other) noexcept;
  MappedFile& operator=(MappedFile&& other) noexcept;
  ~MappedFile();

  // Maps `path`; a failure reads "cannot be read: " and the reason
  // ("Permission denied", "Not a regular file").
  static Result<MappedFile> Open(const std::string& path);

  // Pages that a cut took away read as zeros until Remap().
  std::string_view bytes() const { return {data_, size_}; }

  // Gives back the pages wholly inside bytes [from, to): they leave the
  // memory of the process and are read from the file again when looked at,
  // so that a pass over a big file does not keep all of it resident.
  void Forget(std::size_t from, std::size_t to) const;

  // True when the file no longer has the size mapped, or pages of the
  // mapping vanished because another program cut the file short.
  bool Changed() const;
  // Maps the same file again at its present size; a failure leaves
  // nothing mapped, nor the file open.
  Status Remap();
  // Whether pages vanished since the file was mapped: it was cut short,
  // whatever its size is now.
  bool Cut() const;

  // What stands at `path` now, for one who follows the file there.
  enum class AtPath { ThisFile, AnotherFile, Nothing };
  AtPath WhatIsAt(const std::string& path) const;

 private:
  Status Map();
  void Unmap();
  void Release();

  tools::RegularFile file_;  // kept open, so that the size checked is that of the file mapped
  const char* data_ = nullptr;
  std::size_t size_ = 0;
  int watch_ = -1;
};

}  // namespace velt::list
