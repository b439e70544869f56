#!/usr/bin/python3
"""Writes the customer workbooks the import tests and benchmarks read.

usage: make_workbooks.py OUTDIR            the test workbooks
       make_workbooks.py OUTDIR --big N    big.xls with N customers
"""
import datetime
import glob
import os
import shutil
import struct
import sys

import xlwt

HEADER = ["客户名称", "区号", "电话", "地址", "省/市", "市/县", "联系人", "传真", "手机", "邮编",
          "电子邮件", "备注", "国家"]

# The first customer of a new installation.
BOOK_FIRST = "示例客户（可删除）"

# Column of each limited field and its limit.
LIMITS = {0: 50, 1: 10, 2: 20, 3: 50, 4: 25, 5: 25, 6: 50, 7: 20, 8: 15, 10: 50, 12: 30}


def full_row(name, **over):
    """A complete customer row; over: column index (as c<N>) -> value."""
    row = [name, "010", "62751234", "海淀区颐和园路5号", "北京市", "海淀区", "张三", "62751235",
           "13912345678", "100871", "zs@example.com", "老客户", "中国"]
    for key, value in over.items():
        row[int(key[1:])] = value
    return row


def write(path, rows, sheet="sheet1", before=(), after=()):
    """rows: lists of cells; None leaves a cell unwritten, a whole None row is
    skipped, (value, number format) writes the value in that format."""
    book = xlwt.Workbook(encoding="utf-8")
    for name in before:
        book.add_sheet(name).write(0, 0, "不是客户")
    ws = book.add_sheet(sheet)
    for c, text in enumerate(HEADER):
        ws.write(0, c, text)
    for r, row in enumerate(rows, start=1):
        if row is None:
            continue
        for c, value in enumerate(row):
            if isinstance(value, tuple):
                ws.write(r, c, value[0], xlwt.easyxf(num_format_str=value[1]))
            elif value is not None:
                ws.write(r, c, value)
    for name in after:
        book.add_sheet(name).write(0, 0, "不是客户")
    book.save(path)


def long_note(kind):
    """The note of the long-cell workbooks: 12,000 different Chinese characters
    in turn, or 16,500 ASCII letters; tests build the same text."""
    if kind == "cn":
        return "".join(chr(0x4E00 + i % 20000) for i in range(12000))
    return "".join(chr(ord("a") + i % 26) for i in range(16500))


class Records:
    """The records of the Workbook stream of a workbook xlwt wrote (one stream
    in the sectors after the header, in order), to damage one byte of them."""

    def __init__(self, data):
        self.data = bytearray(data)
        dir_at = 512 + struct.unpack_from("<I", data, 48)[0] * 512
        size = struct.unpack_from("<I", data, dir_at + 128 + 120)[0]
        self.records = []  # (type, file offset of the record, its data)
        at, end, sheet = 512, 512 + size, -1
        while at + 4 <= end:
            rtype, length = struct.unpack_from("<HH", data, at)
            if rtype == 0x0809:
                sheet += 1
            self.records.append((rtype, at, sheet, bytes(data[at + 4:at + 4 + length])))
            at += 4 + length

    def find(self, rtype, sheet=1, row=None, col=None):
        for t, at, s, body in self.records:
            if t == rtype and s == sheet and (row is None or struct.unpack_from("<H", body, 0)[0] == row) \
                    and (col is None or struct.unpack_from("<H", body, 2)[0] == col):
                return at
        raise LookupError("no record %#x" % rtype)

    def flip(self, at, mask):
        self.data[at] ^= mask


