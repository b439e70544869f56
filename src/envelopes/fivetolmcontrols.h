#pragma once
#include "envelopes/envelopekind.h"
#include "ui/controlspec.h"
#include "waybill/core/waybillspec.h"
#include <QByteArray>
#include <QString>
#include <deque>
#include <vector>

namespace mq {

// The print button of an envelope kind and its "连打" button.
struct EnvelopeButtons {
    EnvelopeKind kind;
    const char *print;
    const char *run;
    QString caption;
};
// In their order on the window, top to bottom.
const std::vector<EnvelopeButtons> &envelopeButtons();

// The 20 editors of the settings tab by the key each edits: the 16 offsets in
// millimetres (in the order a save fills empty ones with "0"), the two size
// combos (recipient first) and the two face boxes.
std::span<const LayoutKey> envelopeEditorKeys();

// The controls of the envelope window: the envelope tab "标准信封打印" and the
// settings tab "标准信封打印设置". Generated names are kept in `names`, which must
// outlive the build.
std::vector<ControlSpec> fivetolmControls(std::deque<QByteArray> &names);

inline constexpr int kFivetolmWidth = 12000;
inline constexpr int kFivetolmHeight = 8400;

} // namespace mq
