#!/usr/bin/python3
"""Writes the customer workbooks that LibreOffice Calc and Gnumeric save, for
the import tests. Not run by the tests: the workbooks it made are kept here.

usage: make_real_workbooks.py          (needs soffice, ssconvert and python3-xlwt)

customers.fods is the sheet a clerk types: area codes and post codes held as
numbers in the formats 000, 0000 and 000000, TRUE and FALSE cells (one of them
right of column M), rows whose last columns are empty, empty rows between the
customers, a note long enough to go on in CONTINUE records, a date, and
formatted empty rows after the last customer. Each program opens it and saves it
as Excel 97-2003:
  lo_customers.xls   LibreOffice Calc
  gn_customers.xls   Gnumeric (from customers.gnumeric, the same sheet in its own XML)
errors.fods holds one error cell (=1/0) in column K; errors.gnumeric one #N/A:
  lo_error.xls       LibreOffice Calc, a formula whose value is #DIV/0!
  gn_error.xls       Gnumeric, a constant #N/A
Our own five-customer workbook (make_workbooks.py) opened and saved once:
  gn_resaved_five.xls, lo_resaved_five.xls
"""
import os
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))

HEADER = ["客户名称", "区号", "电话", "地址", "省/市", "市/县", "联系人", "传真", "手机", "邮编",
          "电子邮件", "备注", "国家"]


def long_note():
    """5,000 different Chinese characters in turn: 10,000 bytes in the shared strings."""
    return "".join(chr(0x4E00 + (i * 7) % 20000) for i in range(5000))


# Each cell: None (empty), a text, or (kind, value, style) with kind float, bool or date.
def f(value, style="Default"):
    return ("float", value, style)


ROWS = [
    ["太原晋阳商贸有限公司", f(351, "ce0000"), f(7654321), "迎泽大街100号", "山西省", "太原市", "王五",
     f(7654322), f(13912345678), f(30001, "ce000000"), "wang@example.com", "老客户", "中国"],
    ["上海浦东物流", f(21, "ce000"), f(58881234), "世纪大道1号", "上海市", "浦东新区", "赵六", None,
     f(13800138000), f(200120, "ce000000"), ("bool", True, "Default")],
    None,  # an empty row
    ["北京大学", f(10, "ce000"), f(62751234), "颐和园路5号", "北京市", "海淀区", "张三", ("bool", False, "Default"),
     f(13800138000), f(100871), "zs@example.com", long_note(), "中国"],
    "formatted",  # an empty row with a format
    ["广州天河科技", f(20, "ce0000"), f(38001234, "ce0.00"), "天河路1号", "广东省", "广州市", "钱七", None, None,
     f(510000, "ce000000"), None, ("date", "2024-01-31", "ceDate"), None, ("bool", True, "Default")],
]
FORMATTED_AFTER = 8  # formatted empty rows after the last customer

STYLES = """
 <office:styles><style:style style:name="Default" style:family="table-cell"/></office:styles>
 <office:automatic-styles>
  <number:number-style style:name="N000"><number:number number:decimal-places="0" number:min-integer-digits="3"/></number:number-style>
  <number:number-style style:name="N0000"><number:number number:decimal-places="0" number:min-integer-digits="4"/></number:number-style>
  <number:number-style style:name="N000000"><number:number number:decimal-places="0" number:min-integer-digits="6"/></number:number-style>
  <number:number-style style:name="N0.00"><number:number number:decimal-places="2" number:min-integer-digits="1"/></number:number-style>
  <number:date-style style:name="NDate"><number:year number:style="long"/><number:text>-</number:text><number:month number:style="long"/><number:text>-</number:text><number:day number:style="long"/></number:date-style>
  <number:boolean-style style:name="NBool"><number:boolean/></number:boolean-style>
  <style:style style:name="ceBool" style:family="table-cell" style:parent-style-name="Default" style:data-style-name="NBool"/>
  <style:style style:name="ce000" style:family="table-cell" style:parent-style-name="Default" style:data-style-name="N000"/>
  <style:style style:name="ce0000" style:family="table-cell" style:parent-style-name="Default" style:data-style-name="N0000"/>
  <style:style style:name="ce000000" style:family="table-cell" style:parent-style-name="Default" style:data-style-name="N000000"/>
  <style:style style:name="ce0.00" style:family="table-cell" style:parent-style-name="Default" style:data-style-name="N0.00"/>
  <style:style style:name="ceDate" style:family="table-cell" style:parent-style-name="Default" style:data-style-name="NDate"/>
  <style:style style:name="ceFill" style:family="table-cell" style:parent-style-name="Default" style:data-style-name="N000000">
   <style:table-cell-properties fo:background-color="#ffff99"/>
  </style:style>
 </office:automatic-styles>
"""


