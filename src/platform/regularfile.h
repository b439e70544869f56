#pragma once
#include <QByteArray>
#include <QString>

namespace mq {

// What the reading helpers make of a link at the path: follow it to its file (a
// settings file may be a link), or take it for what it is, no regular file (the
// program's own lists, never read or written through a link).
enum class FileLinks { Follow, Refuse };

// Reads a small file of the program without ever blocking or reading without
// bound: only a regular file of at most `limit` bytes. Returns false and `why`
// (in Chinese) when the file is something else, larger, or cannot be read; true
// with `absent` set when there is no file. With `cut` given, a larger file is
// read up to `limit` bytes and `cut` set, instead of refused.
bool readRegularFile(const QString &path, qint64 limit, QByteArray *data, QString *why, bool *absent,
                     FileLinks links = FileLinks::Follow, bool *cut = nullptr);

// What is at `path`, when it exists and is no regular file: "是一个文件夹" and
// the like; empty otherwise.
QString notRegularFile(const QString &path, FileLinks links = FileLinks::Follow);

} // namespace mq
