#!/usr/bin/python3
"""Writes the customer workbooks the import tests and benchmarks read.

usage: make_workbooks.py OUTDIR            the test workbooks
       make_workbooks.py OUTDIR --big N    big.xls with N customers
"""
import os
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
    """rows: lists of cells; None leaves a cell unwritten, a whole None row is skipped."""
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
            if value is not None:
                ws.write(r, c, value)
    for name in after:
        book.add_sheet(name).write(0, 0, "不是客户")
    book.save(path)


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
        # row 11: the company that opens the book, and one the workbook repeats
        full_row(BOOK_FIRST),
        full_row("北京大学"),
        # row 13: every limited value at its limit
        full_row("长" * 50, **{"c%d" % c: "9" * n for c, n in LIMITS.items() if c != 0}),
    ]
    write(os.path.join(out, "mixed.xls"), mixed)

    write(os.path.join(out, "one.xls"), [full_row("新客户甲")])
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


if __name__ == "__main__":
    main(sys.argv)
