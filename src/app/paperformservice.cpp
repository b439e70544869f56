/*
 * Finds a printer form by its size, or registers one, and makes the printer use it.
 * selectPaperForm() leads: it takes the size from the table by name, opens the forms of the
 * current printer, searches them by width and height, adds a form when none fits and searches
 * again. The search and the adding rely on the forms being open, so selectPaperForm() closes them
 * on each way out after a successful open. Only the micrometre pair of a size is used here, not
 * the twips.
 */
#include "app/paperformservice.h"
#include "platform/dialogs.h"
#include "platform/paperforms.h"
#include "platform/platform.h"
#include "printing/printer.h"
#include <QStringList>

namespace mq {

namespace {

// In the order they are tested. The second character of "国內快递包裹" is U+5167.
const PaperSize kPapers[] = {
    {"中国邮政特快专递", 230000, 127000, 13041, 7201},
    {"国际邮政特快专递", 242000, 153000, 13721, 8675},
    {"国內快递包裹", 232000, 127000, 13154, 7201},
    {"国际普通包裹", 232000, 127000, 13154, 7201},
    {"全一快递", 240000, 139000, 13608, 7881},
    {"顺丰速运", 216000, 129000, 12247, 7314},
    {"申通快递", 186000, 135000, 10544, 7871},
    {"汇通快运", 230000, 127000, 13041, 7201},
    {"鑫飞鸿速递", 230000, 127000, 13041, 7201},
    {"伟仕博国际捷运", 240000, 140000, 13608, 7938},
    {"中通速递", 230000, 127000, 13041, 7201},
    {"韵达快运", 230000, 127000, 13041, 7201},
    {"长宇物流", 230000, 127000, 13041, 7201},
    {"大田快递", 242000, 140000, 13721, 7938},
    {"天天快递", 230000, 127000, 13041, 7201},
    {"圆通速递", 230000, 127000, 13041, 7201},
    {"宅急送", 230000, 139000, 13041, 7881},
    {"希伊艾斯", 230000, 127000, 13041, 7201},
    {"ups", 245000, 139000, 13892, 7881},
    {"fedex", 252000, 185000, 14288, 10490},
    {"dhl", 235000, 152000, 13325, 8618},
    {"tnt", 240000, 150000, 13824, 8618},
    {"80列报表", 210000, 280000, 11904, 15872},
    {"40列报表", 210000, 140000, 11904, 7936},
    {"20列报表", 210000, 70000, 11904, 4008},
};

} // namespace

PaperFormService::PaperFormService(Platform &platform) : platform_(platform) {}

std::optional<PaperSize> PaperFormService::lookup(const QString &name)
{
    // The copy handed out stays usable for the life of the program, as its name points to a string
    // literal.
    for (const PaperSize &p : kPapers)
        if (name == QString::fromUtf8(p.name))
            return p;
    return std::nullopt;
}

int PaperFormService::selectPaperForm(const QString &name, QWidget *window)
{
    const PaperSize size = lookup(name).value_or(PaperSize{"", 0, 0, 0, 0});
    PaperFormBackend &forms = platform_.paperForms();
    Printer &printer = platform_.printer();
    // A failed open leaves before the first close(), and no message is shown from here.
    if (!forms.open(printer.deviceName()))
        return NotSelected;

    int answer = Selected;
    FoundForm found = findFormBySize(size.widthUm, size.heightUm);
    if (found.position == 0) {
        addPaperForm(size.widthUm, size.heightUm, name, window);
        // The name addPaperForm() returns is not consulted: this second search decides whether the
        // printer really has the form, and it supplies the name to select.
        found = findFormBySize(size.widthUm, size.heightUm);
        if (found.position == 0) {
            forms.close();
            return NotSelected;
        }
        answer = AddedAndSelected;
    }
    // A form of exactly this size under another name is selected by its own name,
    // which the printer knows.
    forms.selectForm(found.name, printer);
    forms.close();
    return answer;
}

PaperFormService::FoundForm PaperFormService::findFormBySize(int widthUm, int heightUm)
{
    const QList<PaperForm> list = platform_.paperForms().forms();
    // The first form with both measures equal wins, without any tolerance. Papers share sizes:
    // 国內快递包裹 and 国际普通包裹 are both 232000 by 127000, so a form registered for one is also found for
    // the other. The index is raised by one because position 0 means none.
    for (int i = 0; i < list.size(); ++i)
        if (list[i].widthUm == widthUm && list[i].heightUm == heightUm)
            return {i + 1, list[i].name};
    return {};
}

QString PaperFormService::addPaperForm(int widthUm, int heightUm, const QString &name, QWidget *window)
{
    // 0 means the form was added. Of the other codes only kAccessDenied has a text of its own; the
    // rest are shown as numbers.
    const int error = platform_.paperForms().addForm({name, widthUm, heightUm});
    if (error == 0)
        return name;
    Dialogs &d = platform_.dialogs();
    if (error == PaperFormBackend::kAccessDenied)
        d.message(window, {QStringLiteral("You do not have permissions to add a form to ") + platform_.printer().deviceName(),
                           QStringLiteral("Access Denied!"), MsgIcon::Exclamation, MsgButtons::Ok, MsgResult::Ok});
    else
        d.message(window, {QStringLiteral("Error: ") + QString::number(error), QStringLiteral("Error Adding Form"),
                           MsgIcon::None, MsgButtons::Ok, MsgResult::Ok});
    return QStringLiteral("none");
}

} // namespace mq
