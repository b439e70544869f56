/*
 * Makes a temporary folder where writes run out of room, by mounting a tmpfs there or by limiting
 * the size of this process's files. `mounted_` records which way was taken, and the destructor,
 * the filler and the expected message all follow it.
 */
#include "support/smalldisk.h"
#include <QFile>
#include <QStorageInfo>
#include <csignal>
#include <sys/mount.h>
#include <unistd.h>

namespace mq::test {

SmallDisk::SmallDisk(qint64 bytes)
{
    if (!dir_.isValid())
        return;
    // MQ_TEST_SIZE_LIMIT=1 tries the size limit even as root.
    if (::geteuid() == 0 && qEnvironmentVariable("MQ_TEST_SIZE_LIMIT") != QLatin1String("1")) {
        const QByteArray options = "size=" + QByteArray::number(bytes);
        mounted_ = ::mount("tmpfs", QFile::encodeName(dir_.path()).constData(), "tmpfs", 0, options.constData()) == 0;
    }
    // A mount that was refused also ends up here, so root without the right to mount falls back to
    // the limit.
    if (!mounted_) {
        ::getrlimit(RLIMIT_FSIZE, &oldLimit_);
        // Only the soft limit is lowered. The hard one stays, so the destructor can raise the
        // limit again without root.
        struct rlimit l = oldLimit_;
        l.rlim_cur = static_cast<rlim_t>(bytes);
        std::signal(SIGXFSZ, SIG_IGN);
        if (::setrlimit(RLIMIT_FSIZE, &l) != 0)
            return;
    }
    valid_ = true;
}

SmallDisk::~SmallDisk()
{
    // MNT_DETACH works even while a file in the folder is still open, where a plain unmount would
    // fail as busy.
    if (mounted_)
        ::umount2(QFile::encodeName(dir_.path()).constData(), MNT_DETACH);
    else if (valid_)
        ::setrlimit(RLIMIT_FSIZE, &oldLimit_);
}

void SmallDisk::fillLeaving(qint64 leave)
{
    if (!mounted_)
        return;
    QFile filler(dir_.filePath(QStringLiteral(".filler")));
    if (!filler.open(QIODevice::Append))
        return;
    const QByteArray block(512, 'x');
    while (QStorageInfo(dir_.path()).bytesAvailable() > leave && filler.write(block) == block.size())
        filler.flush();
}

QString SmallDisk::expectedReason() const
{
    return mounted_ ? QStringLiteral("磁盘空间不足") : QStringLiteral("文件超出了这个磁盘允许的大小");
}

} // namespace mq::test
