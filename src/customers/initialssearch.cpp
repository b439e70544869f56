#include "customers/initialssearch.h"
#include "ui/readfailure.h"
#include "customers/recordsearch.h"
#include "platform/dialogs.h"
#include "printing/textrules.h"
#include "records/view.h"
#include "ui/datagrid.h"
#include "ui/formwindow.h"
#include <QLineEdit>

namespace mq {

InitialsSearch::Outcome InitialsSearch::run(FormWindow &window, View &view, DataGrid &grid, const QString &searchBox)
{
    const QString typed = window.text(searchBox);
    if (typed.isEmpty()) {
        window.message({QStringLiteral("请输入公司名称的字母简称，如穆桥软件输入mqrj"), QStringLiteral("信息提示"),
                        MsgIcon::Information, MsgButtons::Ok, MsgResult::Ok});
        window.box(searchBox)->setFocus(Qt::OtherFocusReason);
        return Outcome::NoText;
    }
    const bool found = RecordSearch::contains(view, QStringLiteral("gsmczmjc"), trimBlanks(typed));
    grid.reload();
    if (tellReadFailure(window, view))
        return Outcome::Unread;
    if (found)
        return Outcome::Found;
    const MsgResult again = window.message({QStringLiteral("没有查询到客户，是否重新查询？"), QStringLiteral("客户查询"),
                                            MsgIcon::Question, MsgButtons::YesNo, MsgResult::Yes});
    return again == MsgResult::Yes ? Outcome::SearchAgain : Outcome::GiveUp;
}

} // namespace mq
