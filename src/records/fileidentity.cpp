#include "records/fileidentity.h"

#include <QFile>
#include <sys/stat.h>

namespace mq {

FileIdentity FileIdentity::of(const QString &path)
{
    FileIdentity id;
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return id;
    id.known_ = true;
    id.device_ = static_cast<quint64>(st.st_dev);
    id.inode_ = static_cast<quint64>(st.st_ino);
    return id;
}

} // namespace mq
