#include "pendingfile.h"
#include "fileerrortext.h"
#include "leftoverlist.h"
#include "processgone.h"
#include "regularfile.h"
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace mq {

namespace {

// ".<name>.<pid>-<start>-<n>.写入中": hidden, and telling whose it is
// (ProcessGone::ownMark()); older versions wrote ".<name>.<pid>-<n>.写入中".
const QString kTempMark = QStringLiteral(".写入中");

QString tempPathFor(const QString &target)
{
    static std::atomic<int> counter = 0; // files are written from more than one thread
    const QFileInfo t(target);
    return t.absoluteDir().filePath(
        QStringLiteral(".%1.%2-%3%4").arg(t.fileName(), ProcessGone::ownMark()).arg(++counter).arg(kTempMark));
}

// The file a link at `path` finally points to (the path itself when it is none).
QString resolvedTarget(const QString &path)
{
    QString p = QFileInfo(path).absoluteFilePath();
    for (int hops = 0; hops < 40; ++hops) {
        const QFileInfo f(p);
        if (!f.isSymLink())
            return p;
        const QString next = f.symLinkTarget(); // absolute, followed one step
        if (next.isEmpty())
            return p;
        p = next;
    }
    return p;
}

std::atomic<PendingFile::SyncCall> syncCall = nullptr;

// fsync(), or the call set in its place.
int syncToDisk(int fd)
{
    const PendingFile::SyncCall call = syncCall.load();
    return call ? call(fd) : ::fsync(fd);
}

// Puts the entries of the folder that holds `path` (a rename into it) on the disk.
void syncFolderOf(const QString &path)
{
    const int dir = ::open(QFile::encodeName(QFileInfo(path).absolutePath()).constData(), O_RDONLY | O_CLOEXEC);
    if (dir >= 0) {
        syncToDisk(dir);
        ::close(dir);
    }
}

} // namespace

// The temporary file as a device: writes are gathered in memory and go to the
// system kBufferSize at a time; the system's reason of the first refusal is kept,
// and nothing is written after it.
class PendingFile::Device : public QIODevice {
public:
    explicit Device(int fd) : fd_(fd) { buffer_.reserve(kBufferSize); }
    ~Device() override { closeFd(); } // what is still in memory is dropped

    int fd() const { return fd_; }
    int systemError() const { return errno_; }
    bool failed() const { return errno_ != 0; }
    qint64 written() const { return written_; }
    qint64 taken() const { return written_ + buffer_.size(); }
    qint64 wanted() const { return wanted_; }

    // Hands what is in memory to the system. False when it was refused (now or before).
    bool flushBuffer()
    {
        if (!failed() && !buffer_.isEmpty())
            writeOut(buffer_.constData(), buffer_.size());
        buffer_.resize(0); // keeps its room for the next block
        return !failed();
    }

    bool closeFd()
    {
        if (fd_ < 0)
            return true;
        const int r = ::close(fd_);
        fd_ = -1;
        if (r != 0 && !failed())
            errno_ = errno;
        return r == 0;
    }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 len) override
    {
        wanted_ += len;
        if (fd_ < 0 && !failed())
            errno_ = EBADF;
        if (buffer_.size() + len > kBufferSize)
            flushBuffer();
        if (failed())
            return -1;
        if (len >= kBufferSize)
            return writeOut(data, len) ? len : -1; // a large block goes as it is
        buffer_.append(data, len);
        return len;
    }

private:
    bool writeOut(const char *data, qint64 len)
    {
        qint64 done = 0;
        while (done < len) {
            const ssize_t n = ::write(fd_, data + done, static_cast<size_t>(len - done));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) {
                errno_ = n < 0 ? errno : ENOSPC; // no progress at all: no room
                written_ += done;
                return false;
            }
            done += n;
        }
        written_ += done;
        return true;
    }

    int fd_;
    int errno_ = 0;
    QByteArray buffer_;  // taken, not yet handed to the system
    qint64 written_ = 0; // bytes the system took
    qint64 wanted_ = 0;  // bytes asked to be written
};

PendingFile::PendingFile(QString target, bool listed, Sync sync)
    : target_(resolvedTarget(target)), listed_(listed), sync_(sync)
{
}

PendingFile::~PendingFile()
{
    if (!committed_)
        discard();
}

void PendingFile::fail(int systemError, qint64 bytesNeeded)
{
    if (error_.isEmpty())
        error_ = FileErrorText::writing(QFileDevice::WriteError, target_, bytesNeeded, systemError);
}

bool PendingFile::open()
{
    discard();
    error_.clear();
    committed_ = false;
    if (const QString kind = notRegularFile(target_); !kind.isEmpty()) {
        error_ = QFileInfo(target_).isDir() ? QStringLiteral("已有同名的文件夹") : QStringLiteral("那里") + kind;
        return false;
    }
    if (QFileInfo::exists(target_) && ::access(QFile::encodeName(target_).constData(), W_OK) != 0) {
        fail(errno, 0);
        return false;
    }
    temp_ = tempPathFor(target_);
    // Noted before it exists, so that no moment passes in which a killed program
    // would leave it unlisted.
    if (const std::shared_ptr<LeftoverList> list = listed_ ? LeftoverList::current() : nullptr;
        list && list->note(temp_))
        listedIn_ = list;
    const int fd = ::open(QFile::encodeName(temp_).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
        const int e = errno;
        forgetTemp(); // what is there under the name (if anything) is not ours
        fail(e, 0);
        return false;
    }
    device_ = std::make_unique<Device>(fd);
    device_->open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    return true;
}

