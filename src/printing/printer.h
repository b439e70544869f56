#pragma once
#include <QFont>
#include <QMarginsF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace mq {

class FontMeasure;

enum class Orientation { Portrait = 1, Landscape = 2 };

// The one current printer of the process. Positions are twips from the top left
// of the printable area; the top-left corner of a printed text sits at the current
// position. The logical job begins at the first output after start or after
// endDoc(). A page is finished at newPage() and at endDoc(); only the start of the
// next page waits for its first output, so newPage() followed by endDoc() adds no
// blank page. newPage() and endDoc() put the current position
// back at the top left; line() leaves it at the line's end point.
// A page size or orientation a window sets holds for the job it prints and is put
// back (the device's default paper, portrait) when that job ends: at endDoc(), at
// the next change of page setup, and when the window that printed closes, so that
// no window leaves its paper to the next. Subclasses draw; this class keeps the
// state and the job rules, so every implementation behaves alike.
class Printer {
public:
    Printer();
    virtual ~Printer();

    void setCurrentX(double twips) { x_ = twips; }
    void setCurrentY(double twips) { y_ = twips; }
    double currentX() const { return x_; }
    double currentY() const { return y_; }

    void setFontName(const QString &name) { fontName_ = name; }
    QString fontName() const { return fontName_; }
    void setFontSize(double points) { fontSize_ = points; }
    double fontSize() const { return fontSize_; }
    void setFontBold(bool bold) { bold_ = bold; }
    bool fontBold() const { return bold_; }
    // The width text prints at, in percent of its normal width (100: as the face
    // draws it); the height stays the size's. A line narrowed to fit the page
    // prints below 100.
    void setFontStretch(int percent) { stretch_ = percent; }
    int fontStretch() const { return stretch_; }

    // Page setup. A change while a job is open ends that job first.
    // endDoc() puts it back.
    void setOrientation(Orientation o);
    Orientation orientation() const { return orientation_; }
    void setPageSize(double widthTwips, double heightTwips);
    void resetPageSize();
    bool hasCustomPageSize() const { return pageW_ > 0 && pageH_ > 0; }
    bool hasOwnPageSetup() const { return hasCustomPageSize() || orientation_ != Orientation::Portrait; }
    // Page width and height in twips (the set size, else the device's default page).
    double width() const;
    double height() const;
    // Height of the printable area in twips, without starting a job.
    virtual double scaleHeight() const = 0;
    virtual QString deviceName() const = 0;

    // Prints one line of text; an empty text draws nothing. Afterwards the current
    // X is 0 and the current Y moves down one line.
    void print(const QString &text);
    void line(double x1, double y1, double x2, double y2);
    void newPage();
    void endDoc();

    // A run: the pages of one envelope run, one label print, one batch of copies.
    // While a run is open a finished page stays with its job instead of going to
    // the printer on its own, so the run's pages reach the print system together,
    // as one job, when the job ends (endDoc()) or, for a job the run leaves open,
    // when the run ends. A run inside a run is part of it. PrintRun holds one.
    void beginRun() { ++runs_; }
    void endRun();
    bool inRun() const { return runs_ > 0; }

    bool jobOpen() const { return jobOpen_; }
    // Whether output of the job last begun could not be kept (a PDF or a page the
    // disk refused); the user has been told why. A run that ends with such a job
    // does not say that it printed.
    bool jobLost() const { return jobLost_; }
    // What became of the job that ended last (at endDoc()), as a run tells its end.
    struct HandOver {
        bool taken = true; // the print system (or the job's PDF file) has the whole job
        // Not taken and not told yet: the one message that says what failed and
        // where the pages now lie (a PDF file). Empty where the printer has told the
        // user already (a disk that refused the PDF).
        QString failure;
    };
    // What the wait of awaitHandOver() shows and asks, where it waits at all.
    struct HandOverWait {
        // Called once, as the wait begins, with the printer waited for (its name as
        // last heard of; empty: the default printer).
        std::function<void(const QString &printer)> begins;
        // Asked every few tens of milliseconds while it waits: true leaves the wait.
        // The pages not taken yet are then kept as PDF files, and the failure says where.
        std::function<bool()> leave;
    };
    // Waits until the print system has taken the job last ended or given up on it,
    // at most as long as any call to the print server may take, with the windows
    // still painted; only what `wait` shows takes user input meanwhile. A failure
    // returned here is not told again through the notice handler. By default:
    // taken unless the output was lost.
    virtual HandOver awaitHandOver(const HandOverWait &wait = {})
    {
        (void)wait;
        return {!jobLost_, {}};
    }

