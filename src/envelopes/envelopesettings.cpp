#include "envelopes/envelopesettings.h"
#include "envelopes/fivetolmcontrols.h"
#include "ui/formwindow.h"

namespace mq {

namespace {

const DefaultedKey kRead[] = {
    {"text74", "1"},  {"text33", "0"},  {"text34", "0"},  {"text35", "0"},  {"text36", "0"},  {"text37", "0"},
    {"text38", "0"},  {"text39", "12"}, {"text40", "0"},  {"text62", "宋体"}, {"text41", "0"},  {"text43", "0"},
    {"text44", "0"},  {"text45", "0"},  {"text46", "0"},  {"text47", "12"}, {"text63", "宋体"}, {"text68", "0"},
    {"text69", "0"},  {"text70", "0"},  {"text71", "0"},  {"text73", "1"},
};

const SectionKey kWrite[] = {
    {"text32"}, {"text33"}, {"text34"}, {"text35"}, {"text36"}, {"text37"}, {"text38"}, {"text39"},
    {"text62"}, {"text40"}, {"text41"}, {"text43"}, {"text44"}, {"text45"}, {"text46"}, {"text47"},
    {"text63"}, {"text68"}, {"text69"}, {"text70"}, {"text71"}, {"text73"}, {"text74"}, {"text34", "MyApp2"},
};

// The own-company switch ("打印本司信息"): 1 prints the sender block.
const LayoutKey kOwnCompany[] = {{"text74", nullptr, Side::Sender, 0, Column::LeftRight, KeyKind::Switch}};

} // namespace

std::span<const DefaultedKey> envelopeSettingsReadOrder()
{
    return kRead;
}

std::span<const SectionKey> envelopeSettingsWriteOrder()
{
    return kWrite;
}

StoredValueReport readEnvelopeSettings(LayoutFile &file, FormWindow &window)
{
    StoredValueReport report = file.readInto(window, kRead);
    report.values << file.replaceUnusable(window, envelopeEditorKeys(), kEnvelopeFontSize);
    // The switch as the user knows it: by its options on the envelope tab.
    for (UnusableValue v : file.replaceUnusable(window, kOwnCompany, kEnvelopeFontSize)) {
        v.box = QStringLiteral("“打印本司信息”的选择");
        report.values << v;
    }
    const QString orientation = QStringLiteral("Text73");
    const double code = window.number(orientation);
    if (code != 1 && code != 2)
        window.setText(orientation, QStringLiteral("1"));
    return report;
}

} // namespace mq