QIODevice *PendingFile::device() const
{
    return device_.get();
}

bool PendingFile::write(const QByteArray &data)
{
    if (!device_)
        return false;
    if (device_->write(data) == data.size() && healthy())
        return true;
    fail(device_->systemError(), data.size());
    return false;
}

bool PendingFile::healthy() const
{
    return device_ && !device_->failed();
}

QString PendingFile::errorString() const
{
    // A write through device() that the disk refused names its reason here.
    if (error_.isEmpty() && device_ && device_->failed())
        return FileErrorText::writing(QFileDevice::WriteError, target_, 0, device_->systemError());
    return error_;
}

qint64 PendingFile::bytesWritten() const
{
    return device_ ? device_->taken() : 0;
}

bool PendingFile::commit(const Check &check)
{
    if (!device_) {
        if (error_.isEmpty())
            error_ = FileErrorText::of(QFileDevice::OpenError);
        return false;
    }
    const int fd = device_->fd();
    bool ok = device_->flushBuffer();
    // A replaced file keeps its mode; a new one has what the system gives new files.
    struct stat old {};
    if (ok && ::stat(QFile::encodeName(target_).constData(), &old) == 0)
        ::fchmod(fd, old.st_mode & 07777);
    if (ok && sync_ == Sync::ToDisk && syncToDisk(fd) != 0) {
        fail(errno, device_->wanted() - device_->written());
        ok = false;
    }
    struct stat written {};
    if (ok && (::fstat(fd, &written) != 0 || written.st_size != device_->wanted())) {
        fail(ENOSPC, device_->wanted() - written.st_size); // the file is short
        ok = false;
    }
    if (!device_->closeFd() && ok) {
        fail(device_->systemError(), 0);
        ok = false;
    }
    if (!ok) {
        fail(device_->systemError(), device_->wanted() - device_->written());
        discard();
        return false;
    }
    if (check) {
        if (const QString why = check(temp_); !why.isEmpty()) {
            error_ = why;
            discard();
            return false;
        }
    }
    if (::rename(QFile::encodeName(temp_).constData(), QFile::encodeName(target_).constData()) != 0) {
        const int e = errno;
        error_ = FileErrorText::writing(QFileDevice::RenameError, target_, 0, e);
        discard();
        return false;
    }
    if (sync_ == Sync::ToDisk)
        syncFolderOf(target_); // the rename itself reaches the disk with its folder
    device_.reset();
    forgetTemp();
    committed_ = true;
    return true;
}

void PendingFile::discard()
{
    if (device_) {
        device_->closeFd();
        device_.reset();
    }
    removeTemp();
}

void PendingFile::removeTemp()
{
    if (!temp_.isEmpty())
        ::unlink(QFile::encodeName(temp_).constData());
    forgetTemp();
}

void PendingFile::forgetTemp()
{
    if (listedIn_)
        listedIn_->drop(temp_);
    listedIn_.reset();
    temp_.clear();
}

bool PendingFile::writeWhole(const QString &path, const QByteArray &data, QString *why)
{
    PendingFile f(path);
    const bool ok = f.open() && f.write(data) && f.commit();
    if (!ok && why)
        *why = f.errorString();
    return ok;
}

bool PendingFile::makeDurable(const QString &path, QString *why)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    const bool ok = fd >= 0 && syncToDisk(fd) == 0;
    const int e = errno;
    if (!ok && why)
        *why = FileErrorText::writing(QFileDevice::WriteError, path, 0, e);
    if (fd >= 0)
        ::close(fd);
    if (ok)
        syncFolderOf(path);
    return ok;
}

PendingFile::SyncCall PendingFile::setSyncCall(SyncCall call)
{
    return syncCall.exchange(call);
}

ProcessGone::Mark PendingFile::markOf(const QString &path)
{
    static const QRegularExpression name(QStringLiteral("^\\..+\\.(\\d+)(?:-(\\d+))?-\\d+") +
                                         QRegularExpression::escape(kTempMark) + QLatin1Char('$'));
    const QRegularExpressionMatch m = name.match(QFileInfo(path).fileName());
    if (!m.hasMatch())
        return {};
    return ProcessGone::markOf(m.capturedView(1),
                               m.hasCaptured(2) ? std::optional(m.capturedView(2)) : std::nullopt);
}

qint64 PendingFile::writerOf(const QString &path)
{
    return markOf(path).pid;
}

bool PendingFile::isLeftover(const QString &path)
{
    return ProcessGone::gone(markOf(path));
}

int PendingFile::removeLeftovers(const QString &folder)
{
    int removed = 0;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System);
    while (it.hasNext()) {
        it.next();
        struct stat st {};
        if (::lstat(QFile::encodeName(it.filePath()).constData(), &st) == 0 && isLeftover(it.filePath()) &&
            QFile::remove(it.filePath()))
            ++removed;
    }
    return removed;
}

} // namespace mq