def esc(text):
    return text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")


def cell(value):
    if value is None:
        return "<table:table-cell/>"
    if isinstance(value, str):
        return '<table:table-cell office:value-type="string"><text:p>%s</text:p></table:table-cell>' % esc(value)
    kind, v, style = value
    if kind == "float":
        return ('<table:table-cell table:style-name="%s" office:value-type="float" office:value="%s"/>'
                % (style, repr(v)))
    if kind == "bool":
        return ('<table:table-cell table:style-name="ceBool" office:value-type="boolean" '
                'office:boolean-value="%s"/>' % ("true" if v else "false"))
    if kind == "date":
        return '<table:table-cell table:style-name="%s" office:value-type="date" office:date-value="%s"/>' % (style, v)
    if kind == "formula":
        return ('<table:table-cell table:formula="of:=%s" office:value-type="float" office:value="0"/>' % v)
    raise ValueError(kind)


def fods(rows, formatted_after=0):
    out = ['<?xml version="1.0" encoding="UTF-8"?>',
           '<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" '
           'xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0" '
           'xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0" '
           'xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0" '
           'xmlns:number="urn:oasis:names:tc:opendocument:xmlns:datastyle:1.0" '
           'xmlns:fo="urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0" '
           'xmlns:of="urn:oasis:names:tc:opendocument:xmlns:of:1.2" '
           'office:version="1.2" office:mimetype="application/vnd.oasis.opendocument.spreadsheet">',
           STYLES, ' <office:body><office:spreadsheet><table:table table:name="sheet1">']
    out.append('<table:table-row>%s</table:table-row>' % "".join(cell(h) for h in HEADER))
    for row in rows:
        if row is None:
            out.append('<table:table-row><table:table-cell/></table:table-row>')
        elif row == "formatted":
            out.append('<table:table-row><table:table-cell table:style-name="ceFill" '
                       'table:number-columns-repeated="13"/></table:table-row>')
        else:
            out.append('<table:table-row>%s</table:table-row>' % "".join(cell(c) for c in row))
    if formatted_after:
        # Whole rows formatted, as selecting the rows and filling them does.
        out.append('<table:table-row table:number-rows-repeated="%d"><table:table-cell table:style-name="ceFill" '
                   'table:number-columns-repeated="1024"/></table:table-row>' % formatted_after)
    out.append('</table:table></office:spreadsheet></office:body></office:document>')
    return "\n".join(out) + "\n"


GNUMERIC_FORMATS = {"ce000": "000", "ce0000": "0000", "ce000000": "000000", "ce0.00": "0.00",
                    "ceDate": "yyyy-mm-dd", "ceBool": "General", "Default": "General"}


