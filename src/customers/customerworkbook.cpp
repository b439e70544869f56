#include "customers/customerworkbook.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace mq {

namespace {

// Larger than any workbook of 65,536 rows of customers.
constexpr qint64 kMaxFileSize = 256LL * 1024 * 1024;

QString shown(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

} // namespace

bool CustomerWorkbook::isOpen() const
{
    return open_;
}

void CustomerWorkbook::close()
{
    sheet_ = XlsBook::Sheet();
    open_ = false;
}

CustomerWorkbook::Status CustomerWorkbook::fail(Status s, const QString &text)
{
    close();
    error_ = text;
    return s;
}

CustomerWorkbook::Status CustomerWorkbook::open(const QString &filePath)
{
    close();
    error_.clear();
    const QFileInfo info(filePath);
    if (!info.exists())
        return fail(Status::Missing, QStringLiteral("找不到客户信息表%1，请把要导入的客户放在本软件安装位置的khb.xls中")
                                         .arg(shown(filePath)));
    const QString unreadable = QStringLiteral("无法读取客户信息表%1").arg(shown(filePath));
    QFile file(filePath);
    if (!info.isFile() || info.size() > kMaxFileSize)
        return fail(Status::Unreadable, unreadable);
    if (!file.open(QIODevice::ReadOnly))
        return fail(Status::Unreadable, unreadable + QStringLiteral("（%1）").arg(file.errorString()));
    const QByteArray bytes = file.readAll();
    if (bytes.size() != info.size())
        return fail(Status::Unreadable, unreadable + QStringLiteral("（%1）").arg(file.errorString()));

    auto damaged = [&](const QString &why) {
        return fail(Status::Damaged, QStringLiteral("客户信息表%1已损坏：%2。请在电子表格程序中打开检查，另存后再导入")
                                         .arg(shown(filePath), why));
    };
    XlsBook book;
    switch (book.open(bytes)) {
    case XlsBook::Result::Ok:
        break;
    case XlsBook::Result::Encrypted:
        return fail(Status::Unreadable, QStringLiteral("客户信息表%1设有密码，无法读取").arg(shown(filePath)));
    case XlsBook::Result::Damaged:
        return damaged(book.why());
    case XlsBook::Result::NotWorkbook:
        return fail(Status::OtherFormat,
                    QStringLiteral("客户信息表%1不是Excel 97-2003工作簿（.xls），请在电子表格程序中另存为此格式后再导入")
                        .arg(shown(filePath)));
    }

    const QStringList &names = book.sheetNames();
    for (int i = 0; i < names.size(); ++i) {
        if (names[i].compare(QLatin1String(kSheetName), Qt::CaseInsensitive) != 0)
            continue;
        if (book.readSheet(i, kColumns, sheet_) != XlsBook::Result::Ok)
            return damaged(book.why());
        open_ = true;
        return Status::Open;
    }
    return fail(Status::NoSheet, QStringLiteral("客户信息表%1中没有名为sheet1的工作表").arg(shown(filePath)));
}

int CustomerWorkbook::rowCount() const
{
    return open_ ? int(sheet_.rows) : 0;
}

bool CustomerWorkbook::readRow(int row, QStringList &cells, int *badColumn) const
{
    cells.resize(kColumns);
    for (QString &c : cells)
        c.clear();
    if (!open_ || row < 0 || size_t(row) >= sheet_.cells.size())
        return true;
    const std::vector<XlsBook::Cell> &r = sheet_.cells[size_t(row)];
    for (int c = 0; c < int(r.size()) && c < kColumns; ++c) {
        if (!r[c].readable) {
            if (badColumn)
                *badColumn = c;
            cells[c] = r[c].text;
            return false;
        }
        cells[c] = r[c].text;
    }
    return true;
}

bool CustomerWorkbook::isEmptyRow(const QStringList &cells)
{
    for (const QString &c : cells)
        if (!c.isEmpty())
            return false;
    return true;
}

QString CustomerWorkbook::columnLetter(int column)
{
    return XlsBook::columnLetter(column);
}

} // namespace mq