    // Keeps `text` to be told once at the next start (a run the program's end
    // stopped: what went out and where it stopped). A printer with no output
    // folder keeps nothing and logs it.
    virtual void tellAtNextStart(const QString &text);

    // Jobs begun since start; the open job, if any, is the last.
    int jobNumber() const { return jobNumber_; }
    // A window that printed into job `printedJob` (0: none) is closing. Output that
    // the user only sees once its job ends (a PDF file), or a job on a page setup of
    // the window's own, ends now; otherwise on a printer the job stays open for the
    // next window. A page setup made without printing is put back.
    void windowClosed(int printedJob);
    int pagesInJob() const { return page_; }

    // The font a name and size stand for on this system (through the alias table),
    // at `stretch` percent of its normal width.
    QFont resolvedFont() const;
    static QFont fontFor(const QString &name, double points, bool bold, int stretch = 100);

    // Text as it is drawn on paper, in twips: laid out on the device the real
    // printer draws its pages on (PDF at its resolution), whichever printer this
    // is, so that no screen resolution enters. Everything that measures printed
    // text asks here, so a check, a preview and the page agree. Each font's
    // metrics are made once and kept.
    // A font's stretch narrows its text, never its lines.
    // Height of one printed line in `font`. Where no font database is available (a
    // program without a GUI): 1.2 times the size, whatever the stretch.
    virtual double lineHeight(const QFont &font) const;
    // Advance width of `text` printed as one line in `font` (without a font
    // database: the size times the characters, times the stretch).
    virtual double textWidth(const QFont &font, const QString &text) const;
    // The box the ink of `text` covers when printed as one line in `font` at (0, 0)
    // (without a font database: one line height down and textWidth() across).
    virtual QRectF inkBox(const QFont &font, const QString &text) const;
    // The lines `text` breaks into in `font` where each may be `widthTwips` wide: at
    // line-break opportunities, a word wider than that between its graphemes; blanks
    // at a line's end take no room and stay with their line.
    QStringList wrapLines(const QFont &font, const QString &text, double widthTwips) const;
    // The area positions print in: from the origin of positions (0, 0) to this
    // size, in twips. The default is the whole page.
    virtual QSizeF printableSize() const { return {width(), height()}; }
    // The border of the page the printer cannot print on, in twips (left, top,
    // right, bottom of the page as positioned): positions start at its top left
    // corner, and the printable area is the page less this border. None by default.
    virtual QMarginsF unprintableMargins() const { return {}; }

    // Where the printer tells the user what became of a print (a page the print
    // system refused, output that went to a file). Called on the GUI thread, never
    // in the middle of a print.
    void setNoticeHandler(std::function<void(const QString &text)> handler) { notice_ = std::move(handler); }

    // The caption of the window that prints now, handed down by that window: the
    // title its jobs and pages carry. Empty: no window prints (the program's name).
    void setJobTitle(const QString &title) { jobTitle_ = title; }
    const QString &jobTitle() const { return jobTitle_; }

protected:
    virtual void beginJob() = 0;
    virtual void beginPage() = 0; // called before the first output of every page but the first
    virtual void finishPage() {}  // the current page is complete (newPage() after output)
    virtual void runEnded() {}    // the last open run ended; the job may still be open
    virtual void drawText(double x, double y, const QFont &font, const QString &text) = 0;
    virtual void drawLine(double x1, double y1, double x2, double y2) = 0;
    virtual void finishJob() = 0;
    virtual double defaultPageWidth() const = 0;
    virtual double defaultPageHeight() const = 0;
    // Called after the page size or the orientation changed.
    virtual void pageSetupChanged() {}
    virtual bool jobEndsWithItsWindow() const { return false; }
    void notify(const QString &text) const;
    // The open (or last) job's output is lost; see jobLost().
    void noteJobLost() { jobLost_ = true; }

private:
    struct Measures;
    FontMeasure &measure(const QFont &font) const;

    void ensureOutput();
    void endJob();
    void putBackPageSetup();

    double x_ = 0, y_ = 0;
    bool jobLost_ = false;
    QString fontName_;
    double fontSize_ = 9;
    bool bold_ = false;
    int stretch_ = 100;
    Orientation orientation_ = Orientation::Portrait;
    double pageW_ = 0, pageH_ = 0;
    bool jobOpen_ = false;
    int jobNumber_ = 0;
    bool pagePending_ = false;
    int page_ = 0;
    int runs_ = 0;
    std::function<void(const QString &)> notice_;
    QString jobTitle_;
    mutable std::shared_ptr<Measures> measures_; // a copy of a printer measures alike
};

} // namespace mq
