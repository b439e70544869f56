#pragma once
#include "ui/controlspec.h"
#include "waybill/core/waybillspec.h"
#include <QByteArray>
#include <deque>
#include <vector>

namespace mq {

class FormWindow;

// The settings tab of a carrier window: one "左右" box and, where the window has
// one, one "上下" box per printed field or group, in millimetres (57 twips each).
// The values live in twips in the hidden holder boxes; this editor shows them,
// unlocks the boxes, and on save turns the millimetres back into twips.
class OffsetEditor {
public:
    OffsetEditor(FormWindow &window, const WaybillSpec &spec);

    // The controls of the tab, placed on the tab page `page`. Generated names are
    // kept in `names`, which must outlive the build.
    static std::vector<ControlSpec> controls(const WaybillSpec &spec, const char *page, std::deque<QByteArray> &names);

    // Every editor box from its holder: twips / 57, written unrounded.
    void show();
    void setLocked(bool locked);
    // Every holder from its editor box: millimetres * 57 (the editor boxes keep
    // what was typed), then locks the boxes.
    void storeIntoHolders();

private:
    FormWindow &window_;
    const WaybillSpec &spec_;
};

} // namespace mq
