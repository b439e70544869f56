#pragma once
#include <QString>
#include <optional>

class QWidget;

namespace mq {

class Platform;

// A carrier's paper: size in thousandths of a millimetre and in twips. The two
// pairs are separate values, not converted into each other.
struct PaperSize {
    const char *name;
    int widthUm, heightUm;
    int widthTwips, heightTwips;
};

// Turns the name of a carrier's form into a paper size and makes the current
// printer use paper of that size, registering a form of that size with the
// printer when it has none.
class PaperFormService {
public:
    enum Answer { NotSelected = 0, Selected = 1, AddedAndSelected = 50 };

    explicit PaperFormService(Platform &platform);

    // The size of a paper name (exact, case-sensitive); nullopt when not in the table.
    static std::optional<PaperSize> lookup(const QString &name);

    int selectPaperForm(const QString &name, QWidget *window);
    // What the waybill windows call before they print.
    int usePaperForm(const QString &name, QWidget *window) { return selectPaperForm(name, window); }

    struct FoundForm {
        int position = 0; // 1-based in the printer's order, 0: none
        QString name;
    };
    FoundForm findFormBySize(int widthUm, int heightUm);
    // The name when the form was added, else "none" after telling the user why.
    QString addPaperForm(int widthUm, int heightUm, const QString &name, QWidget *window);

private:
    Platform &platform_;
};

} // namespace mq
