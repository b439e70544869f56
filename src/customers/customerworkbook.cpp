#include "customers/customerworkbook.h"

#include "platform/textrules.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <freexl.h>

namespace mq {

namespace {

QString shown(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// Reading failures of the file itself, as opposed to a file of another kind.
bool isReadFailure(int code)
{
    return code == FREEXL_FILE_NOT_FOUND || code == FREEXL_CFBF_READ_ERROR || code == FREEXL_CFBF_SEEK_ERROR ||
           code == FREEXL_INSUFFICIENT_MEMORY;
}

QString cellText(const FreeXL_CellValue &v)
{
    switch (v.type) {
    case FREEXL_CELL_INT:
        return QString::number(v.value.int_value);
    case FREEXL_CELL_DOUBLE:
        return writtenNumber(v.value.double_value);
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT:
    case FREEXL_CELL_DATE:
    case FREEXL_CELL_DATETIME:
    case FREEXL_CELL_TIME:
        return v.value.text_value ? QString::fromUtf8(v.value.text_value) : QString();
    default:
        return {};
    }
}

} // namespace

CustomerWorkbook::CustomerWorkbook() = default;

CustomerWorkbook::~CustomerWorkbook()
{
    close();
}

bool CustomerWorkbook::isOpen() const
{
    return handle_ != nullptr;
}

void CustomerWorkbook::close()
{
    if (handle_)
        freexl_close(handle_);
    handle_ = nullptr;
    rows_ = 0;
    columns_ = 0;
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
    if (!info.isFile() || !info.isReadable())
        return fail(Status::Unreadable, QStringLiteral("无法读取客户信息表%1").arg(shown(filePath)));

    const void *h = nullptr;
    const int rc = freexl_open(QFile::encodeName(filePath).constData(), &h);
    handle_ = h;
    if (rc != FREEXL_OK) {
        if (isReadFailure(rc))
            return fail(Status::Unreadable, QStringLiteral("无法读取客户信息表%1").arg(shown(filePath)));
        return fail(Status::OtherFormat,
                    QStringLiteral("客户信息表%1不是Excel 97-2003工作簿（.xls），请在电子表格程序中另存为此格式后再导入")
                        .arg(shown(filePath)));
    }
    unsigned password = 0;
    if (freexl_get_info(handle_, FREEXL_BIFF_PASSWORD, &password) == FREEXL_OK && password == FREEXL_BIFF_OBFUSCATED)
        return fail(Status::Unreadable, QStringLiteral("客户信息表%1设有密码，无法读取").arg(shown(filePath)));

    unsigned sheets = 0;
    if (freexl_get_info(handle_, FREEXL_BIFF_SHEET_COUNT, &sheets) != FREEXL_OK)
        sheets = 0;
    for (unsigned short i = 0; i < sheets; ++i) {
        const char *name = nullptr;
        if (freexl_get_worksheet_name(handle_, i, &name) != FREEXL_OK || !name)
            continue;
        if (QString::fromUtf8(name).compare(QLatin1String(kSheetName), Qt::CaseInsensitive) != 0)
            continue;
        if (freexl_select_active_worksheet(handle_, i) != FREEXL_OK ||
            freexl_worksheet_dimensions(handle_, &rows_, &columns_) != FREEXL_OK)
            return fail(Status::Unreadable, QStringLiteral("无法读取客户信息表%1的工作表%2")
                                                .arg(shown(filePath), QString::fromUtf8(name)));
        return Status::Open;
    }
    return fail(Status::NoSheet, QStringLiteral("客户信息表%1中没有名为sheet1的工作表").arg(shown(filePath)));
}

int CustomerWorkbook::rowCount() const
{
    return handle_ ? int(rows_) : 0;
}

bool CustomerWorkbook::readRow(int row, QStringList &cells, int *badColumn) const
{
    cells.resize(kColumns);
    for (int c = 0; c < kColumns; ++c) {
        cells[c].clear();
        if (!handle_ || row < 0 || unsigned(row) >= rows_ || c >= columns_)
            continue;
        FreeXL_CellValue v;
        if (freexl_get_cell_value(handle_, unsigned(row), static_cast<unsigned short>(c), &v) != FREEXL_OK) {
            if (badColumn)
                *badColumn = c;
            return false;
        }
        cells[c] = cellText(v);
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
    QString letters;
    for (int n = column + 1; n > 0; n = (n - 1) / 26)
        letters.prepend(QChar(u'A' + (n - 1) % 26));
    return letters;
}

} // namespace mq