def gnumeric(rows, formatted_after=0):
    """The same sheet as Gnumeric keeps it (its own XML)."""
    styles, cells = [], []

    def style(row, col, fmt, back=None):
        extra = ' Back="FFFF:FFFF:9999" Shade="1"' if back else ""
        styles.append('<gnm:StyleRegion startCol="%d" startRow="%d" endCol="%d" endRow="%d">'
                      '<gnm:Style Format="%s"%s/></gnm:StyleRegion>' % (col[0], row, col[1], row, esc(fmt), extra))

    def put(row, col, vtype, text):
        cells.append('<gnm:Cell Row="%d" Col="%d" ValueType="%d">%s</gnm:Cell>' % (row, col, vtype, esc(text)))

    for c, h in enumerate(HEADER):
        put(0, c, 60, h)
    last = 0
    for r, row in enumerate(rows, start=1):
        last = r
        if row is None:
            continue
        if row == "formatted":
            style(r, (0, 12), "000000", back=True)
            continue
        for c, value in enumerate(row):
            if value is None:
                continue
            if isinstance(value, str):
                put(r, c, 60, value)
                continue
            kind, v, st = value
            if kind == "float":
                put(r, c, 40, repr(v))
            elif kind == "bool":
                put(r, c, 20, "TRUE" if v else "FALSE")
            elif kind == "date":
                put(r, c, 40, "45322")  # 2024-01-31
            elif kind == "error":
                put(r, c, 50, v)
            if GNUMERIC_FORMATS[st] != "General":
                style(r, (c, c), GNUMERIC_FORMATS[st])
    for r in range(last + 1, last + 1 + formatted_after):
        style(r, (0, 12), "000000", back=True)
    return ('<?xml version="1.0" encoding="UTF-8"?>\n'
            '<gnm:Workbook xmlns:gnm="http://www.gnumeric.org/v10.dtd">\n'
            '<gnm:SheetNameIndex><gnm:SheetName>sheet1</gnm:SheetName></gnm:SheetNameIndex>\n'
            '<gnm:Sheets><gnm:Sheet><gnm:Name>sheet1</gnm:Name><gnm:MaxCol>13</gnm:MaxCol>'
            '<gnm:MaxRow>%d</gnm:MaxRow>\n<gnm:Styles>\n%s\n</gnm:Styles>\n<gnm:Cells>\n%s\n</gnm:Cells>\n'
            '</gnm:Sheet></gnm:Sheets></gnm:Workbook>\n'
            % (last + formatted_after, "\n".join(styles), "\n".join(cells)))


def soffice(source, target_dir, fmt):
    subprocess.run(["soffice", "--headless", "--convert-to", fmt, "--outdir", target_dir, source], check=True,
                   stdout=subprocess.DEVNULL)


def lo_xls(source, target):
    with tempfile.TemporaryDirectory() as tmp:
        soffice(source, tmp, 'xls:MS Excel 97')
        shutil.move(os.path.join(tmp, os.path.splitext(os.path.basename(source))[0] + ".xls"), target)


def gn_xls(source, target):
    subprocess.run(["ssconvert", "-T", "Gnumeric_Excel:excel_biff8", source, target], check=True,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def main():
    with open(os.path.join(HERE, "customers.fods"), "w", encoding="utf-8") as out:
        out.write(fods(ROWS, FORMATTED_AFTER))
    with open(os.path.join(HERE, "errors.fods"), "w", encoding="utf-8") as out:
        out.write(fods([["除零客户", "010", "62751234", None, None, None, None, None, None, None,
                         ("formula", "1/0", "Default")]]))
    lo_xls(os.path.join(HERE, "customers.fods"), os.path.join(HERE, "lo_customers.xls"))
    lo_xls(os.path.join(HERE, "errors.fods"), os.path.join(HERE, "lo_error.xls"))
    with open(os.path.join(HERE, "errors.gnumeric"), "w", encoding="utf-8") as out:
        out.write(gnumeric([["无值客户", "010", "62751234", None, None, None, None, None, None, None,
                             ("error", "#N/A", "Default")]]))
    gn_xls(os.path.join(HERE, "errors.gnumeric"), os.path.join(HERE, "gn_error.xls"))
    with open(os.path.join(HERE, "customers.gnumeric"), "w", encoding="utf-8") as out:
        out.write(gnumeric(ROWS, FORMATTED_AFTER))
    gn_xls(os.path.join(HERE, "customers.gnumeric"), os.path.join(HERE, "gn_customers.xls"))
    with tempfile.TemporaryDirectory() as tmp:
        import make_workbooks
        make_workbooks.damaged_workbooks(tmp)
        gn_xls(os.path.join(tmp, "five.xls"), os.path.join(HERE, "gn_resaved_five.xls"))
        lo_xls(os.path.join(tmp, "five.xls"), os.path.join(HERE, "lo_resaved_five.xls"))


if __name__ == "__main__":
    main()