def damaged_workbooks(out):
    """One byte changed (or the file cut) in a workbook of five customers."""
    good = os.path.join(out, "five.xls")
    write(good, [full_row("完好客户%d" % i) for i in range(1, 6)])
    with open(good, "rb") as f:
        data = f.read()
    damages = {
        # the length of row 3's first cell: the records after it are misread
        "cell_length": lambda r: r.flip(r.find(0x00FD, row=2, col=0) + 2, 0x01),
        # row 3's last cell becomes a record of no known kind
        "last_cell_type": lambda r: r.flip(r.find(0x00FD, row=2, col=12) + 1, 0x01),
        # row 3's first cell moved to row 32771
        "cell_row": lambda r: r.flip(r.find(0x00FD, row=2, col=0) + 5, 0x80),
        # row 3's first cell moved onto row 2's first cell
        "cell_onto_other": lambda r: r.flip(r.find(0x00FD, row=2, col=0) + 4, 0x03),
        # row 4's first cell points past the shared strings
        "string_index": lambda r: r.flip(r.find(0x00FD, row=3, col=0) + 13, 0x40),
        # the sheet says it has 134 rows
        "dimensions": lambda r: r.flip(r.find(0x0200) + 8, 0x80),
        # the row record of row 5 names row 69 instead
        "row_record": lambda r: r.flip(r.find(0x0208, row=4) + 4, 0x40),
        # the shared strings claim 16,777,216 more than they hold
        "string_count": lambda r: r.flip(r.find(0x00FC, sheet=0) + 11, 0x01),
    }
    for name, damage in damages.items():
        r = Records(data)
        damage(r)
        with open(os.path.join(out, "damaged_%s.xls" % name), "wb") as f:
            f.write(r.data)
    with open(os.path.join(out, "damaged_cut.xls"), "wb") as f:
        f.write(data[:len(data) // 2])


def empty(n=13):
    return [None] * n


def test_workbooks(out):
    mixed = [
        # row 2: numbers where text is usual
        full_row("北京大学", c1=10, c2=13800138000.0, c8=13800138000, c9=100871, c7=12.5),
        # row 3: only the company
        ["上海有限公司"] + empty(12),
        # row 4: no company
        [None, "021", "12345678"] + empty(10),
        # row 5: post code of 4 characters
        full_row("四位邮编公司", c9="1234"),
        # row 6: post code of 7 characters
        full_row("七位邮编公司", c9="1234567"),
        # row 7: empty post code after one that had seven
        full_row("无邮编公司", c9=None),
        # row 8: a whole row of empty cells, left out
        None,
        # row 9: cells written as empty texts, left out too
        [""] * 13,
        # row 10: blanks are a value
        full_row("空格公司", c6="   ", c9="  "),
        # row 11: every limited value at its limit
        full_row("长" * 50, **{"c%d" % c: "9" * n for c, n in LIMITS.items() if c != 0}),
    ]
    write(os.path.join(out, "mixed.xls"), mixed)

    write(os.path.join(out, "one.xls"), [full_row("新客户甲")])
    # Companies with characters beyond the most common ones, found by their initials.
    write(os.path.join(out, "initials.xls"),
          [full_row("北京鑫源科技"), full_row("上海睿智物流"), full_row("深圳昊天电子"), full_row("南京堃喆实业")])
    # Numbers in formats: dates and times as the sheet shows their kind, zeros-only
    # formats with their zeros, others as digits.
    write(os.path.join(out, "formats.xls"), [full_row(
        "格式客户", c1=(10, "[Red]0"), c2=(62751234, "0.00"), c7=(datetime.time(8, 30), "hh:mm"),
        c8=(datetime.datetime(1900, 1, 10), "yyyy-mm-dd"),
        c10=(datetime.datetime(2024, 1, 31, 17, 45, 30), "yyyy-mm-dd hh:mm:ss"),
        c11=(datetime.date(2024, 1, 31), 'yyyy"年"m"月"d"日"'), c12=(1.5, "[h]:mm"),
        c9=(30001, "000000"), c5=(12.5, "[Blue]000"))])
    # Companies that repeat one of the book or an earlier row, letter case aside.
    write(os.path.join(out, "repeat_in_workbook.xls"),
          [full_row("甲公司"), full_row("乙公司"), full_row("丙公司"), full_row("乙公司")])
    write(os.path.join(out, "repeat_other_case.xls"), [full_row("新客户"), full_row("ABC%3公司"), full_row("abc%3公司")])
    write(os.path.join(out, "repeat_of_book.xls"), [full_row("新客户"), full_row(BOOK_FIRST)])
    write(os.path.join(out, "lower_case.xls"), [full_row("新客户"), full_row("abc公司")])
    # A note that fills several records of the shared strings, between short rows.
    for kind in ("cn", "ascii"):
        write(os.path.join(out, "long_note_%s.xls" % kind),
              [full_row("长备注前"), full_row("长备注客户", c11=long_note(kind)), full_row("长备注后一", c3="后一地址"),
               full_row("长备注后二", c6="李四")])
    damaged_workbooks(out)
    # Only the first customer row counts for the duplicate test; an empty row before it is left out.
    write(os.path.join(out, "duplicate_first.xls"), [None, full_row(BOOK_FIRST), full_row("新客户乙")])
    write(os.path.join(out, "other_case.xls"), [full_row("新客户丙")], sheet="Sheet1", before=["说明"])
    write(os.path.join(out, "no_sheet1.xls"), [full_row("新客户丁")], sheet="客户", after=["Sheet2"])
    write(os.path.join(out, "header_only.xls"), [])
    # An over-long address in row 5, after three good rows.
    write(os.path.join(out, "overlong_row5.xls"),
          [full_row("好客户一"), full_row("好客户二"), full_row("好客户三"), full_row("坏客户", c3="路" * 51)])
    # One over-long value per limited column, in row 2.
    for column, limit in LIMITS.items():
        write(os.path.join(out, "overlong_col%d.xls" % column),
              [full_row("超长", **{"c%d" % column: "超" * (limit + 1)})])


def real_workbooks(out):
    """The workbooks LibreOffice Calc and Gnumeric saved (real/make_real_workbooks.py)."""
    for path in glob.glob(os.path.join(os.path.dirname(os.path.abspath(__file__)), "real", "*.xls")):
        shutil.copy(path, out)


def big_workbook(out, n):
    # A sheet holds at most 65536 rows.
    syllables = "华远科技北京上海明达信通电子商贸物流建材食品医药机械服装家具广州"
    rows = []
    for i in range(n):
        name = "".join(syllables[(i * 7 + k * 13) % len(syllables)] for k in range(4)) + "有限公司%d" % i
        rows.append(full_row(name, c2=60000000.0 + i, c9=str(100000 + i % 900000)))
    write(os.path.join(out, "big.xls"), rows)


def main(argv):
    if len(argv) < 2:
        sys.exit(__doc__)
    out = argv[1]
    os.makedirs(out, exist_ok=True)
    if len(argv) == 4 and argv[2] == "--big":
        big_workbook(out, int(argv[3]))
    else:
        test_workbooks(out)
        real_workbooks(out)


if __name__ == "__main__":
    main(sys.argv)
