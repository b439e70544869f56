#pragma once
#include "ui/controlspec.h"
#include "waybill/core/layoutspec.h"
#include <QByteArray>
#include <deque>
#include <vector>

namespace mq {

class FormWindow;

// The settings tab of a carrier window: per printed field or group one "左右"
// and/or one "上下" box in millimetres (57 twips each), a size combo per font
// block in the "字号" column, a text box per free-text key. The values live in the
// hidden holder boxes (offsets in twips); this editor shows them, unlocks the
// editors, and on save checks the sizes and turns the millimetres back into twips.
class OffsetEditor {
public:
    OffsetEditor(FormWindow &window, const LayoutSpec &spec);

    // The controls of the tab, placed on the tab page `page`. Generated names are
    // kept in `names`, which must outlive the build.
    static std::vector<ControlSpec> controls(const LayoutSpec &spec, const char *page, std::deque<QByteArray> &names);
    // After the build: the size combos take typing.
    void prepare();

    // Every editor from its holder: offsets as twips / 57, written unrounded; sizes
    // and texts as they stand.
    void show();
    void setLocked(bool locked);
    // The first size key whose combo holds no usable size; nullptr: none.
    const LayoutKey *refusedSize() const;
    // The longest text a text key may hold: the settings file gives back no more.
    static constexpr qsizetype kLongestText = 255;
    // The first text key whose box holds a longer text; nullptr: none.
    const LayoutKey *refusedText() const;
    // Every holder from its editor: millimetres * 57 (the editor boxes keep what
    // was typed), size combos and text boxes as typed.
    void storeIntoHolders();

private:
    FormWindow &window_;
    const LayoutSpec &spec_;
};

} // namespace mq
