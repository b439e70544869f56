#include "labels/labelrun.h"
#include "labels/labelfit.h"
#include "labels/labelgrid.h"
#include "platform/platform.h"
#include "printing/printer.h"
#include "printing/printrun.h"
#include "printing/twips.h"
#include "records/view.h"
#include "ui/formwindow.h"
#include "ui/runend.h"
#include "ui/runplace.h"
#include "ui/runprogress.h"
#include "printing/fontsize.h"
#include <algorithm>
#include <cmath>
#include <optional>

namespace mq {

namespace {

const QString kProgramTitle = QStringLiteral("穆桥快递打印");

const LabelRun::EndTitle kPreviewTitles[] = {
    {2, MsgIcon::Information, "信息提示"},
    {4, MsgIcon::Information, "信息提示"},
    {6, MsgIcon::Question, "警告"},
    {30, MsgIcon::None, nullptr},
};

const LabelRun::EndTitle kPrintTitles[] = {
    {20, MsgIcon::Question, "警告"},
    {30, MsgIcon::None, nullptr},
};

const QString kPrintEnd = QStringLiteral("打印结束，按确定后退出");

const QString kCutNote = QStringLiteral("部分标签内容太长，已截断，末尾以“…”表示。");

} // namespace

const LabelRun::Kind LabelRun::kPreview{false, false, QStringLiteral("预览结束，按确定后进入下一页"),
                                        QStringLiteral("预览结束，按确定后退出"), kPreviewTitles};
const LabelRun::Kind LabelRun::kPrint{true, false, QString(), kPrintEnd, kPrintTitles};
const LabelRun::Kind LabelRun::kPrintWithCutLines{true, true, QString(), kPrintEnd, kPrintTitles};

LabelRun::LabelRun(FormWindow &window, LabelGrid &grid, View &customers, std::function<void()> showCurrentCustomer)
    : window_(window), grid_(grid), customers_(customers), showCurrentCustomer_(std::move(showCurrentCustomer))
{
}

bool LabelRun::run(const Kind &kind, labelsheet::Point origin)
{
    if (!customers_.hasCurrent())
        return false;
    x0_ = origin.x;
    y0_ = roundHalfEven(origin.y);
    const View::Bookmark start = customers_.bookmark();
    RunEnd end(window_);
    Walked walked;
    {
        // The sheets of a print are one run: they reach the printer as one job.
        std::optional<PrintRun> printRun;
        if (kind.prints)
            printRun.emplace(window_.platform().printer());
        RunProgress progress(&window_, window_.windowTitle(), QStringLiteral("停止"));
        walked = walk(kind, progress);
        // At the last customer, before one the file cannot give or where the user
        // stopped, the job ends with what printed; a used-up sheet count leaves it
        // to the run's end.
        if (kind.prints && walked.how != Walked::SheetsUsedUp && walked.how != Walked::Cancelled)
            end.endJob();
    }
    switch (walked.how) {
    case Walked::SheetsUsedUp: // stand on the next customer
        break;
    case Walked::Cancelled: // the next run starts where this one did
        customers_.setBookmark(start);
        showCurrentCustomer_();
        break;
    case Walked::Finished:
        grid_.clearAfter(walked.label);
        customers_.moveFirst();
        showCurrentCustomer_();
        end.tell(notingCut(endMessage(kind, walked.label), walked.cut));
        break;
    case Walked::Unread: {
        // The grid shows the sheet last written; the next run starts where this
        // one did (and stops at the same customer while the file is as it is).
        if (walked.label > 1)
            grid_.clearAfter(walked.label - 1);
        else if (walked.written == 0)
            grid_.clearRowsFrom(1);
        const Message stopped = stopMessage(kind, walked.written, true);
        customers_.takeReadFailure(); // told here
        customers_.setBookmark(start);
        showCurrentCustomer_();
        end.tell(notingCut(stopped, walked.cut), walked.unread);
        break;
    }
    case Walked::Stopped:
        // The sheet shows the labels written; the next run goes on from the
        // customer the run stopped at, which the boxes show. Where it stopped is
        // told whatever became of the job.
        if (walked.label > 1)
            grid_.clearAfter(walked.label - 1);
        end.tell(notingCut(stopMessage(kind, walked.written, false), walked.cut), {}, RunEnd::Told::Always);
        break;
    }
    // A run that ends without an end message says it on its own.
    if (walked.cut && (walked.how == Walked::SheetsUsedUp || walked.how == Walked::Cancelled))
        window_.message(notingCut({}, true));
    return walked.written > 0;
}

// Sheet by sheet from the current customer: each label written (and printed),
// the next customer loaded, until the customers or the sheet count run out, the
// preview is cancelled at a sheet's end, or the next customer is one the file
// cannot give. That one gets no label, so no label is blank for a customer
// that could not be read and every sheet holds the labels it is numbered for.
LabelRun::Walked LabelRun::walk(const Kind &kind, RunProgress &progress)
{
    Printer &printer = window_.platform().printer();
    Walked walked;
    // The labels this run makes at most: the customers from here, as many as the sheets hold.
    const int customersLeft = customers_.recordCount() - customers_.position();
    const double sheetsAsked = labelsheet::sheetCountOf(window_.text(QStringLiteral("Text136"))).value_or(0);
    const int total = int(std::min<double>(customersLeft, std::max(0.0, sheetsAsked) * labelsheet::kLabels));
    for (int sheet = 0;; ++sheet) {
        const std::optional<double> sheets = labelsheet::sheetCountOf(window_.text(QStringLiteral("Text136")));
        if (!sheets || *sheets <= sheet)
            return walked;
        if (kind.prints && sheet == 0) {
            printer.setOrientation(Orientation::Portrait);
            printer.setPageSize(labelsheet::a4WidthTwips(), labelsheet::a4HeightTwips());
        }
        for (int k = 1; k <= labelsheet::kLabels; ++k) {
            walked.label = k;
            progress.updatePlace(walked.written + 1, total, !kind.prints);
            if (progress.stopAsked()) {
                walked.how = Walked::Stopped;
                return walked;
            }
            walked.unread = customers_.currentRowFailure();
            if (!walked.unread.isEmpty()) {
                walked.how = Walked::Unread;
                return walked;
            }
            QString postCode;
            for (int i = 1; i <= 6; ++i)
                postCode += window_.text(QStringLiteral("Text%1").arg(i));
            grid_.write(k, {postCode, window_.text(QStringLiteral("Text7")), window_.text(QStringLiteral("Text8")),
                            window_.text(QStringLiteral("Text9"))});
            const FittedLabel fitted = fitLabel(k);
            for (labelsheet::Line line : labelsheet::kLines) {
                const LabelFit::Fit &fit = fitted.lines[static_cast<std::size_t>(line)];
                grid_.showFitted(k, line, fitted.font, fit);
                walked.cut = walked.cut || fit.cut;
            }
            if (kind.prints)
                printLabel(k, fitted, kind.cutLines);
            ++walked.written;
            customers_.moveNext();
            if (customers_.eof()) {
                walked.how = Walked::Finished;
                return walked;
            }
            showCurrentCustomer_();
        }
        if (kind.prints)
            printer.newPage();
        if (!kind.sheetText.isEmpty() &&
            window_.message({kind.sheetText, kProgramTitle, MsgIcon::None, MsgButtons::OkCancel, MsgResult::Ok}) ==
                MsgResult::Cancel) {
            walked.how = Walked::Cancelled;
            return walked;
        }
    }
}

LabelRun::FittedLabel LabelRun::fitLabel(int label) const
{
    // Size and face as the lists show them when the label is written, the size
    // made smaller (or the line wrapped) where the text is wider than its label.
    FittedLabel fitted;
    fitted.face = window_.text(QStringLiteral("Combo2"));
    const double size = usableFontSize(window_.text(QStringLiteral("Combo1"))).value_or(defaultFontSize);
    const Printer &printer = window_.platform().printer();
    fitted.font = Printer::fontFor(fitted.face, size, printer.fontBold());
    const LabelFit fit(printer);
    for (labelsheet::Line line : labelsheet::kLines)
        fitted.lines[static_cast<std::size_t>(line)] =
            fit.fit(grid_.text(label, line), fitted.font, roomOnPage(label, line));
    return fitted;
}

void LabelRun::printLabel(int label, const FittedLabel &fitted, bool cutLines)
{
    Printer &printer = window_.platform().printer();
    for (labelsheet::Line line : labelsheet::kLines) {
        const labelsheet::Point at = labelsheet::linePosition(label, line);
        const LabelFit::Fit &fit = fitted.lines[static_cast<std::size_t>(line)];
        printer.setFontName(fitted.face);
        printer.setFontSize(fit.points);
        for (const LabelFit::Piece &piece : fit.pieces) {
            printer.setCurrentX(x0_ + at.x);
            printer.setCurrentY(y0_ + at.y + std::floor(piece.dy + 0.5));
            printer.print(piece.text);
        }
    }
    if (!cutLines)
        return;
    const labelsheet::CutLines cuts = labelsheet::cutLinesAfter(label);
    for (int i = 0; i < cuts.count; ++i) {
        const labelsheet::CutLine &c = cuts.lines[static_cast<std::size_t>(i)];
        printer.line(x0_ + c.from.x, y0_ + c.from.y, x0_ + c.to.x, y0_ + c.to.y);
    }
}

// A line's room on its label; where the label runs over the sheet's edge (the last
// column, moved right by the adjustment), the room ends there too. A line that
// starts off the sheet keeps its label's room.
labelsheet::Room LabelRun::roomOnPage(int label, labelsheet::Line line) const
{
    labelsheet::Room room = labelsheet::roomOf(label, line);
    const double pageRight = labelsheet::a4WidthTwips() - labelsheet::kTextGap;
    const double start = x0_ + labelsheet::linePosition(label, line).x;
    if (start < pageRight)
        room.width = std::min(room.width, pageRight - start);
    return room;
}

Message LabelRun::endMessage(const Kind &kind, int label) const
{
    Message m{kind.endText, QStringLiteral("提示"), MsgIcon::Question, MsgButtons::Ok, MsgResult::Ok};
    for (const EndTitle &t : kind.endTitles)
        if (t.label == label) {
            m.icon = t.icon;
            m.title = t.title ? QString::fromUtf8(t.title) : kProgramTitle;
        }
    return m;
}

Message LabelRun::stopMessage(const Kind &kind, int written, bool unread) const
{
    const int row = customers_.position() + 1;
    const QString place = runStopPlace(unread ? QString() : window_.text(QStringLiteral("Text8")), row);
    const int notReached = customers_.recordCount() - customers_.position();
    const QString text =
        (kind.prints ? QStringLiteral("打印已停止，共打印 %1 张标签；在%2处停止，还有 %3 个没有打印。按确定后退出")
                     : QStringLiteral("预览已停止，共预览 %1 张标签；在%2处停止，还有 %3 个没有预览。按确定后退出"))
            .arg(written)
            .arg(place)
            .arg(notReached);
    return {text, kProgramTitle, MsgIcon::None, MsgButtons::Ok, MsgResult::Ok};
}

Message LabelRun::notingCut(Message end, bool cut)
{
    if (!cut)
        return end;
    if (end.text.isEmpty())
        return {kCutNote, kProgramTitle, MsgIcon::Information, MsgButtons::Ok, MsgResult::Ok};
    end.text = kCutNote + QLatin1Char('\n') + end.text;
    return end;
}

} // namespace mq
