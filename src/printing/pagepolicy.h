#pragma once
#include <QString>

namespace mq {

// How a carrier window's print uses the paper: what it asks for before the fields,
// and how the page and the document end after them. The printer layer puts its
// own page setup back when the document ends and when the window closes.
struct PagePolicy {
    QString paperForm;            // asked of the paper-form service first; empty: none
    double width = 0, height = 0; // the page size in twips; 0: the printer's page
    bool newPage = true;          // a new page after the fields
    bool endDoc = false;          // the document ends after each waybill
};

// A new page in the open job: the next waybill joins it.
inline PagePolicy pageInOpenJob()
{
    return {};
}

// One page on the printer's paper, a job of its own.
inline PagePolicy jobOfItsOwn()
{
    return {.paperForm = {}, .width = 0, .height = 0, .newPage = false, .endDoc = true};
}

// One waybill on a page of the given size, a job of its own.
inline PagePolicy sizedJob(double width, double height)
{
    return {.paperForm = {}, .width = width, .height = height, .newPage = false, .endDoc = true};
}

// One waybill on the named paper form (whatever the service answers), a job of its own.
inline PagePolicy paperFormJob(const QString &paperForm)
{
    return {.paperForm = paperForm, .width = 0, .height = 0, .newPage = true, .endDoc = true};
}

} // namespace mq
