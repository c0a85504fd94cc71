/*
 * Puts a whole buffer on the disk through raw descriptors. The bytes are written, flushed and
 * closed under the temporary name, so the rename is the only step that touches the target. A
 * failure after the file is opened removes the temporary file and reports the system's reason.
 */
#include "engine/durable_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {
namespace fs = std::filesystem;

namespace {

bool WriteAll(int fd, std::string_view bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    // A signal that interrupts the call before anything is written is no failure, so the same
    // range is tried again.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += size_t(n);
  }
  return true;
}

// The rename is only durable once the folder's own entry is on the disk.
void SyncFolder(const fs::path& folder) {
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

bool WriteFileDurably(const fs::path& target, std::string_view bytes, std::string& error) {
  fs::path part = target;
  part += kTemporarySuffix;
  const int fd = ::open(part.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    error = "cannot write " + part.string() + ": " + std::strerror(errno);
    return false;
  }
  const bool written = WriteAll(fd, bytes) && ::fsync(fd) == 0;
  // Closing may overwrite errno, so the reason of a failed write or flush is kept for the message.
  const int saved = errno;
  const bool closed = ::close(fd) == 0;
  std::error_code ec;
  if (!written || !closed) {
    error = "cannot write " + part.string() + ": " + std::strerror(written ? errno : saved);
    fs::remove(part, ec);
    return false;
  }
  fs::rename(part, target, ec);
  if (ec) {
    error = "cannot rename to " + target.string() + ": " + ec.message();
    fs::remove(part, ec);
    return false;
  }
  SyncFolder(target.parent_path());
  return true;
}

}  // namespace engine
