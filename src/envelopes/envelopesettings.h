#pragma once
#include "waybill/core/layoutfile.h"
#include <QString>
#include <QStringList>
#include <span>

namespace mq {

class FormWindow;

// The envelope window's settings file "mqnsoft.ini" in the program folder, by the
// name LayoutFile::pathFor() takes. Each key "text<N>" is held in the box "Text<N>"
// while the window is open.
inline constexpr const char *kEnvelopeSettingsFile = "mqnsoft";

// The keys as the window reads them, in order, each with what a missing key gives:
// offsets 0, sizes 12, faces 宋体, orientation and own-company flag 1.
std::span<const DefaultedKey> envelopeSettingsReadOrder();
// The keys as a save writes them, in order: "MyApp", then "text34" again into "MyApp2".
std::span<const SectionKey> envelopeSettingsWriteOrder();

// The size a missing or unusable size key gives.
inline constexpr double kEnvelopeFontSize = 12;

// Reads the file into the boxes; an orientation other than 1 or 2 reads as 1; an
// offset or size that is no usable number reads as 0 or 12, an own-company switch
// other than 0 or 1 as 1 (printed). Returns what could not be used (the file as a
// whole, or each such key, without box names) for the window to tell.
StoredValueReport readEnvelopeSettings(LayoutFile &file, FormWindow &window);

} // namespace mq
