#pragma once
#include <sys/stat.h>

namespace mq {

// Whether two looks at a path (stat, lstat, fstat, fstatat) saw the very same
// file: the same device and inode. A file put under the name since (a rename, a
// new file, a link) is another file, whatever its name.
bool sameFile(const struct stat &a, const struct stat &b);

} // namespace mq
